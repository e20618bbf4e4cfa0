#!/usr/bin/env bash
# Formats every C++ source of ours; with --check, only reports what differs and fails on it.
set -euo pipefail
cd "$(dirname "$0")/.."
CLANG_FORMAT=${CLANG_FORMAT:-clang-format}
mapfile -t files < <(git ls-files -co --exclude-standard -- '*.cpp' '*.h' | while read -r f; do [ -f "$f" ] && echo "$f"; done)
[ ${#files[@]} -eq 0 ] && exit 0
if [ "${1:-}" = "--check" ]; then
    "$CLANG_FORMAT" --dry-run --Werror "${files[@]}"
    echo "formatting: ${#files[@]} files as they should be"
else
    "$CLANG_FORMAT" -i "${files[@]}"
fi
