// The software forms by their formulas, a pixel at a time and with no regard for speed.
#pragma once

#include "render/draw_list.h"
#include "render/sheets.h"
#include "render/sprites.h"

void draw_plainly(platform::Surface& picture, const DrawEntry& entry, const SpriteSlot& sprite);
