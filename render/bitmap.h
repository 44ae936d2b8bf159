// Bitmap resources: packed, uncompressed, bottom row first, in 24 bits or in 8 with a colour table.
#pragma once

#include <optional>

#include "platform/surface.h"

struct SheetBitmap {
    int width, height;
    Bytes colour_table;  // blue, green, red and a spare byte for each colour; empty in 24 bits
    Bytes pixels;
    size_t row_size;
};

// Nothing when the resource is of another format, or shorter than its header says.
std::optional<SheetBitmap> parse_bitmap(Bytes resource);

// Into the top left corner, as much of it as fits.
void paint_bitmap(const SheetBitmap& bitmap, platform::Surface& surface);
