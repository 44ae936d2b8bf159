// The sprites' textures.
#pragma once

#include "platform/raster/texture.h"

// Null for a slot that has none.
const platform::Texture* sprite_texture(int slot);

// Whether the sprite lies unscaled in the middle of its texture. One too large for that fills it instead.
bool texture_is_centred(int slot);
