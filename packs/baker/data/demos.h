// Recorded games as text: a folder with one .demo file for each replay slot in use.
//
//     slot N            0 to 11; twice the stage's place in the order, plus 1 at the half frame rate
//     seed N
//     difficulty N      the difficulty rate, to four decimals
//     option_e N        0 or 1
//     TICKS [KEY...]    keys held for so many ticks: right left up down a b c d abort
#pragma once

#include "packs/baker/files.h"

namespace baker {

Blob bake_demos(const Path& folder);

}  // namespace baker
