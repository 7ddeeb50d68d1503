#!/usr/bin/env bash
# Remakes the catalogue's pictures from the real stages: of the given templates, or else of all.
set -euo pipefail
cd "$(dirname "$0")/../.."
chosen=" $* "

# poster TEMPLATE MODE COMMAND...: opens the game, runs the playtest commands and takes the poster camera's view.
poster() {
    [[ $chosen == "  " || $chosen == *" $1 "* ]] || return 0
    local file=assets/pictures/games/$1.png
    if printf '%s\n' "until quick_play 30" "open $2" "${@:3}" "poster $file" |
        build/release/bin/playtest 2>/dev/null | grep '"ok":false'; then
        exit 1
    fi
    echo "$file"
}

poster green_light_red_light GREEN_LIGHT_RED_LIGHT "tap joystick" "wait 50"
poster hopscotch HOPSCOTCH "wait 1" "tap tap_to_start" "until x_ray 6" "tap x_ray" "play win 2.72"
poster tug_of_war TUG_OF_WAR "play win 1.5"
poster balance Balance "play win 15" "wait 0.45"
poster ddakji DdakjiOnePaper "wait 2.6"
poster sugar_honeycomb SUGAR_HONEYCOMB "wait 1" "tap shape_2" "play win 12"
poster breaking_ice BREAKING_ICE "play win 23.9"
poster barnyard_blasters SHOOTING "wait 1"
poster kitchen_knives KNIFE "wait 1"
poster beast_blasters SHOOTINGBRAINROT "wait 1"
poster beast_knives KNIFEBRAINROT "wait 1"
poster floor_is_lava THE_FLOOR_IS_LAVA "wait 0.5" "play win 1.05"
