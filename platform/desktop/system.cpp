// The desktop's clocks, and what it offers.
#include "platform/system.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace platform {
namespace {

auto now() { return std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now()); }

// Finding no display, SDL falls back on a driver that shows nothing.
bool video_is_visible() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

// Left to itself, Xlib ends the program when its display goes away, and SDL, tearing the window down on
// the way out, then waits for ever on the dead connection with a core spinning. So the game ends here, and
// saves first: its record is in memory, and writing it needs no display. The session that the display
// belonged to may have taken the game's error output with it, so the message comes last.
int end_with_lost_display(Display* display) {
    save_before_lost_display();
    std::fprintf(stderr, "corvgame: lost the connection to the display %s\n", XDisplayString(display));
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

Level offered_level() {
    // Nothing is ever typed here, and Xlib's table of accented letters takes a good part of the start to
    // read.
    SDL_setenv("XCOMPOSEFILE", "/dev/null", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return LEVEL_NONE;
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) XSetIOErrorHandler(end_with_lost_display);
    if (video_is_visible()) return LEVEL_FULL;
    SDL_SetError("neither an X11 nor a Wayland display answers");
    return LEVEL_NONE;
}

std::string last_error() { return SDL_GetError(); }

u32 milliseconds() { return static_cast<u32>(now().time_since_epoch().count()); }
u32 tick_count() { return milliseconds(); }

// Waking on a whole millisecond keeps each sleep's small excess from adding up over the ticks.
void sleep_ms(u32 count) { std::this_thread::sleep_until(now() + std::chrono::milliseconds(count)); }

}  // namespace platform
