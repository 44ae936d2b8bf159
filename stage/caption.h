// The titles of stages and bosses.
#pragma once

#include "platform/types.h"

enum CaptionNumber : u8 {
    CAPTION_ORBIT = 0,
    CAPTION_AREA_CLEARED = 2,
    CAPTION_OCEAN = 3,
    CAPTION_TOWER = 4,
    CAPTION_MOON_BASE = 5,
    CAPTION_FORTRESS = 6,
    CAPTION_ORBIT_BOSS = 20,
    CAPTION_OCEAN_BOSS = 21,
    CAPTION_TOWER_BOSS = 22,
    CAPTION_FINAL_BOSS = 23,
    CAPTION_FORTRESS_BOSS = 24,
};

void spawn_caption(CaptionNumber number);
// The same, from a stage script's command, which then takes the number out of the template.
void spawn_boss_caption(CaptionNumber number);
