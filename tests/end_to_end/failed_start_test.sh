# A game that cannot start says why, and ends with a code that is not 0.
source "$(dirname "$0")/common.sh"

expect_refusal_naming() {
    timeout 60 "$game/corvgame" 2>errors && fail "the game started without $1"
    [ $? = 1 ] && grep -F "$1" errors || fail "no clean refusal that names $1: $(cat errors)"
}

expect_refusal_naming display

start_display
truncate -s -100 "$game/cv_dat0m.ERF"
expect_refusal_naming "$game/cv_dat0m.ERF"

# A pack in the current folder is not the game's.
mv "$game/cv_dat00.GRF" .
expect_refusal_naming "$game/cv_dat00.GRF"
[ ! -e "$settings" ] || fail "a failed start wrote the settings"
