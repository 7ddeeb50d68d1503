#!/usr/bin/env bash
# How loud the game is where a player hears it. Starts the release build in a real window under Xvfb with OpenAL's
# wave driver writing the mix to a file, captures the home screen and a round of each game (or with --short, the home
# screen and a round of the green light), and prints each capture's integrated loudness, true peak and clipped
# samples. It fails when a capture is out of the window: -16 LUFS within 1.5 LU, a true peak at or below -1 dBTP and
# no sample at full scale. --keep DIR keeps the captures there. --sounds gives instead the loudness of each sound alone.
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
[[ ${1:-} == --inside ]] || exec xvfb-run --auto-servernum --server-args="-screen 0 540x960x24" "$0" --inside "$@"
shift

short=false sounds=false keep=
while (($#)); do
    case $1 in
    --short) short=true ;;
    --sounds) sounds=true ;;
    --keep) keep=$(realpath "$2") && shift && mkdir -p "$keep" ;;
    *) echo "usage: $0 [--short | --sounds] [--keep DIR]" >&2 && exit 2 ;;
    esac
    shift
done

readonly target=-16 tolerance=1.5 ceiling=-1
# The home screen from launch, and the longest a round is heard: from its start to a little past its end.
readonly home_seconds=$($short && echo 15 || echo 25) round_seconds=$($short && echo 20 || echo 45) after_end=5

scratch=$(mktemp -d)
trap 'kill ${game:-} 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"
game_binary=$project/build/release/bin/pecking-order
playtest=$project/build/release/bin/playtest

fail() {
    echo "loudness: $1" >&2
    [[ -f log ]] && cat log >&2
    exit 1
}

# A drag up the game list, the same for the window and the playtest tool; twice brings it to its end.
drag_steps=(850 750 650 550 450 350 250)
to_list_end() {
    for _ in 1 2; do
        printf 'down 270 %s\n' "${drag_steps[0]}"
        printf 'move 270 %s\n' "${drag_steps[@]:1}"
        printf '%s\n' "wait 0.5" "up" "wait 1"
    done
}

# Where the playtest tool finds a button after the given commands, as "X Y".
locate() {
    printf '%s\n' "until quick_play 30" "${@:2}" | "$playtest" 2>/dev/null | tail -n 1 |
        sed -nE "s/.*\"name\":\"$1\",\"x\":([0-9]+),\"y\":([0-9]+).*/\1 \2/p"
}

# seconds since the capture began
now() { awk -v now="$(date +%s.%N)" -v began="$began" 'BEGIN { print now - began }'; }

# await TEXT SECONDS: until the game has written it to its data directory; false when the time is up.
await() {
    local until=$(($(date +%s) + $2))
    while (($(date +%s) < until)); do
        grep -rqsa -- "$1" data && return
        kill -0 "$game" 2>/dev/null || fail "the game ended while waiting for $1"
        sleep 0.2
    done
    return 1
}

click() {
    xdotool mousemove --window "$window" $1 sleep 0.05 mousedown 1 sleep 0.05 mouseup 1
}

drag_window_to_list_end() {
    for _ in 1 2; do
        xdotool mousemove --window "$window" 270 "${drag_steps[0]}" mousedown 1
        for y in "${drag_steps[@]:1}"; do
            xdotool sleep 0.05 mousemove --window "$window" 270 "$y"
        done
        xdotool sleep 0.5 mouseup 1 sleep 1
    done
}

# launch NAME: starts the game with its mix going to NAME.wav.
launch() {
    cat >alsoft.conf <<EOF
[general]
drivers=wave
channels=stereo
sample-type=float32
frequency=44100
[wave]
file=$scratch/$1.wav
EOF
    rm -rf data
    ALSOFT_CONF=$scratch/alsoft.conf "$game_binary" --data-dir data --seed 1 2>log &
    game=$!
    while [[ ! -s $1.wav ]]; do sleep 0.02; done
    began=$(date +%s.%N)
    await Count_Open_App 60 || fail "the game did not open"
    window=$(xdotool search --sync --name "Pecking Order" | tail -n 1)
}

finish() {
    kill "$game"
    wait "$game" || fail "the game did not close cleanly"
    ! grep -q '^fault:' log || fail "the game logged a fault"
}

# measure NAME FROM SECONDS: one line of figures for that stretch of the capture; false when out of the window.
measure() {
    local figures integrated peak clipped
    figures=$(ffmpeg -hide_banner -nostats -ss "$2" -t "$3" -i "$1.wav" -af ebur128=peak=true -f null - 2>&1)
    integrated=$(sed -nE 's/^ +I: +(-?[0-9.]+) LUFS/\1/p' <<<"$figures" | tail -n 1)
    peak=$(sed -nE 's/^ +Peak: +(-?[0-9.inf]+) dBFS/\1/p' <<<"$figures" | tail -n 1)
    # The mix is written as floating point, so a sample that a sound card would clip is one at full scale or beyond.
    clipped=$(ffmpeg -loglevel error -ss "$2" -t "$3" -i "$1.wav" -f f32le - | od -An -v -f -w4 |
        awk '$1 >= 1 || $1 <= -1 { ++clipped } END { print clipped + 0 }')
    printf '%-24s %8.1f %8.1f %8d %9.1f\n' "$1" "$integrated" "$peak" "$clipped" "$3"
    if [[ -n $keep ]]; then
        ffmpeg -loglevel error -y -ss "$2" -t "$3" -i "$1.wav" -c:a pcm_f32le "$keep/$1.wav"
    fi
    awk -v i="$integrated" -v p="$peak" -v c="$clipped" -v t=$target -v w=$tolerance -v m=$ceiling \
        'BEGIN { exit !(i >= t - w && i <= t + w && p <= m && c == 0) }'
}

# Each sound alone, as the loopback output renders the same stereo mix as the window's: its loudest momentary and
# short-term loudness, its integrated loudness over what was rendered of it, and its true peak.
if $sounds; then
    "$project/build/release/bin/soak" sounds "${keep:-$scratch}"
    printf '%-28s %9s %9s %9s %6s\n' sound "M, LUFS" "S, LUFS" "I, LUFS" dBTP
    for file in "${keep:-$scratch}"/*.wav; do
        ffmpeg -hide_banner -nostats -loglevel verbose -i "$file" -af apad=pad_dur=4,ebur128=peak=true -f null - 2>&1 |
            sed -nE '/ M:/ { h; s/.* M: *(-?[0-9.]+) .*/M \1/p; g; s/.* S: *(-?[0-9.]+) .*/S \1/p }
                s/^ +I: +(-?[0-9.]+) LUFS/I \1/p; s/^ +Peak: +(-?[0-9.]+) dBFS/P \1/p' |
            awk -v name="$(basename "$file" .wav)" '
                $1 == "P" { peak = $2 }
                $1 == "I" { integrated = $2 }
                ($1 == "M" || $1 == "S") && (!($1 in most) || $2 > most[$1]) { most[$1] = $2 }
                END { printf "%-28s %9.1f %9.1f %9.1f %6.1f\n", name, most["M"], most["S"], integrated, peak }'
    done
    exit
fi

games=(GREEN_LIGHT_RED_LIGHT)
$short || games+=(HOPSCOTCH TUG_OF_WAR BREAKING_ICE THE_FLOOR_IS_LAVA SUGAR_HONEYCOMB SHOOTING KNIFE
    DdakjiOnePaper Balance SHOOTINGBRAINROT KNIFEBRAINROT)
tile_at_top=(GREEN_LIGHT_RED_LIGHT HOPSCOTCH TUG_OF_WAR BREAKING_ICE THE_FLOOR_IS_LAVA SUGAR_HONEYCOMB)

missed=0
printf '%-24s %8s %8s %8s %9s\n' capture LUFS "dBTP" clipped seconds
launch home
sleep "$home_seconds"
finish
measure home 0 "$home_seconds" || missed=$((missed + 1))

games_button=$(locate games)
for mode in "${games[@]}"; do
    if [[ " ${tile_at_top[*]} " == *" $mode "* ]]; then
        tile=$(locate "game_$mode" "tap games" "wait 2")
    else
        tile=$(locate "game_$mode" "tap games" "wait 2" "$(to_list_end)")
    fi
    [[ -n $tile ]] || fail "no tile for $mode"
    # An arena waits for a weapon to be picked.
    weapon=$(locate weapon_0 "open $mode" "wait 2")
    launch "$mode"
    sleep 3
    xdotool windowfocus "$window"
    click "$games_button" && sleep 2
    [[ " ${tile_at_top[*]} " == *" $mode "* ]] || drag_window_to_list_end
    click "$tile"
    await level_start 30 || fail "$mode did not start"
    from=$(now)
    if [[ -n $weapon ]]; then
        sleep 2
        click "$weapon"
    fi
    # A busy player: runs for two seconds and stands for one, taps each second and jumps every other.
    for ((second = 0; second < round_seconds - after_end; ++second)); do
        grep -qsa level_end data/events.jsonl && break
        if ((second % 3 == 2)); then xdotool keyup w; else xdotool keydown w; fi
        click "270 700"
        ((second % 2)) && xdotool key space
        sleep 0.9
    done
    xdotool keyup w
    await level_end 1 || true
    sleep "$after_end"
    seconds=$(awk -v now="$(now)" -v from="$from" 'BEGIN { print now - from }')
    finish
    measure "$mode" "$from" "$seconds" || missed=$((missed + 1))
done

if ((missed)); then
    echo "loudness: $missed of the captures are out of the window ($target LUFS within $tolerance LU, at most" \
        "$ceiling dBTP, nothing at full scale)" >&2
    exit 1
fi
