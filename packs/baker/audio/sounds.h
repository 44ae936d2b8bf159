// Bakes a sound in the format that the sound table gives for its name.
#pragma once

#include "packs/baker/files.h"

namespace baker {

// `size` is the resource's, in bytes. A track loops after that or its record's length, whichever is less.
void bake_music(const Path& score, const Path& table, size_t size, const Path& sound_font,
                const Path& output);
void bake_effect(const Path& recipe, const Path& table, size_t size, const Path& output);

}  // namespace baker
