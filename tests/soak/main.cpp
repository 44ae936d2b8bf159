// Plays one random session after another, and says what they have met.
#include <iostream>
#include <string>

#include "tests/soak/session.h"

namespace {

constexpr int EXIT_BAD_USAGE = 2;
constexpr long DEFAULT_TICK_LIMIT = 40000;

void print(const Tally& tally) {
    std::cout << tally.ticks << " ticks, " << tally.ticks_in_play << " in play, "
              << tally.ticks_with_full_table << " with a full table; surfaces lost " << tally.surface_losses
              << " times, the focus " << tally.focus_losses << " times; actor types";
    for (const ActorType type : tally.actor_types) std::cout << ' ' << type;
    std::cout << '\n';
}

}  // namespace

int main(int count, char** arguments) {
    // The program's own name is counted too, so this lets through two or three arguments.
    if (count != 3 && count != 4) {
        std::cerr << "usage: soak FIRST_SEED SESSIONS [MOST_TICKS_EACH]\n";
        return EXIT_BAD_USAGE;
    }
    const u32 first_seed = std::stoul(arguments[1]), sessions = std::stoul(arguments[2]);
    const long tick_limit = count == 4 ? std::stol(arguments[3]) : DEFAULT_TICK_LIMIT;

    Tally tally;
    // `soak 10 3` plays the seeds 10, 11 and 12, and the one tally runs on through all of them.
    for (u32 seed = first_seed; seed < first_seed + sessions; ++seed) {
        Session session(seed, tally);
        std::cout << "seed " << seed << ": ";
        session.describe(std::cout);
        // The flush puts the seed and its choices on the screen before play starts, so they can
        // still be read if the session crashes.
        std::cout << std::endl;
        // The first failure ends the run without the totals, and the last line printed names its
        // seed.
        if (!session.play(tick_limit)) return EXIT_FAILURE;
    }
    print(tally);
}
