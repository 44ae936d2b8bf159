// Paints a recipe's layers onto a sheet.
#pragma once

#include "packs/baker/pictures/render.h"

namespace baker {

// A pixel of a sheet, and how it is to be brought down to the game's colours.
struct Paint {
    Colour colour;
    bool opaque = false;  // must not come out as 0, which the game takes for a hole
    bool dither = true;
    bool exact = false;  // a number, not a colour
};

using Sheet = Grid<Paint>;

// Adds every file that it reads to `inputs`.
Sheet paint_sheet(const Path& recipe_file, const PictureFolders& folders, std::set<Path>& inputs);

}  // namespace baker
