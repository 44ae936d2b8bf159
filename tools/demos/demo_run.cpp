// Runs an attract demo in a game that has been started up, and takes its trace.
#include "tools/demos/demo_run.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <stdexcept>

#include "core/actors/actors.h"
#include "core/app/tick.h"
#include "core/data/attract_demo.h"
#include "core/data/random.h"
#include "core/data/scene.h"
#include "core/data/stage_state.h"

namespace {

// Drives the game with run_tick, first until a demo's stage is up, then until that stage is left,
// and adds one digest byte to the trace for each tick that ends in the stage. The trace goes to a
// file as two hexadecimal digits a byte, and is read back in the same way.
constexpr int LONGEST_WAIT = 10000;  // ticks
constexpr std::size_t TICKS_PER_LINE = 50;

u8 digest_of_tick() {
    const Actor& ship = actors[player_slot];
    const auto in_use = std::ranges::count_if(actors, [](const Actor& actor) { return actor.flags != 0; });
    u32 hash = random_state;
    for (const s32 value : {scores[score_slot], ship.x, ship.y, s32{ship.hp}, static_cast<s32>(in_use)}) {
        // Shifts bind tighter than ^, so this mixes in hash >> 15. The multiplication makes the
        // order of the values count.
        hash = (hash ^ hash >> 15 ^ static_cast<u32>(value)) * 0x9E3779B1;
    }
    return hash >> 24;
}

}  // namespace

Trace run_demo(const Demo& demo, const std::function<void()>& before_each_tick) {
    for (int waited = 0; play_mode != PLAY_ATTRACT_DEMO || scene != SCENE_STAGE; ++waited) {
        if (waited == LONGEST_WAIT) throw std::runtime_error("the title starts no demo");
        attract_demo_number = demo.number;  // the title itself only ever asks for the first
        run_tick();
    }
    Trace trace;
    while (scene == SCENE_STAGE) {
        before_each_tick();
        run_tick();
        // Tested again, because the tick may have left the stage. That last tick had its callback
        // but gets no byte.
        if (scene == SCENE_STAGE) trace.push_back(digest_of_tick());
    }
    return trace;
}

void write_trace(const std::filesystem::path& path, const Trace& trace) {
    std::ofstream file(path);
    file << std::hex << std::setfill('0');
    for (std::size_t tick = 1; tick <= trace.size(); ++tick) {
        // The plus makes the u8 a number rather than a character. The width lasts for one output
        // only, so it is set each time.
        file << std::setw(2) << +trace[tick - 1];
        if (tick % TICKS_PER_LINE == 0 || tick == trace.size()) file << '\n';
    }
    // This also catches a file that never opened.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

Trace read_trace(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    Trace trace;
    for (std::string digits; file >> std::setw(2) >> digits;) trace.push_back(std::stoi(digits, nullptr, 16));
    return trace;
}
