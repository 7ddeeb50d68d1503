#!/usr/bin/env bash
# Lays every screen, and five moments of every game, side by side, to judge them by, with ImageMagick's montage.
# Usage: contact-sheets.sh DIRECTORY [WxH] [screens | MODE]...
set -euo pipefail
mkdir -p "$1"
out=$(realpath "$1")
size=${2:-540x960}
cd "$(dirname "$0")/../.."
source tools/scripts/setup.sh
install_packages sheets
subjects=("${@:3}")
((${#subjects[@]})) || subjects=(screens $(sed -nE 's/.*"mode": "([A-Za-z_]+)".*/\1/p' assets/config/minigames.json))

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
takes=10

# Runs the playtest commands from a first launch; each "shot" adds a picture to the sheet.
take() {
    takes=$((takes + 1))
    printf '%s\n' "until quick_play 30" "$@" |
        awk -v stem="$scratch/$takes" '$0 == "shot" { $0 = "shot " stem "-" ++shots + 10 ".png" } 1' |
        build/release/bin/playtest --size "$size" >/dev/null 2>&1
}

for subject in "${subjects[@]}"; do
    rm -f "$scratch"/*
    if [[ $subject == screens ]]; then
        take shot "tap settings" "wait 1" shot "tap close" "wait 1" "tap shop" "wait 1" "tap next_skin" "wait 1" shot \
            "tap unlock_video" "until ad_close 5" "tap ad_close" "wait 1.5" shot
        take "tap games" "wait 1" shot "tap close" "wait 1" "tap quick_play" "wait 3.6" shot
        take "open Balance" "tap pause" "wait 1" shot "tap continue" "play lose" "until revive 5" "wait 2" shot
        take "open Balance" "play win" "until continue 5" "wait 3" shot "tap no_thanks" "wait 0.5" "tap ad_close" "wait 2" shot
    else
        take "open $subject" "wait 3" shot "play win 3" shot "play win 4.5" shot "play win" "wait 1" shot
        take "open $subject" "play lose" "wait 0.8" shot
    fi
    montage "$scratch"/*.png -tile 5x -geometry +4+4 "$out/$subject-$size.png"
    echo "$out/$subject-$size.png"
done
