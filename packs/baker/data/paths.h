// The squadrons' flight paths as text (.paths): smooth curves through a few timed points.
//
//     path BLOCK BITS    starts a path at 0, 0 in one of the eight blocks, with steps of 5 or 6 bits
//     at STEP X Y        where it is after so many steps; y grows downward, and the last point ends it
//     fire FIRST LAST    the steps on which a follower may shoot
#pragma once

#include "packs/baker/files.h"

namespace baker {

Blob bake_paths(const Path& source);

}  // namespace baker
