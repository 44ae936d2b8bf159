// The rockets of the fleet and its flagship.
#pragma once

#include "core/data/maths.h"

// One from this offset to the current actor, and one from its mirror image.
void launch_rocket_drones(Vec3 right_silo);
