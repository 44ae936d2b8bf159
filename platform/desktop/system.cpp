// The desktop's clocks, and what it offers.
#include "platform/system.h"

#include <SDL.h>

#include <chrono>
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

}  // namespace

Level offered_level() {
    // Nothing is ever typed here, and Xlib's table of accented letters takes a good part of the start to
    // read.
    SDL_setenv("XCOMPOSEFILE", "/dev/null", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return LEVEL_NONE;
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
