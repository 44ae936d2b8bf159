# The real game in a real window: it shows, sounds, takes keys, and saves however it is told to end.
source "$(dirname "$0")/common.sh"
GRAPHICS_LEVEL=116

# Of the screen's file, all but the header.
screen_shows_something() { [ "$(tail -c $((1280 * 720 * 4)) "$scratch/Xvfb_screen0" | tr -d '\0' | wc -c)" -gt 20000 ]; }
has_sounded() { [ "$(tr -d '\0' <"$scratch/sound.raw" | wc -c)" -gt 1000 ]; }

start_display
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$scratch/sound.raw start_game
xdotool getwindowfocus getwindowgeometry | grep 1280x720 || fail "the window fills the screen"
eventually "the logo appears" screen_shows_something
[ "$(stat -c %s "$settings")" = 308 ] || fail "the settings file is created beside the game"
tap F2
eventually "the title's music plays" has_sounded
kill -TERM "$game_pid"
expect_clean_exit
[ "$(setting_at $GRAPHICS_LEVEL)" = 3 ] || fail "F2's graphics level is saved on SIGTERM"
[ -z "$(ls -A)" ] || fail "nothing is written to the current folder"

SDL_AUDIODRIVER=none-such start_game
eventually "the game runs without an audio device" screen_shows_something
tap F3
xdotool key alt+F4
expect_clean_exit
[ "$(setting_at $GRAPHICS_LEVEL)" = 0 ] || fail "F3's graphics level is saved on Alt+F4"
