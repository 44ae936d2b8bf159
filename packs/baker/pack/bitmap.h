// Baked pictures in the forms that the game loads.
#pragma once

#include "packs/baker/files.h"
#include "packs/baker/pictures/image.h"

namespace baker {

inline constexpr size_t PALETTE_BITMAP_BYTES = 77864;

// A bottom-up device-independent bitmap. A `size` of PALETTE_BITMAP_BYTES asks for 8 bits a pixel, with
// black in entry 0; any other for 24, padded up to that size.
Blob to_bitmap(const Picture& picture, size_t size);

// Red, green, blue and alpha, top row first.
Blob to_raw_rgba(const Picture& picture);

}  // namespace baker
