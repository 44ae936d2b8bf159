// Who flies the ship in a playtest.
#pragma once

#include <memory>
#include <string>

#include "platform/types.h"

class Pilot {
public:
    virtual ~Pilot() = default;
    // The InputBits to hold during the coming tick of a stage. A pilot may look at the game, but must change
    // nothing in it, nor draw from its random generator.
    virtual u16 fly() = 0;
};

// Null for "none". Throws std::invalid_argument for a name that no pilot has.
std::unique_ptr<Pilot> make_pilot(const std::string& name, u32 seed);
