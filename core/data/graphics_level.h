// What the GRAPHICS setting switches on and off.
#pragma once

#include "core/data/save_data.h"

enum EffectFlag : s32 {
    EFFECTS_EXPLOSION_DETAIL = 0x03,  // 0..3
    EFFECTS_BACKGROUND = 0x10,
    EFFECTS_RENDERER = 0x20,
    EFFECTS_ENEMY = 0x40,
};

inline bool scenery_off = false;

// Derives save_data.effect_flags and scenery_off from save_data.graphics_level.
void apply_graphics_level();

inline bool effects_on(EffectFlag flag) { return (save_data.effect_flags & flag) != 0; }
inline int explosion_detail() { return save_data.effect_flags & EFFECTS_EXPLOSION_DETAIL; }
