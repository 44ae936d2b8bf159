// Reads as much of an ABC score as it takes to know its length and that its voices keep step.
#pragma once

#include "packs/baker/files.h"

namespace baker {

// How long the score plays, in seconds, with its parts in the order of the header's `P:`. Refuses a bar that
// is not full, a part in which some voice has more bars than another, and notation whose length it cannot
// count (repeat signs, tuplets, broken rhythm, changes of tempo or metre).
double measure_score(const Path& score);

}  // namespace baker
