// The registers of ACTOR_PLAYER_SHOT.
#pragma once

#include "core/actors/hits.h"

struct PlayerShot {
    Actor& self;
    u8& kind = self.b0;  // a PlayerShotKind
    u8& variant = self.b1;
    u8& drift = self.b2;  // the stream's: leftward; biased
};

// The side missile and the homing shot.
struct Seeker {
    enum Phase : u8 { LAUNCHED_LEFT, LAUNCHED_RIGHT, HOMING };

    Actor& self;
    u8& kind = self.b0;
    u8& phase = self.b1;
    u8& launch_left = self.b2;  // updates
    u8& turn_sense = self.b2;   // once it homes
    u8& speed = self.b3;        // quarter units
    u8& heading = self.b4;
    u16& target_slot = self.w0;
    u16& resting_speed = self.w1;  // biased, and left at rest
    u16& target_serial = self.w2;
};

// Gives it the first target within `reach` of `point` that nothing else has taken this tick, or none.
void choose_target(Seeker seeker, Vec3 point, Vec3 reach);
