// The lock-on sight, which the player puts on enemies and the strike marker on the player.
#pragma once

#include "core/data/random.h"
#include "render/camera.h"
#include "render/palette.h"
#include "render/queue.h"
#include "stage/motion.h"

constexpr int STEADY_LOCK_LEVEL = 100;

// Two draws: up to five units each way at level 0, and none at STEADY_LOCK_LEVEL.
inline Vec3 lock_sight_shake(int level) { return jittered({}, 5 - level / 20); }

// White, and `tint` percent of the way to green.
inline void draw_lock_sight(Vec3 at, int tint, int flags) {
    project_view_point(at);
    draw_sprite({.flags = flags,
                 .sprite = SPRITE_LOCK_SIGHT,
                 .kind = DRAW_TINTED,
                 .depth = 0,
                 .transparency = 20,
                 .tint = tint,
                 .tint_colour = palette_colour(3, 7, 0)});
}

// The line that leads to the sight: dull red at step 0, brighter with each.
constexpr int lock_line_colour(int step) { return palette_colour(3 + step, 0, 0); }
