// The machine itself: what it offers, and its clocks.
#pragma once

#include <string>

#include "platform/types.h"

namespace platform {

// Each level includes those below it.
enum Level : u32 {
    LEVEL_NONE = 0,
    LEVEL_PICTURE = 0x100,
    LEVEL_DISPLAY_MODES = 0x200,
    LEVEL_INPUT = 0x300,
    LEVEL_3D = 0x500,
    LEVEL_FULL = 0x600,
};

Level offered_level();

// Defined by the game: saves what it keeps between runs, where the program must end at once because the
// display has gone. It may show nothing, as there is nothing left to show it on.
void save_before_lost_display();

// Why the last call into this layer failed, in English.
std::string last_error();

// Wraps after 49 days, so only differences mean anything.
u32 milliseconds();
// Returns as milliseconds() has advanced by `count`.
void sleep_ms(u32 count);
// Milliseconds since the machine started: a seed that differs from game to game.
u32 tick_count();

}  // namespace platform
