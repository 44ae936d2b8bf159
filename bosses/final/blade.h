// The last form's blades: they gather out of a cloud of pixels, take aim, and fly at the player.
#pragma once

#include "core/actors/actors.h"

// A cunning diver first lines up above the player; a cunning swinger first swings through half a circle.
enum BladeTactic : u16 { BLADE_DIRECT, BLADE_CUNNING };

struct BladeOrder {
    ActorType type;  // ACTOR_PIXEL_DIVER, ACTOR_PIXEL_SWINGER or ACTOR_PIXEL_DART
    BladeTactic tactic = BLADE_DIRECT;
    // From the boss to where it forms.
    int heading;
    int distance;
};
// With its sound.
void conjure_blade(const BladeOrder& order);
