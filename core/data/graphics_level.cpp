// What the GRAPHICS setting switches on and off.
#include "core/data/graphics_level.h"

#include <array>

// Looks the level up in a table of flag sets, and must run again whenever the level changes.
void apply_graphics_level() {
    constexpr s32 FULL = EFFECTS_EXPLOSION_DETAIL;
    constexpr std::array<s32, 7> FLAGS_BY_LEVEL = {
        FULL,
        FULL - 1,
        FULL,
        FULL | EFFECTS_RENDERER,
        FULL | EFFECTS_RENDERER | EFFECTS_ENEMY,
        FULL | EFFECTS_RENDERER | EFFECTS_BACKGROUND,
        FULL | EFFECTS_RENDERER | EFFECTS_BACKGROUND | EFFECTS_ENEMY,
    };
    const s32 level = save_data.graphics_level;
    scenery_off = level == 0;
    // A level outside 0..6 keeps the old flags. Level 6 gives 0x73.
    if (level >= 0 && level < std::ssize(FLAGS_BY_LEVEL)) save_data.effect_flags = FLAGS_BY_LEVEL[level];
}
