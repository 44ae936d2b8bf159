// Plays a stage from an arbitrary configuration, script and table of flight paths.
#include "core/actors/script_reader.h"
#include "tests/fuzz/fuzzed_game.h"
#include "tests/fuzz/stage_input.h"
#include "tests/support/tower_director.h"

namespace {

constexpr int UPDATES = 150;

// A table of the real size would leave few of the fuzzer's changes to the script.
std::vector<u8> repeated(const std::vector<u8>& steps) {
    std::vector<u8> table;
    for (int copy = 0; copy < PATH_COPIES; ++copy) table.insert(table.end(), steps.begin(), steps.end());
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, size_t size) {
    FuzzedDataProvider input(data, size);
    FuzzedGame game;
    const bool in_blocks = take_choice(input, 4) == 1;
    const std::vector<u8> config = input.ConsumeBytes<u8>(sizeof(DataConfig));
    game.put_resource("RCDATA/DATACONFIG", config);
    const int first_stage =
        config.size() == sizeof(DataConfig) ? config[offsetof(DataConfig, stage_order_table)] : 0;
    game.put_resource("RCDATA/STAGEDATA" + std::to_string(first_stage), input.ConsumeBytes<u8>(SCRIPT_SIZE));
    game.put_resource("RCDATA/ENEMOV0", repeated(input.ConsumeRemainingBytes<u8>()));
    if (!game.boot()) return 0;

    game.start_stage();
    game.press(platform::KEY_SPACE);
    debug_invulnerable = 1;
    stage_script_interval = 1;
    for (int update = 0; update < UPDATES && game.running(); ++update) {
        draw_countdown = update % 30 == 0 ? 1 : 3;
        game.tick();
        if (scene == SCENE_STAGE && scene_tick > 0 && stage_number == STAGE_TOWER) direct_tower();
        // A tick that ends the game frees the packs, and the script with them.
        if (in_blocks && game.running()) read_enemy_blocks(stage_script_data);
        game.tick();
    }
    return 0;
}
