# The real game in a real window: it shows, takes keys, and saves however it is told to end.
source "$(dirname "$0")/common.sh"
GRAPHICS_LEVEL=116

has_rasteriser_threads() { grep -qs '^llvmpipe' /proc/"$game_pid"/task/*/comm; }

start_display
start_game
xdotool getwindowfocus getwindowgeometry | grep 1280x720 || fail "the window fills the screen"
eventually "the logo appears" screen_shows_something
[ "$(stat -c %s "$settings")" = 308 ] || fail "the settings file is created beside the game"
tap F2
kill -TERM "$game_pid"
expect_clean_exit
[ "$(setting_at $GRAPHICS_LEVEL)" = 3 ] || fail "F2's graphics level is saved on SIGTERM"
[ -z "$(ls -A)" ] || fail "nothing is written to the current folder"

# As a player starts it, without SDL's two variables. Where OpenGL is only Mesa's rasteriser on the CPU, as it
# is under Xvfb, the game keeps off it.
unset SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
eventually "the last picture goes with its window" screen_is_black
SDL_AUDIODRIVER=none-such start_game
eventually "the game runs without an audio device" screen_shows_something
has_rasteriser_threads && fail "the picture goes through a software OpenGL"
tap F3
xdotool key alt+F4
expect_clean_exit
[ "$(setting_at $GRAPHICS_LEVEL)" = 0 ] || fail "F3's graphics level is saved on Alt+F4"

# Played, the game keeps the screen saver off; paused behind another window, it lets the screen blank.
# SIGHUP, from a terminal that closes, ends it as a close does.
screen_saver_is() { [ "$("$tools/screen_saver")" = "$1" ]; }
xset s 3 0
eventually "the last picture goes with its window" screen_is_black
start_game
tap F2
sleep 5
screen_saver_is off || fail "the screen saver comes on while the game is played"
"$tools/screen_saver" take-focus &
other_window=$!
eventually "the screen saver comes on behind another window" screen_saver_is on
kill "$other_window"
xdotool search --name "Corvanth Republish 2019" windowfocus
eventually "the screen saver goes off with the focus back" screen_saver_is off
sleep 5
screen_saver_is off || fail "the screen saver comes on while the game has the focus again"
xset s off
kill -HUP "$game_pid"
expect_clean_exit
[ "$(setting_at $GRAPHICS_LEVEL)" = 3 ] || fail "F2's graphics level is saved on SIGHUP"

# Also by the way that a graphics card takes, where a player asks for OpenGL. A display that goes away then
# ends the game, with a word on why, rather than leaving it spinning, and the settings are saved.
eventually "the last picture goes with its window" screen_is_black
SDL_RENDER_DRIVER=opengl "$game/corvgame" 2>lost &
game_pid=$!
eventually "the window opens again" game_has_focus
eventually "the picture shows through OpenGL" screen_shows_something
has_rasteriser_threads || fail "no thread of Mesa's rasteriser is seen where it draws the picture"
tap F3
kill "$display_pid"
eventually "the game ends with its display" game_has_ended
if wait "$game_pid"; then fail "the game ended with code 0 when its display went away"; fi
grep -q "lost the connection to the display" lost || fail "no word on the lost display: $(cat lost)"
[ "$(setting_at $GRAPHICS_LEVEL)" = 0 ] || fail "F3's graphics level is saved when the display is lost"

# Once more, with the error output on a pipe that nobody reads any more, as a launcher leaves it when the
# session ends and takes the launcher with it. The message is lost, and the settings are still saved.
start_display
exec {unread}> >(true)
"$game/corvgame" 2>&$unread &
game_pid=$!
exec {unread}>&-
eventually "the window opens on the new display" game_has_focus
eventually "the picture shows on the new display" screen_shows_something
tap F2
kill "$display_pid"
eventually "the game ends with its display" game_has_ended
wait "$game_pid" && code=0 || code=$?
[ "$code" = 1 ] || fail "the game ended with code $code when its display and its error output went away"
[ "$(setting_at $GRAPHICS_LEVEL)" = 3 ] || fail "F2's graphics level is saved when the display is lost"
