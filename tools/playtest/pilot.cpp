// Who flies the ship in a playtest.
#include "tools/playtest/pilot.h"

#include <array>
#include <random>
#include <stdexcept>

#include "core/input/input.h"
#include "tools/playtest/bot/bot.h"

namespace {

// Supplies the pilots by name: one that holds nothing, one that holds random input for random
// spans, and the bot. The caller owns the result and asks it for input bits through fly.
class IdlePilot : public Pilot {
public:
    u16 fly() override { return 0; }
};

// Holds a random stick position and buttons for a random moment.
class RandomPilot : public Pilot {
public:
    explicit RandomPilot(u32 seed) : random_(seed) {}

    u16 fly() override {
        // Starting from 0, the first call draws at once. A draw of 5 is returned by five calls,
        // this one included.
        if (--ticks_left_ > 0) return held_;
        ticks_left_ = 1 + static_cast<int>(random_() % LONGEST_HOLD);
        held_ = one_of({0, INPUT_LEFT, INPUT_RIGHT});
        held_ |= one_of({0, INPUT_UP, INPUT_DOWN});
        // Listed twice to be held in two draws out of three; INPUT_B below gets one in three.
        held_ |= one_of({0, INPUT_A, INPUT_A});
        held_ |= one_of({0, 0, INPUT_B});
        return held_;
    }

private:
    static constexpr int LONGEST_HOLD = 40;  // ticks

    u16 one_of(const std::array<u16, 3>& choices) { return choices[random_() % choices.size()]; }

    // Its own generator, so the game's random state is left alone.
    std::mt19937 random_;
    u16 held_ = 0;
    int ticks_left_ = 0;
};

}  // namespace

std::unique_ptr<Pilot> make_pilot(const std::string& name, u32 seed) {
    if (name == "none") return nullptr;
    if (name == "idle") return std::make_unique<IdlePilot>();
    if (name == "random") return std::make_unique<RandomPilot>(seed);
    if (name == "bot") return std::make_unique<Bot>();
    throw std::invalid_argument("there is no pilot '" + name + "'");
}
