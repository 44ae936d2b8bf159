// What the bot hunts, and where it must be to hit it.
#pragma once

#include <span>

#include "tools/playtest/bot/chart.h"

// A boss, a part of one, or a warship.
bool is_heavy(const Actor& actor);

struct Quarry {
    std::vector<const Contact*> for_gun;  // the nearest few that fly at the ship's depth, or soon will
    const Contact* for_lock = nullptr;    // the one worth the wait for a lock
};

Quarry choose_quarry(std::span<const Contact> contacts, const Actor& ship);

void mark_firing_positions(Chart& chart, const Quarry& quarry, bool locking);
