#!/usr/bin/env bash
# Installs the release build, starts that copy in a real window under Xvfb, and plays with the mouse and the keys.
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
[[ ${1:-} == --inside ]] || exec xvfb-run --auto-servernum --server-args="-screen 0 540x960x24" "$0" --inside

scratch=$(mktemp -d)
trap 'kill ${game:-} 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"
cmake --install "$project/build/release" --prefix installed >/dev/null

fail() {
    echo "window check: $1" >&2
    cat log >&2
    exit 1
}

# refuses WHAT COMMAND...: the command must fail with one line that names WHAT.
refuses() {
    ! "${@:2}" >log 2>&1 && (($(grep -c '^pecking-order: ' log) == 1)) && grep -qi -- "$1" log ||
        fail "no clear refusal for $1"
}

# Where the playtest tool finds a button after the given commands, as "X Y".
locate() {
    printf '%s\n' "until quick_play 30" "${@:2}" | "$project/build/release/bin/playtest" 2>/dev/null | tail -n 1 |
        sed -E "s/.*\"name\":\"$1\",\"x\":([0-9]+),\"y\":([0-9]+).*/\1 \2/"
}

# await TEXT: until the game has written it to its data directory.
await() {
    for _ in $(seq 600); do
        grep -rqsa -- "$1" data && return
        kill -0 "$game" 2>/dev/null || fail "the game ended while waiting for $1"
        sleep 0.2
    done
    fail "timed out waiting for $1"
}

click() {
    xdotool mousemove --window "$window" $1 sleep 0.1 mousedown 1 sleep 0.1 mouseup 1 sleep 3
}

refuses --size installed/bin/pecking-order --size big
refuses --seed installed/bin/pecking-order --seed -1
refuses OpenGL env LIBGL_DRIVERS_PATH=/nowhere installed/bin/pecking-order --data-dir unused
refuses display env -u DISPLAY -u WAYLAND_DISPLAY installed/bin/pecking-order --data-dir unused
cp -r installed broken
rm broken/share/pecking-order/config/skins.json
refuses skins.json broken/bin/pecking-order --data-dir unused

games=$(locate games)
tile=$(locate game_GREEN_LIGHT_RED_LIGHT "tap games" "wait 2")
installed/bin/pecking-order --data-dir data --seed 1 2>log &
game=$!
await Count_Open_App
window=$(xdotool search --sync --name "Pecking Order" | tail -n 1)
sleep 4
xdotool windowfocus "$window"
click "$games"
click "$tile"
await level_start

# Running on through a red light loses the round, which shows that the key held the joystick.
xdotool keydown w
await '"reason":"fail"'
xdotool keyup w

kill "$game"
wait "$game" || fail "the game did not close cleanly"
! grep -q '^fault:' log || fail "the game logged a fault"
echo "The installed game was played in a real window."
