# A screen of 30-bit colour, in which SDL has no window memory and no software renderer of its own: the game
# still starts there, as a player starts it, and shows its picture.
source "$(dirname "$0")/common.sh"
unset SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION

Xvfb -displayfd 3 -screen 0 1280x720x30 -fbdir "$scratch" -noreset 3>"$scratch/display" 2>/dev/null &
display_pid=$!
eventually "Xvfb starts" test -s "$scratch/display"
export DISPLAY=:$(cat "$scratch/display")
export ASAN_OPTIONS=detect_leaks=0 # the display's libraries keep their memory to the end

# Of the screen's file, all but the header.
screen_shows_something() { [ "$(tail -c $((1280 * 720 * 4)) "$screen" | tr -d '\0' | wc -c)" -gt 20000 ]; }

start_game
eventually "the picture shows" screen_shows_something
kill -TERM "$game_pid"
expect_clean_exit
