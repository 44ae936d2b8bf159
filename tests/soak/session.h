// One start of the game, played at random. Its seed decides everything.
#pragma once

#include <optional>
#include <ostream>
#include <set>

#include "core/actors/actor_type.h"
#include "tests/soak/dice.h"
#include "tests/support/headless_game.h"

struct Tally {
    long ticks = 0;
    long ticks_in_play = 0;  // in a stage
    long ticks_with_full_table = 0;
    long surface_losses = 0;
    long focus_losses = 0;
    std::set<ActorType> actor_types;
};

class Session {
public:
    Session(u32 seed, Tally& tally);

    void describe(std::ostream& out) const;
    // Plays until the game that it began is over, or for `limit` ticks. False when the game has failed.
    bool play(long limit);

private:
    void choose_settings();
    void choose_machine();

    void run_tick();
    void work_keys();
    void cause_faults();
    void crowd_actor_table();
    void direct_stage();
    void take_stock();

    Dice dice_;
    Tally& tally_;
    HeadlessGame game_;

    std::optional<int> order_entry_;  // where it begins; without one, at the logo
    bool invulnerable_ = false;
    bool uses_hot_keys_ = false;
    bool watches_staff_roll_ = false;
    bool wears_enemies_down_ = false;
    int script_interval_ = 0;
    int crowded_ticks_left_ = 0;
};
