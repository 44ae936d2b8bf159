// Plays arbitrary bytes as the attract demo's recording.
#include "core/data/attract_demo.h"
#include "core/input/replay.h"
#include "tests/fuzz/fuzzed_game.h"

// Boots the game and plays the input for 400 ticks in place of the demo recordings. Choice 3 keeps
// the recording's own length, while the others cut it or pad it with zeros to one block; the
// choice modulo 3 is the stage order index.
extern "C" int LLVMFuzzerTestOneInput(const u8* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const int choice = take_choice(input, 4);
    std::vector<u8> recording = input.ConsumeRemainingBytes<u8>();
    const bool cut_short = choice == 3;
    if (!cut_short) recording.resize(REPLAY_BLOCK_SIZE);

    FuzzedGame game;
    expect(game.boot());
    demo_replays = recording;
    save_settings_for_demo();
    equip_ship();
    start_replay(0);
    stage_order_index = choice % 3;
    play_mode = PLAY_ATTRACT_DEMO;
    game.jump_to(SCENE_STAGE);
    game.hurry(400);
    return 0;
}
