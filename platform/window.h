// The game's one full-screen window: its events, and the picture in it.
#pragma once

#include <optional>
#include <string_view>

#include "platform/surface.h"

namespace platform {

constexpr int ICON_SIZE = 64;

// The icon is ICON_SIZE rows of RGBA; anything else leaves the window without one.
bool open_window(std::string_view title, Bytes icon);
void close_window();

enum class Event { CLOSE, FOCUS_GAINED, FOCUS_LOST, SURFACES_LOST, CD_TRACK_ENDED };

// Also brings the keyboard's state up to date.
std::optional<Event> next_event();
// Sleeps until a key or an event may have come.
void wait_for_event();

// A mode is only the size of the picture: the desktop keeps its own.
struct DisplayMode {
    int width, height;
    bool operator==(const DisplayMode&) const = default;
};

// Claims the window for pictures. False once it has been refused, or while it is taken away.
bool acquire_screen();
void release_screen();
bool offers_mode(DisplayMode mode);
// The format in which pictures are to be drawn, unless the mode is refused.
std::optional<PixelFormat> set_display_mode(DisplayMode mode);
// Shows a picture of the mode's size, without waiting for the monitor.
void present(const Surface& picture);

}  // namespace platform
