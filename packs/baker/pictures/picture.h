// From a recipe to a PNG.
#pragma once

#include "packs/baker/files.h"

namespace baker {

enum class Colours { SIXTEEN_BIT, PALETTE };

// Writes the picture as the game will show it, and beside it a depfile with `.d` added to its name.
// A picture that is not the size of a sheet is no sheet: it keeps its alpha and all of its colours.
void bake_picture(const Path& recipe, const Path& output, Colours colours);

}  // namespace baker
