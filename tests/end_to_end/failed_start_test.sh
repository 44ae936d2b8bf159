# A game that cannot start says why, and ends with a code that is not 0.
source "$(dirname "$0")/common.sh"

expect_refusal_naming() {
    timeout 60 "$game/corvgame" 2>errors && fail "the game started without $1"
    [ $? = 1 ] && grep -F "$1" errors || fail "no clean refusal that names $1: $(cat errors)"
}

expect_refusal_naming display

start_display

# Cut short, with a name spoilt in its directory, and with its configuration spoilt.
graphics=$game/cv_dat00.GRF
truncate -s 3000000 "$graphics"
expect_refusal_naming "$graphics"
for place in 'IDB_TITLE tail 0' 'DATACONFIG head 12'; do
    read -r name end distance <<<"$place"
    cp "$1/cv_dat00.GRF" "$game"
    offset=$(grep -boa "$name" "$graphics" | sed 's/:.*//' | "$end" -n 1)
    printf '#' | dd of="$graphics" bs=1 seek=$((offset + distance)) conv=notrunc status=none
    expect_refusal_naming "$graphics"
done

# A pack in the current folder is not the game's.
mv "$game/cv_dat00.GRF" .
expect_refusal_naming "$game/cv_dat00.GRF"
[ ! -e "$settings" ] || fail "a failed start wrote the settings"
