// The keyboard and the pads.
#pragma once

#include <bitset>
#include <optional>

#include "platform/keys.h"

namespace platform {

using KeyboardState = std::bitset<256>;  // by key code

bool open_keyboard();
std::optional<KeyboardState> read_keyboard();

constexpr u32 PAD_AXIS_MAX = 65535;

// A d-pad moves x and y to their ends.
struct PadState {
    u32 x = PAD_AXIS_MAX / 2, y = PAD_AXIS_MAX / 2;
    u32 buttons = 0;  // bit 0 is button 1
};

// Nothing for a pad that is not there, or no longer.
std::optional<PadState> read_pad(int index);
void close_pads();

}  // namespace platform
