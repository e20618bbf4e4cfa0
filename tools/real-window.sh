#!/usr/bin/env bash
# A new player's first minute on the real game, as a desktop gives it: an X server with OpenGL (Mesa's
# software rasteriser), real mouse clicks and key presses, then the terminate signal that a log-out sends.
# Passes when the game quits cleanly and the slot being played is saved in its data folder, holding the
# name that was typed.
#
#   tools/real-window.sh --game build/bin/doorstep --player build/bin/doorstep-scenario [--shots DIR]
#
# Where to click comes from the scenario player: it plays the same steps headless at the real window's
# size and lists where each control is. Its pictures also tell when the real window shows the same
# screen. Needs Xvfb, xdotool, ImageMagick and openssl (all in tools/packages.txt).
set -euo pipefail

game= player= shots=
while [ $# -gt 0 ]; do
    case "$1" in
    --game) game=$2; shift 2 ;;
    --player) player=$2; shift 2 ;;
    --shots) shots=$2; shift 2 ;;
    *) echo "usage: $0 --game PROGRAM --player SCENARIO-PLAYER [--shots DIR]" >&2; exit 2 ;;
    esac
done
[ -x "$game" ] && [ -x "$player" ] || { echo "usage: $0 --game PROGRAM --player SCENARIO-PLAYER [--shots DIR]" >&2; exit 2; }
for tool in Xvfb xdotool import stream openssl python3; do
    command -v "$tool" >/dev/null || { echo "real window: missing $tool (tools/install-packages.sh installs it)" >&2; exit 1; }
done
game=$(realpath "$game") player=$(realpath "$player")
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# One language for the game and the plan alike.
unset LC_ALL LC_MESSAGES
export LANG=C.UTF-8

work=$(mktemp -d)
server_pid= game_pid=
finish() {
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
fail() {
    echo "real window: $*" >&2
    if [ -s "$work/game.log" ]; then
        echo "--- the game's log:" >&2
        tail -n 40 "$work/game.log" >&2
    fi
    exit 1
}
# wait_for SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

# A server on a display of its own choosing, so that runs side by side never meet.
Xvfb -displayfd 3 -screen 0 1280x1024x24 +extension GLX -nolisten tcp 3>"$work/display" >/dev/null 2>"$work/xvfb.log" &
server_pid=$!
wait_for 20 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"

# The real game: the window system's platform and OpenGL, never the headless ones the tests use.
unset QT_QUICK_BACKEND QSG_RHI_BACKEND
mkdir -p "$work/data"
(
    export QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null
    export DOORSTEP_DATA_DIR="$work/data"
    cd "$work"
    exec "$game"
) >"$work/game.log" 2>&1 &
game_pid=$!

find_window() {
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window came up"
    xdotool search --onlyvisible --name '^Doorstep$' 2>/dev/null | head -n 1 >"$work/window"
    test -s "$work/window"
}
wait_for 60 find_window || fail "no window came up"
window=$(cat "$work/window")
# The window takes its size from the screen once it is up: wait until its geometry holds.
geometry() { xdotool getwindowgeometry --shell "$window"; }
steady() { local before; before=$(geometry) && sleep 0.5 && [ "$(geometry)" = "$before" ]; }
wait_for 30 steady || fail "the window does not keep a size"
eval "$(geometry)"
echo "real window: $WIDTH x $HEIGHT at $X,$Y on $DISPLAY"

# The same steps headless, at the same size: where each control is, and how each screen looks.
cat >"$work/plan.scenario" <<'EOF'
wait 1
shot menu.png
dump
tap menu.play
wait 0.5
shot character.png
dump
EOF
(
    unset DOORSTEP_DATA_DIR
    cd "$work"
    "$player" --size "${WIDTH}x${HEIGHT}" --shots "$work" "$work/plan.scenario"
) >"$work/plan.log" 2>&1 || { cat "$work/plan.log" >&2; fail "the scenario player could not play the plan"; }

# box SCREEN NAME: "left top width height" of the control NAME as the SCREEN-th dump lists it.
box() {
    awk -v screen="$1" -v name="$2" '
        /^-- line [0-9]+: what shows/ { n++ }
        n == screen && $1 == name {
            for (i = NF; i > 0; i--) if ($i == "at") break
            split($(i + 1), at, ","); split($(i + 2), size, "x")
            print at[1], at[2], size[1], size[2]; exit
        }' "$work/plan.log"
}
# click SCREEN NAME: a real click in the middle of the control.
click() {
    local left top width height
    read -r left top width height <<<"$(box "$1" "$2")"
    [ -n "$height" ] || fail "$2 is not on screen $1 of the plan"
    xdotool mousemove --window "$window" $((left + width / 2)) $((top + height / 2)) click 1
    sleep 0.3
}
# colour FILE X Y: the pixel's "r g b".
colour() {
    stream -map rgb -storage-type char -extract "1x1+$2+$3" "$1" - 2>/dev/null | od -An -tu1 | xargs
}
# shows_like SCREEN NAME PICTURE: whether the real window has the colour that PICTURE has a little way
# into the control NAME (on its face, clear of its caption).
shows_like() {
    local left top width height x y
    read -r left top width height <<<"$(box "$1" "$2")"
    x=$((left + (width / 4 < 12 ? width / 4 : 12)))
    y=$((top + height / 2))
    import -silent -window root "$work/screen.png" 2>/dev/null || return 1
    python3 - "$(colour "$work/screen.png" $((X + x)) $((Y + y)))" "$(colour "$work/$3" "$x" "$y")" <<'EOF'
import sys
real, wanted = ([int(v) for v in arg.split()] for arg in sys.argv[1:3])
sys.exit(0 if len(real) == 3 and len(wanted) == 3 and max(abs(a - b) for a, b in zip(real, wanted)) <= 24 else 1)
EOF
}
picture() {
    [ -n "$shots" ] || return 0
    mkdir -p "$shots"
    import -silent -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$shots/real-window-$1.png"
}

name="Marta Kim"
wait_for 60 shows_like 1 menu.play menu.png || { picture menu; fail "the menu did not show"; }
picture menu
# It draws through OpenGL: Mesa's driver is loaded into it.
grep -q '/dri/[a-z0-9_]*_dri\.so' "/proc/$game_pid/maps" || fail "the game does not draw with OpenGL"
click 1 menu.play
wait_for 20 shows_like 2 menu.start character.png || { picture character; fail "Play did not open the new character"; }
click 2 menu.name.clear
click 2 menu.name.input
xdotool windowfocus --sync "$window"
xdotool type --delay 60 "$name"
sleep 0.3
picture character
click 2 menu.start
# The game's head-up display shows the time; waiting a few seconds lets the first minutes run.
sleep 4
picture game

kill -TERM "$game_pid"
# A game still there 20 s later is stopped hard, and fails.
(sleep 20 && kill -KILL "$game_pid") >/dev/null 2>&1 &
watchdog=$!
status=0
wait "$game_pid" || status=$?
game_pid=
kill "$watchdog" 2>/dev/null || true
[ "$status" -ne 137 ] || fail "the game did not quit within 20 s of SIGTERM"
[ "$status" -eq 0 ] || fail "the game quit with status $status after SIGTERM"

save="$work/data/prefs/save0"
[ -s "$save" ] || fail "no save for the slot in $work/data/prefs: $(ls "$work/data/prefs" 2>&1 | tr '\n' ' ')"
# The save is the slot's record, encrypted with the key of the built-in settings.
read -r key iv < <(python3 -c 'import json,sys; c=json.load(open(sys.argv[1])); print(c["saveKey"], c["saveIv"])' \
    "$source_dir/config/app.json")
hex() { printf %s "$1" | od -An -tx1 | tr -d ' \n'; }
openssl enc -d -aes-256-cbc -base64 -A -K "$(hex "$key")" -iv "$(hex "$iv")" -in "$save" >"$work/save.json" 2>"$work/openssl.log" \
    || fail "the save does not decrypt: $(cat "$work/openssl.log")"
grep -qF "$name" "$work/save.json" || fail "the save does not hold the name typed: $(head -c 300 "$work/save.json")"
echo "real window: the game quit cleanly on SIGTERM and saved slot 0 for \"$name\""
