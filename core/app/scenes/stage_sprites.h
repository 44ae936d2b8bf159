// Where the sprites of each stage lie on its sheets.
#pragma once

#include "core/app/scenes/assets.h"

std::vector<SpriteStrip> orbit_sprites();
std::vector<SpriteStrip> ocean_sprites();
std::vector<SpriteStrip> tower_sprites();
std::vector<SpriteStrip> trial_sprites();
std::vector<SpriteStrip> boss_battle_sprites();
std::vector<SpriteStrip> fortress_sprites();
std::vector<SpriteStrip> moon_base_sprites();
