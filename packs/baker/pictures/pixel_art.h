// Pixel art as text (.pix): a palette of characters, then rows of them.
//
//     # a comment is a `#` and a space
//     X = ffffff      a character and its colour, RRGGBB or RRGGBBAA; `.` is transparent
//     .XX. X..X       rows; spaces and empty lines are only for the eye
#pragma once

#include "packs/baker/files.h"
#include "packs/baker/pictures/image.h"

namespace baker {

Image read_pixel_art(const Path& file);

}  // namespace baker
