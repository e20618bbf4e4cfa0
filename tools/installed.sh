#!/usr/bin/env bash
# Installs the game into a fresh prefix and plays the installed program from a folder unrelated to the
# build: it must read its content from the prefix, reach the menu, and quit cleanly when asked. The
# desktop entry must be valid and name the installed program and icon.
#
#   tools/installed.sh --build DIR
set -euo pipefail

build=
while [ $# -gt 0 ]; do
    case "$1" in
    --build) build=$2; shift 2 ;;
    *) echo "usage: $0 --build DIR" >&2; exit 2 ;;
    esac
done
[ -d "$build" ] || { echo "usage: $0 --build DIR" >&2; exit 2; }
build=$(realpath "$build")
command -v desktop-file-validate >/dev/null \
    || { echo "installed: missing desktop-file-validate (tools/install-packages.sh installs it)" >&2; exit 1; }

work=$(mktemp -d)
game_pid=
finish() {
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "installed: $*" >&2
    exit 1
}

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" --strip >"$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install failed"; }
for file in bin/doorstep share/applications/doorstep.desktop share/icons/hicolor/scalable/apps/doorstep.svg \
    share/doorstep/content/strings/en/Menu.json share/doorstep/content/assets share/doorstep/content/sounds; do
    [ -e "$prefix/$file" ] || fail "the install has no $file"
done
entry="$prefix/share/applications/doorstep.desktop"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qxF "Exec=$prefix/bin/doorstep" "$entry" || fail "the desktop entry does not start the installed program: $(grep '^Exec' "$entry")"
grep -qx 'Icon=doorstep' "$entry" || fail "the desktop entry does not name the installed icon"

# Into a prefix whose path needs quoting, the entry still names the program there.
odd="$work/Doorstep's 100% \"own\" \$place"
cmake --install "$build" --prefix "$odd" >"$work/install.log" || { cat "$work/install.log" >&2; fail "cmake --install into $odd failed"; }
desktop-file-validate "$odd/share/applications/doorstep.desktop" || fail "the desktop entry for $odd is not valid"
quoted="Exec=\"$work/Doorstep's 100%% \\\\\"own\\\\\" \\\\\$place/bin/doorstep\""
grep -qxF "$quoted" "$odd/share/applications/doorstep.desktop" \
    || fail "the desktop entry for $odd does not quote the program's path: $(grep '^Exec' "$odd/share/applications/doorstep.desktop")"
rm -rf "$odd"

# play SECONDS: runs the installed game headless from an empty folder, its data in a fresh folder, asks
# it to quit after SECONDS, and leaves its status in $status and its log in $work/game.log.
play() {
    rm -rf "$work/data" "$work/elsewhere"
    mkdir -p "$work/data" "$work/elsewhere"
    (
        cd "$work/elsewhere"
        export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software ALSOFT_DRIVERS=null
        export DOORSTEP_DATA_DIR="$work/data"
        unset DOORSTEP_CONTENT_DIR DOORSTEP_CONFIG
        exec "$prefix/bin/doorstep"
    ) >"$work/game.log" 2>&1 &
    game_pid=$!
    local deadline=$((SECONDS + $1))
    while [ $SECONDS -lt $deadline ] && kill -0 "$game_pid" 2>/dev/null; do sleep 0.2; done
    kill -TERM "$game_pid" 2>/dev/null || true
    (sleep 20 && kill -KILL "$game_pid") >/dev/null 2>&1 &
    local watchdog=$!
    status=0
    wait "$game_pid" || status=$?
    game_pid=
    kill "$watchdog" 2>/dev/null || true
}

# As installed: the menu comes up with nothing to complain of, and the settings are kept on the way out.
play 5
[ "$status" -eq 0 ] || { cat "$work/game.log" >&2; fail "the installed game ended with status $status"; }
if grep -q 'error' "$work/game.log"; then
    cat "$work/game.log" >&2
    fail "the installed game logged errors"
fi
[ -s "$work/data/prefs/settings" ] || fail "the installed game kept no settings in its data folder"

# With a fault in the installed content the game names the installed file: what it reads is the prefix's.
echo '{ "broken": ' >"$prefix/share/doorstep/content/assets/AchievementsDictSO.json"
play 5
grep -qF "$prefix/share/doorstep/content/assets" "$work/game.log" \
    || { cat "$work/game.log" >&2; fail "the installed game did not read the installed content"; }
echo "installed: the game runs from $prefix, from any folder"
