// The recorded flight paths of enemy_path_table.
#include "stage/enemies/paths.h"

#include "core/data/stage_state.h"

namespace {

// Each axis is a byte: the low bits are the delta plus half their range, the rest are flags.
PathStep path_step(int block, int index, int bits) {
    const int offset = block + 2 * index;
    if (offset + 2 > std::ssize(enemy_path_table)) return {};
    const auto delta = [bits](u8 byte) { return byte % (1 << bits) - (1 << (bits - 1)); };
    const u8 x = enemy_path_table[offset], y = enemy_path_table[offset + 1];
    return {.delta = {delta(x), delta(y)}, .may_fire = x >> bits == 1};
}

Vec2 path_lookahead(int block, int index, int bits) {
    Vec2 sum;
    for (int ahead = 0; ahead < 6; ++ahead) {
        const Vec2 delta = path_step(block, index + ahead, bits).delta;
        sum = {sum.x + delta.x, sum.y + delta.y};
    }
    return sum;
}

}  // namespace

PathStep path_step_5bit(int block, int index) { return path_step(block, index, 5); }

Vec2 path_lookahead_5bit(int block, int index) { return path_lookahead(block, index, 5); }

Vec2 path_lookahead_6bit(int block, int index) { return path_lookahead(block, index, 6); }
