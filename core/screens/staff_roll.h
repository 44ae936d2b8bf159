// What the staff roll needs from its scene: the sprites of its pictures, and its text.
#pragma once

#include "render/sprite_ids.h"

// The card has one pair of faces before the text begins to roll, and another after.
constexpr SpriteId SPRITE_CARD_LATE_FRONT = 193;
constexpr SpriteId SPRITE_CARD_EARLY_FRONT = 194;
constexpr SpriteId SPRITE_CARD_OVERLAY = 195;
constexpr SpriteId SPRITE_CARD_LATE_BACK = 197;
constexpr SpriteId SPRITE_CARD_EARLY_BACK = 198;

// Lines that end in CR and one more byte, then 0xFF. The controller's data_ptr points here.
inline Bytes staff_text;
