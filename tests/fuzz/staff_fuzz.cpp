// Rolls arbitrary bytes as the credits.
#include "core/data/stage_state.h"
#include "core/screens/staff_roll.h"
#include "tests/fuzz/fuzzed_game.h"

extern "C" int LLVMFuzzerTestOneInput(const u8* data, size_t size) {
    constexpr int ENDING_ENTRY = 3;
    FuzzedGame game;
    expect(game.boot());
    game.start_stage(ENDING_ENTRY);
    expect(stage_number == STAGE_ORDER_ENDING);
    staff_text = {data, size};
    tick_rate = 4;  // the roll counts its seconds by this, and is now over in 300 ticks
    game.hurry(300);
    return 0;
}
