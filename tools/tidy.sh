#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over every C++ source of ours that the build compiles,
# and fails on any finding. Usage: tools/tidy.sh BUILD_FOLDER [JOBS]
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:?the build folder, which holds compile_commands.json}"
jobs="${2:-${DOORSTEP_TIDY_JOBS:-3}}"
runner="${RUN_CLANG_TIDY:-$(command -v run-clang-tidy-14 || command -v run-clang-tidy)}"
[ -n "$runner" ] || { echo "tidy: run-clang-tidy is not installed"; exit 1; }
# Our own folders only: what moc and the QML tools generate lives in the build folder.
escaped=$(printf '%s' "$root" | sed 's/[][\.*^$+?(){}|]/\\&/g')
log=$(mktemp)
trap 'rm -f "$log"' EXIT
start=$SECONDS
"$runner" -p "$build" -j "$jobs" -quiet "^${escaped}/(engine|framework|game|app|tools|tests)/.*\.cpp$" >"$log" 2>&1
status=$?
# A header's finding shows once for every source that includes it: count each place once.
findings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^/.*:[0-9]+:[0-9]+: (warning|error): ' | sort -u)
count=$(printf '%s' "$findings" | grep -c . || true)
if [ "$status" -ne 0 ] || [ "$count" -ne 0 ]; then
    sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$'
    echo "tidy: $count findings in $((SECONDS - start)) s"
    exit 1
fi
echo "tidy: no findings in $((SECONDS - start)) s"
