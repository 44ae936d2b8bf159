// Bakes a recipe of layers into a sound effect.
#pragma once

#include "packs/baker/files.h"

namespace baker {

struct EffectShape {
    int rate = 0;
    int bits = 0;
    size_t size = 0;  // bytes, with the header if there is one
    bool is_riff = false;
};

// `scratch` is a file to use on the way.
Blob render_effect(const Path& recipe, const EffectShape& shape, const Path& scratch);

}  // namespace baker
