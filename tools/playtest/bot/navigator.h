// Finds the cheapest way through a chart.
#pragma once

#include "tools/playtest/bot/chart.h"

struct Route {
    u16 stick;           // the direction bits to hold now
    int updates_to_hit;  // more than HORIZON if the way is clear
    float peril;         // the danger along its first few updates
};

class Navigator {
public:
    // Every move of the stick has a price, so the ship flies in long strokes. Nothing can hurt it for the
    // first `shielded` updates.
    Route plot(const Chart& chart, u16 held_stick, int shielded);

    // The direction bits for the roll that ends in the calmest place.
    static u16 stick_for_roll(const Chart& chart);

private:
    static constexpr int STICK_POSITIONS = 9;
    using CostByStick = std::array<float, STICK_POSITIONS>;

    // What the rest of the way costs from a cell, by the stick's position on leaving it.
    Lattice<CostByStick> costs_;
    Lattice<float> least_costs_;
};
