# A player who does nothing, and cannot die, gets from the logo through every stage and back to the title.
source "$(dirname "$0")/common.sh"

"$tools/playtest" --pilot idle --invulnerable >summary

# Each scene as SCENE/STAGE, but for those that only lead on to the next.
route=$(grep -oE '"scene": [0-9]+, "stage": [0-9]+, "ticks": [0-9]{2,}' summary | tr -d , | awk '{ print $2 "/" $4 }' | xargs)
logo_title_menu='3/0 1/0 10/0'
stages='0/1 [24]/1 0/6 [24]/6 0/8 [24]/8'
staff_roll_and_picture='0/255 7/255'
[[ $route =~ ^$logo_title_menu\ $stages\ $staff_roll_and_picture$ ]] || fail "the game went $route"
grep -qE '"scene": 1, [^{]*\}\]' summary || fail "it ends at the title"
