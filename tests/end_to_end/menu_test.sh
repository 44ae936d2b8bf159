# A visit by keys alone: the title plays its music, the menu changes a setting, and EXIT saves it.
source "$(dirname "$0")/common.sh"
GAME_LEVEL=100

# A tenth of a second from the track's second second, as signed samples in hex.
unzip -p "$game/cv_dat0m.ERF" WAVE/WAVE_TTL | tr '\000-\377' '\200-\377\000-\177' >track
dd if=track bs=1102 skip=10 count=1 status=none | basenc --base16 -w0 >excerpt
[ "$(fold -w2 excerpt | sort -u | wc -l)" -gt 8 ] || fail "the title's track has something to hear there"

# The output has twice the track's rate, so the upper byte of every fourth 16-bit word is one of its samples.
title_music_was_heard() { basenc --base16 -w16 sound.raw | cut -c3-4 | tr -d '\n' >heard && grep -qFf excerpt heard; }

# The rows of the first page from the top, by the place of the arrow that marks them.
ARROWS=("110 63" "119 84" "128 114" "137 176")
GAME_START=0 SET_UP=2 EXIT=3

# The menu's window halves what lies behind it, so only an arrow can be brighter than that.
has_arrow() { (($(brightest_near ${ARROWS[$1]}) > 160)); }

# A flick is too short to repeat, but a busy game may miss it; either way the next look tells.
flick_towards() {
    local key=Down row marked=
    for row in "${!ARROWS[@]}"; do
        if has_arrow "$row"; then marked+=$row; fi
    done
    [ "$marked" = "$1" ] && return
    [[ $marked > $1 ]] && key=Up
    xdotool keydown $key sleep 0.05 keyup $key
    let_game_tick
    return 1
}

steer_to() { eventually "the cursor reaches row $1" flick_towards "$1"; }

start_display
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=sound.raw start_game
eventually "the sound starts" test -s sound.raw
eventually "the title's music plays" title_music_was_heard
[ "$(setting_at $GAME_LEVEL)" = 4 ] || fail "the game level starts at 4"
tap space

# No still picture can pass for both ends of the menu.
steer_to $EXIT
steer_to $GAME_START
steer_to $SET_UP
tap space
tap Left

# Both pages have their EXIT in the same place.
xdotool keydown Down
eventually "the cursor reaches the end of SET_UP" has_arrow $EXIT
xdotool keyup Down
tap space
steer_to $EXIT
tap space

expect_clean_exit
[ "$(setting_at $GAME_LEVEL)" -lt 4 ] || fail "the lowered game level is saved"
