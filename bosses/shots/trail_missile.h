// The spiky ball that drifts out of its launcher and then curves in on the player.
#pragma once

#include "platform/types.h"

enum TrailLook : u16 { TRAIL_WHITE_SMOKING, TRAIL_GREEN };
enum TrailPath : u16 { TRAIL_CURVING, TRAIL_STRAIGHT };

// One from each side of the current actor, right then left, with their sound and their flashes.
void launch_trail_missiles(TrailLook look, TrailPath path);
