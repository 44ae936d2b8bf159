# What the end-to-end tests share. Each gets a copy of the product in $game, and runs in an empty folder.
set -euo pipefail

tools=$(realpath "$2")
scratch=$(mktemp -d)
game=$scratch/game
settings=$game/KV.save_data.dat
screen=$scratch/Xvfb_screen0 # a header, then 720 rows of 1280 pixels as BGRX
mkdir "$game" "$scratch/elsewhere"
cp "$1"/{corvgame,cv_dat00.GRF,cv_dat0m.ERF} "$game"
cd "$scratch/elsewhere"
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# eventually WHAT COMMAND...: fails unless the command comes to succeed.
eventually() {
    for _ in $(seq 600); do
        "${@:2}" && return
        sleep 0.1
    done
    fail "$1"
}

# The 32-bit field at a byte offset of the settings file.
setting_at() { od -An -td4 -j "$1" -N4 "$settings" | xargs; }

# start_display [DEPTH]: a screen of 1280x720, at 24 bits unless told otherwise.
start_display() {
    Xvfb -displayfd 3 -screen 0 1280x720x"${1:-24}" -fbdir "$scratch" -noreset 3>"$scratch/display" 2>/dev/null &
    display_pid=$!
    eventually "Xvfb starts" test -s "$scratch/display"
    export DISPLAY=:$(cat "$scratch/display")
    export ASAN_OPTIONS=detect_leaks=0 # the display's libraries keep their memory to the end
}

# Of the screen's file, all but the header.
screen_shows_something() { [ "$(tail -c $((1280 * 720 * 4)) "$screen" | tr -d '\0' | wc -c)" -gt 20000 ]; }
screen_is_black() { ! screen_shows_something; }

game_has_focus() { [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "Corvanth Republish 2019" ]; }

start_game() {
    "$game/corvgame" &
    game_pid=$!
    eventually "the window opens and gets the focus" game_has_focus
}

game_has_ended() { ! kill -0 "$game_pid" 2>/dev/null; }

game_waits() { awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$game_pid/status" 2>/dev/null || true; }
game_has_waited() { game_has_ended || [[ $(game_waits) -ge $1 ]]; }

# Returns once the game has run a few more ticks, however busy the machine is. Within a tick it waits only two
# or three times, for the display and for the clock.
let_game_tick() { eventually "the game ticks on" game_has_waited $(($(game_waits) + 20)); }

# The game is sure to see both the press and the release.
tap() {
    xdotool keydown "$1"
    let_game_tick
    xdotool keyup "$1"
    let_game_tick
}

# brightest_near X Y: the highest colour value within two pixels to either side of a point of the game's
# picture, which is three times its size and begins 160 pixels from the left.
brightest_near() {
    local most=0 i values
    local from_end=$((((720 - 3 * $2) * 1280 - 160 - 3 * ($1 - 2)) * 4))
    values=($(od -An -v -tu1 -j $(($(stat -c %s "$screen") - from_end)) -N $((15 * 4)) "$screen"))
    for i in "${!values[@]}"; do
        if ((i % 4 != 3 && values[i] > most)); then most=${values[i]}; fi
    done
    echo "$most"
}

expect_clean_exit() {
    eventually "the game ends" game_has_ended
    wait "$game_pid" || fail "the game ended with code $?"
}
