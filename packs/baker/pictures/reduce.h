// Brings a painted sheet down to the colours that the game can show.
#pragma once

#include "packs/baker/pictures/sheet.h"

namespace baker {

// RGB565, dithered, with no opaque pixel that is 0 in either RGB565 or RGB555.
Picture reduce_to_16_bits(const Sheet& sheet);

// The same, in at most 255 colours besides the black of the holes.
Picture reduce_to_palette(const Sheet& sheet);

// Full colour and soft edges, for the icon.
Picture keep_true_colour(const Sheet& sheet);

}  // namespace baker
