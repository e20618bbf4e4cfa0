#!/usr/bin/env bash
# Takes a picture of every screen of the game, in English and in Russian, on a 400 × 800 and a 360 × 640
# window, and checks each screen's layout on the way (no cut text, no raw reference or tag, no target
# under a fingertip). Pictures land in SHOTS/<width>x<height>/<language>/; any failing run is printed
# and fails the whole.
#
# usage: tools/pictures.sh [--player PROGRAM] [--shots DIR] [--jobs N] [SCENARIO...]
#   --player  the scenario player (build/bin/doorstep-scenario)
#   --shots   where pictures go (build/shots/pictures)
#   --jobs    how many runs at once (4)
#   SCENARIO  the play-throughs to run (every tools/pictures/*.scenario)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
player="$root/build/bin/doorstep-scenario"
shots="$root/build/shots/pictures"
jobs=4
scenarios=()
while [ $# -gt 0 ]; do
    case "$1" in
        --player) player=$2; shift 2 ;;
        --shots) shots=$2; shift 2 ;;
        --jobs) jobs=$2; shift 2 ;;
        -*) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2 ;;
        *) scenarios+=("$1"); shift ;;
    esac
done
[ ${#scenarios[@]} -eq 0 ] && scenarios=("$root"/tools/pictures/*.scenario)
if [ ! -x "$player" ]; then
    echo "pictures: no scenario player at $player: build first" >&2
    exit 2
fi

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
runs=()
for size in 400x800 360x640; do
    for language in en ru; do
        mkdir -p "$shots/$size/$language"
        for scenario in "${scenarios[@]}"; do
            runs+=("$size" "$language" "$(cd "$(dirname "$scenario")" && pwd)/$(basename "$scenario")")
        done
    done
done

# One run: the language is the one the game picks on a first start, from the environment.
play() {
    local size=$1 language=$2 scenario=$3
    local log
    log="$LOGS/$size-$language-$(basename "$scenario" .scenario).log"
    if env -u LC_ALL LC_MESSAGES="$language" "$PLAYER" --size "$size" --shots "$SHOTS/$size/$language" \
        "$scenario" >"$log" 2>&1; then
        rm -f "$log"
    fi
}
export -f play
export PLAYER="$player" SHOTS="$shots" LOGS="$logs"

start=$SECONDS
printf '%s\0' "${runs[@]}" | xargs -0 -n 3 -P "$jobs" bash -c 'play "$@"' _
failed=0
for log in "$logs"/*.log; do
    [ -e "$log" ] || continue
    failed=$((failed + 1))
    echo "== $(basename "$log" .log)"
    grep -v '^-- line\|XDG_RUNTIME_DIR' "$log" || true
done
pictures=$(find "$shots" -name '*.png' | wc -l)
echo "pictures: $((${#runs[@]} / 3)) runs, $failed failed, $pictures pictures in $shots ($((SECONDS - start)) s)"
[ "$failed" -eq 0 ]
