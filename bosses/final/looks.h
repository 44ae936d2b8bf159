// How the final boss is drawn: a sprite for a body, and polygons for its wings.
#pragma once

#include "bosses/final/final_boss.h"
#include "render/sprite_ids.h"

// It flashes when it is hit. Leaves the draw state at the boss, for whatever is laid over it.
void draw_boss_body(SpriteId sprite, int flash_transparency = damage_tint);

// The second form's. Each call moves them on by one beat.
void flap_blue_wings(FinalBoss boss);
// The last form's.
constexpr int FULL_GREEN = 63;
void draw_green_wings(int green = FULL_GREEN);
