// The pilot that plays to win. It looks at the actor table, and answers only with keys.
#pragma once

#include "stage/player/ship.h"
#include "tools/playtest/bot/navigator.h"
#include "tools/playtest/bot/quarry.h"
#include "tools/playtest/pilot.h"

class Bot : public Pilot {
public:
    // It makes up its mind once an update, and holds the same keys on both ticks.
    u16 fly() override;

private:
    u16 decide(PlayerShip ship);
    bool holds_trigger(PlayerShip ship, const Quarry& quarry);

    Radar radar_;
    Chart chart_;
    Navigator navigator_;
    u16 held_ = 0;
    int updates_without_quarry_ = 0;
};
