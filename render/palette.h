// The 256 colours that lines, fills and tints are named by.
#pragma once

#include <array>
#include <string_view>

#include "platform/types.h"

struct PaletteEntry {
    u8 red, green, blue, flags;
};
inline std::array<PaletteEntry, 256> palette_entries{};

// An index into the default palette. Red and green run 0..7, blue 0..3.
constexpr int palette_colour(int red, int green, int blue) { return green << 5 | red << 2 | blue; }

constexpr int COLOUR_BLACK = palette_colour(0, 0, 0);
constexpr int COLOUR_BLUE = palette_colour(0, 0, 3);
constexpr int COLOUR_WHITE = palette_colour(7, 7, 3);

void make_default_palette();
bool load_palette_from_bitmap(std::string_view name);
bool load_exe_palette(std::string_view name);
