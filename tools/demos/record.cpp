// Has the bot record the attract demos anew. It flies inside the demo itself, writing each tick's keys into
// the replay just before the game reads them, so the recording cannot differ from its playback.
#include <cstring>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "core/app/app.h"
#include "core/data/run_state.h"
#include "core/data/scene.h"
#include "core/data/stage_state.h"
#include "core/input/input.h"
#include "core/input/replay.h"
#include "tests/support/game_folder.h"
#include "tools/demos/demo_run.h"
#include "tools/playtest/bot/bot.h"

namespace {

// Flies each demo once for every seed from 1 to 6, and writes the keys and the trace of the take
// with the most merit. A blank replay with only a header takes the place of the recorded one.
// Before each tick a callback asks the bot for keys, and puts them both into the take and into the
// replay at the game's cursor. The game is started up once for all of this.
constexpr u32 TAKES = 6;  // of each demo; the best is kept
constexpr u32 DIFFICULTY = 100;
constexpr u32 OPTION_E = 1;

// The order here is the order of the names on a line of the key file.
constexpr std::pair<InputBit, const char*> KEY_NAMES[] = {
    {INPUT_RIGHT, "right"}, {INPUT_LEFT, "left"}, {INPUT_UP, "up"},       {INPUT_DOWN, "down"},
    {INPUT_A, "a"},         {INPUT_B, "b"},       {INPUT_ABORT, "abort"},
};

// The caps in merit keep feats from outweighing all else: score 5000, armour 40, 5 rolls and 1
// blast make 5000 + 800 + 3000 * (3 + 1) = 17800.
struct Take {
    u32 seed;
    std::vector<u16> keys;
    Trace trace;
    int score = 0, armour = 0, rolls = 0, blasts = 0;

    // A good take shows off the roll and the lock-on, and is hardly scratched.
    int merit() const { return score + 20 * armour + 3000 * (std::min(rolls, 3) + std::min(blasts, 3)); }
};

// Counts what a press of the second button comes to.
void note_feats(Take& take, u16 keys) {
    // The last keys of the take must still be those of the tick before, so this runs before the
    // new ones are pushed.
    const bool lets_go = !take.keys.empty() && (take.keys.back() & INPUT_B) && !(keys & INPUT_B);
    if (!lets_go) return;
    take.rolls += PlayerShip{actors[player_slot]}.hold < HOLD_LOCKS_ON;
    take.blasts += lock_on_active;
}

Take fly_take(const Demo& demo, u32 seed) {
    static std::vector<u8> blank_replays(REPLAY_SLOT_COUNT * REPLAY_BLOCK_SIZE);
    const u32 header[] = {seed, seed, DIFFICULTY * 10000, OPTION_E};
    std::memcpy(&blank_replays[demo.slot * REPLAY_BLOCK_SIZE], header, sizeof header);
    demo_replays = blank_replays;

    Bot bot;
    Take take = {.seed = seed};
    take.trace = run_demo(demo, [&] {
        // The bot is not asked on the stage's first tick. For a demo of 2970 ticks, the abort key
        // joins in from the 2971st entry on, and stays until the stage ends.
        const u16 keys =
            (scene_tick == 0 ? 0 : bot.fly()) | (std::ssize(take.keys) >= demo.ticks ? INPUT_ABORT : 0);
        note_feats(take, keys);
        take.keys.push_back(keys);
        replay_buffer.at(replay_cursor) = keys;
    });
    const Actor& ship = actors[player_slot];
    take.score = scores[SCORE_SLOT_DEMO];
    // A dying ship counts as having no armour, which is how record() knows that it was shot down.
    take.armour = ship.dying() ? 0 : ship.hp;
    return take;
}

void write_keys(const std::filesystem::path& path, const Demo& demo, const Take& take) {
    const std::vector<u16>& keys = take.keys;
    std::ofstream file(path);
    file << "# Recorded by the bot. The build target `demos` records it anew.\n"
         << "slot " << demo.slot << "\nseed " << take.seed << "\ndifficulty " << DIFFICULTY << "\noption_e "
         << OPTION_E << "\n\n";
    for (auto first = keys.begin(); first != keys.end();) {
        // Equal neighbours are folded into one line with their count: right, right, right and A
        // become "2 right" and "1 right a".
        const auto last = std::find_if(first, keys.end(), [&](u16 held) { return held != *first; });
        file << last - first;
        for (const auto& [bit, name] : KEY_NAMES) {
            if (*first & bit) file << ' ' << name;
        }
        file << '\n';
        first = last;
    }
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

void record(const Demo& demo, const std::filesystem::path& folder) {
    std::vector<Take> takes;
    for (u32 seed = 1; seed <= TAKES; ++seed) takes.push_back(fly_take(demo, seed));
    // Among equals the first wins, which is the lowest seed.
    const Take& best = *std::ranges::max_element(takes, {}, &Take::merit);
    if (best.armour == 0) throw std::runtime_error(std::string(demo.name) + ": the bot was shot down");

    const std::string stem = folder / demo.name;
    write_keys(stem + ".demo", demo, best);
    write_trace(stem + ".trace", best.trace);
    std::cout << demo.name << ": score " << best.score << ", armour " << best.armour << ", " << best.rolls
              << " rolls, " << best.blasts << " lock-on blasts\n";
}

}  // namespace

int main(int count, char** arguments) try {
    if (count != 2) throw std::runtime_error("give the folder to write the demos to");
    const GameFolder game;
    if (!start_up(game.path())) return EXIT_FAILURE;
    for (const Demo& demo : DEMOS) record(demo, arguments[1]);
    shut_down();
    return exit_code();
} catch (const std::runtime_error& error) {
    std::cerr << "record_demos: " << error.what() << '\n';
    return EXIT_FAILURE;
}
