// Starts the game on an arbitrary settings file, goes through its screens into a stage, and saves.
#include "core/data/save_file.h"
#include "tests/fuzz/fuzzed_game.h"

namespace {

using enum platform::Key;

// The game ignores what follows the record, so those bytes are free to say what the player does.
void work_controls(FuzzedGame& game, Bytes moves) {
    constexpr platform::Key KEYS[] = {KEY_UP,    KEY_DOWN,      KEY_LEFT, KEY_RIGHT,
                                      KEY_SPACE, KEY_LEFT_CTRL, KEY_HOME};
    constexpr std::size_t MOST_MOVES = 48;
    for (const u8 move : moves.first(std::min(moves.size(), MOST_MOVES))) {
        for (std::size_t bit = 0; bit < std::size(KEYS); ++bit)
            game.machine.controls.keys[KEYS[bit]] = move >> bit & 1;
        game.machine.controls.pads[0]->buttons = move >> std::size(KEYS);
        draw_countdown = 3;
        game.tick(2);
    }
    draw_countdown = 1;
    game.tick(2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const u8* data, size_t size) {
    const Bytes moves = Bytes(data, size).subspan(std::min(size, sizeof(SaveData)));
    FuzzedGame game;
    game.machine.controls.pads[0].emplace();
    game.machine.force_stick.attached = true;
    set_file_contents(game.settings_path(), {data, data + size});
    expect(game.boot());

    game.tick(2);
    game.jump_to(SCENE_TITLE);
    game.jump_to(SCENE_MENU);
    work_controls(game, moves);
    game.start_stage(static_cast<int>(size % 3));
    work_controls(game, moves);
    expect(game.quit() == 0);

    const SaveData saved = game.saved_settings();
    SaveData repaired = saved;
    repair_save_data(repaired);
    expect(repaired == saved);
    return 0;
}
