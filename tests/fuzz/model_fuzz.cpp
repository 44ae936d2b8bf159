// Loads arbitrary bytes as a model, and shows it in the viewer or as the fortress's canyon.
#include "tests/fuzz/fuzzed_game.h"

extern "C" int LLVMFuzzerTestOneInput(const u8* data, size_t size) {
    constexpr int FORTRESS_ENTRY = 1;
    FuzzedDataProvider input(data, size);
    const int choice = take_choice(input, 4);
    const std::vector<u8> model = input.ConsumeRemainingBytes<u8>();
    const bool in_viewer = choice / 2 == 0;

    FuzzedGame game;
    game.settings = {.renderer = choice % 2 == 0 ? RENDERER_SYSTEM : RENDERER_D3D};
    game.put_resource(in_viewer ? "RCDATA/CARRY" : "ROK/TANI", model);
    expect(game.boot());
    in_viewer ? game.jump_to(SCENE_MODEL_VIEWER) : game.start_stage(FORTRESS_ENTRY);
    game.tick(2);
    if (!game.running()) expect(game.quit() != 0);
    return 0;
}
