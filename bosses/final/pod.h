// The pods that the final boss throws. Each slows to a halt and then delivers its payload.
#pragma once

#include "stage/projectiles/body.h"

enum PodPayload : u8 {
    POD_BURST,    // a ring of pellets
    POD_DASH,     // itself, at the player
    POD_SPINNER,  // a spiral of bolts
    POD_CANNON,   // streams, straight down
};

struct PodOrder {
    PodPayload payload;
    Vec2 from;  // relative to the boss
    int heading;
    int speed;  // also the updates that it flies
    Body body;
};
// Its flash is left to the caller.
void throw_pod(const PodOrder& order);
// That one and its mirror image, with one flash.
void throw_pod_pair(PodOrder order);
