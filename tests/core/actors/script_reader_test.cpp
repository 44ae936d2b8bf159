// Pacing a stage's script.
#include "core/actors/script_reader.h"

#include <vector>

#include "core/actors/collision.h"
#include "core/data/random.h"
#include "core/data/stage_state.h"
#include "tests/support/arena.h"

namespace {

class ScriptReader : public Arena {
protected:
    // Every call acts as a blank actor, so a reader can carry its progress from call to call only
    // in the globals.
    static void read(int calls, void (*reader)(Bytes) = read_stage_script) {
        while (calls-- > 0) act_as({}, [&] { reader(stage_script_data); });
    }
};

TEST_F(ScriptReader, ReadsAByteEverySixteenCallsUntilTheEndCommand) {
    const u8 script[] = {0, 0, 255, 0};
    start_stage_script(script);
    read(1);
    EXPECT_EQ(stage_script_pos, 1);
    EXPECT_EQ(spawn.collision_class, CLASS_ENEMY);
    // Bytes are read on calls 1, 17 and 33. These 31 calls stop at the 32nd, just before the end
    // command.
    read(31);
    EXPECT_FALSE(stage_end_flag);
    read(1);
    EXPECT_TRUE(stage_end_flag);
    read(100);
    // The last byte is never reached, however long the reader goes on.
    EXPECT_EQ(stage_script_pos, 3);
}

TEST_F(ScriptReader, WithoutAnInterpreterItStaysAtTheEndOfTheScript) {
    const u8 script[] = {1, 255, 1};
    stage_number = STAGE_BOSS_BATTLE;
    start_stage_script(script);
    script_hold = true;
    read(100);
    EXPECT_EQ(stage_script_pos, 0);
    script_hold = false;
    // In this stage even 255 is passed over without setting the end flag, and the position stops
    // at 3, the length of the script.
    read(1000);
    EXPECT_EQ(stage_script_pos, 3);
    EXPECT_FALSE(stage_end_flag);
}

TEST_F(ScriptReader, ABlockWaitsForItsEnemiesAndThenJumpsToARandomOne) {
    std::vector<u8> blocks(23 * 32);
    blocks[0] = 1;
    blocks[1] = 0x80;
    start_stage_script(blocks);
    read(100, read_enemy_blocks);
    // Byte 0 is taken, then 0x80 holds the reader in place while enemies are left.
    EXPECT_EQ(stage_script_pos, 1);

    clear_all_actors();
    seed_random(1);  // draws 41
    read(16, read_enemy_blocks);
    // There are 23 blocks of 32 bytes: 41 % 23 is 18, so the reader lands on byte 576.
    EXPECT_EQ(stage_script_pos, 41 % 23 * 32);
}

}  // namespace
