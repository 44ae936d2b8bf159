// The 256 colours that lines, fills and tints are named by.
#pragma once

#include <array>
#include <string_view>

#include "platform/types.h"

struct PaletteEntry {
    u8 red, green, blue, flags;
};
inline std::array<PaletteEntry, 256> palette_entries{};
// What a display with a palette would show. Ours have 16 bits a pixel and pay it no heed.
inline std::array<PaletteEntry, 256> display_palette{};

inline const PaletteEntry& palette_entry(int index) { return palette_entries[static_cast<u8>(index)]; }

// An index into the default palette. Red and green run 0..7, blue 0..3.
constexpr int palette_colour(int red, int green, int blue) { return green << 5 | red << 2 | blue; }

constexpr int COLOUR_BLACK = palette_colour(0, 0, 0);
constexpr int COLOUR_BLUE = palette_colour(0, 0, 3);
constexpr int COLOUR_WHITE = palette_colour(7, 7, 3);

// Mixes two such indexes field by field: level 0 gives the first, BLEND_LEVELS the second. An entry is worked
// out when it is asked for, which is no slower than fetching it from a stored table of 1.3 MB.
constexpr int BLEND_LEVELS = 20;
struct BlendTable {
    constexpr u8 operator()(int level, u8 first, u8 second) const {
        const auto mix = [&](int field) {
            return ((first & field) * (BLEND_LEVELS - level) + (second & field) * level) / BLEND_LEVELS &
                   field;
        };
        return static_cast<u8>(mix(0xE0) | mix(0x1C) | mix(0x03));
    }
};
constexpr BlendTable blend_table;

void make_default_palette();
bool load_palette_from_bitmap(std::string_view name);
bool load_exe_palette(std::string_view name);
