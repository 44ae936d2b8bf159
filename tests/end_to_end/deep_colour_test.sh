# A screen of 30-bit colour, in which SDL has no window memory and no software renderer of its own: the game
# still starts there, as a player starts it, and shows its picture.
source "$(dirname "$0")/common.sh"
unset SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION

start_display 30
start_game
eventually "the picture shows" screen_shows_something
kill -TERM "$game_pid"
expect_clean_exit
