// From an entry's words to the device's colours and alphas.
#pragma once

#include <algorithm>

#include "platform/device3d.h"
#include "render/palette.h"

// Converts entry words, percentages and palette entries to the 8-bit channels and alphas the
// device takes. Out-of-range words clamp instead of wrapping, so 300 gives 255 and -5 gives 0.
constexpr u8 HALF_ALPHA = 0x80;

constexpr u8 level_of(int value) { return static_cast<u8>(std::clamp(value, 0, 255)); }
// 0 percent gives 255, fully opaque; 50 gives 255 - 127 = 128.
constexpr u8 alpha_of_transparency(int percent) { return level_of(255 - static_cast<int>(percent * 2.55)); }

constexpr platform::Colour device_colour(int red, int green, int blue) {
    return {level_of(red), level_of(green), level_of(blue)};
}
constexpr platform::Colour device_grey(int level) { return device_colour(level, level, level); }

inline platform::Colour device_palette_colour(u16 index) {
    const PaletteEntry& entry = palette_entry(index);
    return {entry.red, entry.green, entry.blue};
}
