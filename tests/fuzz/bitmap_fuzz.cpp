// Loads arbitrary bytes as a picture, a palette, sprites or a landscape's maps, and shows the result.
#include "tests/fuzz/fuzzed_game.h"

extern "C" int LLVMFuzzerTestOneInput(const u8* data, size_t size) {
    constexpr const char* NAMES[] = {"IDB_LOGO", "IDB_SPR-SYS2", "IDB_3D_EF0", "IDB_SPR-D00"};
    constexpr int MOON_BASE_ENTRY = 2;
    FuzzedDataProvider input(data, size);
    const int choice = take_choice(input, 2 * std::size(NAMES));

    FuzzedGame game;
    game.settings = {.renderer = choice % 2 == 0 ? RENDERER_SYSTEM : RENDERER_D3D};
    game.put_resource(std::string("BITMAP/") + NAMES[choice / 2], input.ConsumeRemainingBytes<u8>());
    expect(game.boot());
    game.tick();
    game.start_stage(MOON_BASE_ENTRY);
    game.lose_surfaces();
    game.tick(2);
    if (!game.running()) expect(game.quit() != 0);
    return 0;
}
