// Recorded input, as the attract demo plays it.
#include "core/input/replay.h"

#include <cstring>

#include "core/data/ending.h"
#include "core/data/random.h"
#include "core/data/run_state.h"
#include "core/data/save_data.h"
#include "core/data/scene.h"

namespace {

bool cursor_in_block() { return replay_cursor < std::ssize(replay_buffer); }

}  // namespace

// Each place in the stage order has two neighbouring blocks, one for each draw rate. Draw rate 1
// at place 3 gives 1 + 6 - 1 = 6, and draw rate 2 gives 7.
int replay_slot_index() { return save_data.draw_rate + 2 * stage_order_index - 1; }

void start_replay(int slot) {
    // The division drops an incomplete block at the end, so the copy below stays within the data.
    if (slot < 0 || slot >= std::ssize(demo_replays) / REPLAY_BLOCK_SIZE) {
        return fail_on_resource("DEMODATA2", "missing or too short");
    }
    std::memcpy(replay_buffer.data(), &demo_replays[slot * REPLAY_BLOCK_SIZE], REPLAY_BLOCK_SIZE);
    // Kept as a whole number of ten-thousandths: 15000 stands for 1.5.
    difficulty_rate = static_cast<float>(replay_buffer[REPLAY_DIFFICULTY] / 10000.0);
    save_data.option_e = static_cast<s32>(replay_buffer[REPLAY_OPTION_E]);
    seed_random(replay_buffer[REPLAY_SEED]);
    replay_cursor = REPLAY_HEADER_DWORDS;
}

u16 next_replay_input() {
    if (!cursor_in_block()) return 0;
    u32 word = replay_buffer[replay_cursor];
    // The second tick of a pair also gets the first tick's input, so a press recorded on only the
    // first is still seen.
    if (!first_of_pair()) word |= replay_buffer[replay_cursor - 1];
    ++replay_cursor;
    return static_cast<u16>(word);
}

void record_replay_input(u16 word) {
    // Once the block is full, further input is dropped.
    if (cursor_in_block()) replay_buffer[replay_cursor++] = word;
}
