// Enemy shots that seek the player: their registers, and how to launch them.
#pragma once

#include "stage/projectiles/body.h"

// How often an ACTOR_HOMING_MISSILE turns; with any other value it never does.
enum HomingRate : s32 { HOMING_EVERY_UPDATE, HOMING_EVERY_OTHER };

// Also the head of an ACTOR_HOMING_TRAIL_BULLET.
struct HomingMissile {
    Actor& self;
    u8& heading = self.b0;
    u8& speed = self.b1;
    u8& turn_sense = self.b2;
    s32& homing_rate = self.d0;
};

struct HomingMissileOrder {
    ActorType type = ACTOR_HOMING_MISSILE;  // or ACTOR_HOMING_TRAIL_BULLET
    Vec3 at = muzzle();
    int heading;
    int speed;
    s32 homing_rate = HomingMissile{spawn}.homing_rate;
    Body body = enemy_body({6, 6, 4}, 150, 120);
};
void spawn_homing_missile(const HomingMissileOrder& order);

enum GuidedLook : u16 { GUIDED_SIGHT, GUIDED_PLAIN, GUIDED_GLOWING };

// Thrown out along one heading, it stops, takes aim, and boosts straight at where the player was.
struct GuidedMissileOrder {
    Vec3 at = muzzle();
    int nose;
    int launch_heading = nose;
    int speed = 12;  // also the updates that it coasts
    GuidedLook look = GUIDED_PLAIN;
    Body body = enemy_body({6, 6, 6}, 150, 120);
};
void spawn_guided_missile(const GuidedMissileOrder& order);
// That one and its mirror image from the same point, with the launch's sound and one flash.
void launch_guided_pair(GuidedMissileOrder order);

// Spawns the template once more, half-way between where it was put and the current actor, to close the gap
// in a fast missile's trail.
void spawn_again_halfway();
