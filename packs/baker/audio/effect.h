// Bakes a recipe (.sfx) into a sound effect:
//
//     peak DECIBELS    of the finished effect
//     drive AMOUNT     of soft clipping: 1 is gentle, 3 is crunchy
//     riff             asks for a WAVE file in place of bare samples
//     layer NAME START ATTACK HOLD DECAY DECIBELS SOX_EFFECTS...
#pragma once

#include "packs/baker/files.h"

namespace baker {

struct EffectShape {
    int rate = 0;
    int bits = 0;
    size_t size = 0;  // bytes, with the header if there is one
};

// `scratch` is a file to use on the way.
Blob render_effect(const Path& source, const EffectShape& shape, const Path& scratch);

}  // namespace baker
