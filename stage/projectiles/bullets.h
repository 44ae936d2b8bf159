// Enemy bullets that fly straight: their registers, and how to fire them.
#pragma once

#include "stage/projectiles/body.h"

enum BulletLook : u8 {
    // ACTOR_ROUND_BULLET; any other value shows a plain sprite.
    LOOK_PELLET = 0,
    LOOK_ORB = 2,
    // ACTOR_SPIN_BULLET; likewise.
    LOOK_HALOED_BOLT = 0,
    LOOK_GLOWING_BOLT = 128,
    LOOK_PLAIN_BOLT = 255,
};

struct Bullet {
    static constexpr u8 HALF_STEPS = 255;
    static constexpr s32 QUARTER_SPEED = 65535;

    Actor& self;
    u8& heading = self.b0;
    u8& speed = self.b1;
    u8& look = self.b2;
    u8& size = self.b3;
    u8& stepping = self.b6;  // HALF_STEPS for one that runs on every tick
    s32& gearing = self.d0;  // QUARTER_SPEED, or else the speed is in whole units
};

struct BulletOrder {
    ActorType type = ACTOR_ROUND_BULLET;  // or ACTOR_SPIN_BULLET, ACTOR_ACCEL_BULLET
    Vec3 at = muzzle();
    int heading;
    int speed;
    // Either of these, when false, leaves the template as it is.
    bool quarter_speed = false;
    bool every_tick = false;  // as fast, but smoother
    int look = Bullet{spawn}.look;
    int size = 100;
    Body body;
};
void spawn_bullet(const BulletOrder& order);

constexpr Body PELLET_BODY = bullet_body({2, 2, 2}, 60);

// A smooth orb of the sort that gunships and bosses spray. Its flash is left to the caller.
struct OrbOrder {
    Vec3 at = muzzle();
    int heading;
    int speed;  // in quarter units
    int size;
    int power;
};
void spawn_orb(const OrbOrder& order);
// The flash that goes with orbs: in front of them, and at the ordinary pace.
void spawn_orb_flash();

// At the player, each with its muzzle flash.
void fire_aimed_bullet();
void fire_aimed_bullet_large();
void fire_depth_timed_shot();
