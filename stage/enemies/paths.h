// The recorded flight paths of enemy_path_table.
#pragma once

#include "core/data/maths.h"

// Byte offsets of the blocks that are flown.
constexpr int PATH_DIP = 2048;
constexpr int PATH_CLIMB = 5120;

struct PathStep {
    Vec2 delta;
    bool may_fire = false;
};

// Beyond the table's end a step stands still.
PathStep path_step_5bit(int block, int index);

// The sum of the six steps from `index` on.
Vec2 path_lookahead_5bit(int block, int index);
Vec2 path_lookahead_6bit(int block, int index);
