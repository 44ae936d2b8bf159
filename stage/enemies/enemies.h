// The registers of the craft that scripts and bosses send in.
#pragma once

#include "core/actors/actors.h"

struct Dart {
    Actor& self;
    u8& state = self.b0;
    u8& heading = self.b1;
    u8& speed = self.b2;  // fifths of a unit
};

enum Side : u8 { SIDE_LEFT, SIDE_RIGHT };

struct DropGunship {
    Actor& self;
    u8& state = self.b0;
    u8& drop_left = self.b1;  // updates
    u8& heading = self.b1;    // once it has dropped
    u8& exit_side = self.b3;
    u16& speed = self.w0;  // 400ths of a unit
};

// The charger, the missile charger, the kamikaze fighter and the strafing gunship. They come out of the depth
// on their Steering words.
struct Dasher {
    Actor& self;
    u8& state = self.b0;
    u8& heading = self.b1;
    u8& recoil = self.b2;
    u8& speed = self.b2;  // biased
};

enum DropAttack : u8 { DROP_HOMING_MISSILES, DROP_GUIDED_MISSILES, DROP_SPREAD };

struct DropAttacker {
    Actor& self;
    u8& state = self.b0;
    u8& stop_height = self.b1;  // biased
    u8& clock = self.b2;
    u8& attack = self.b3;
};

struct Dogfighter {
    Actor& self;
    u8& heading = self.b0;
    u8& speed = self.b1;      // thirds of a unit
    u8& run_speed = self.b2;  // at which it turns to attack
    u8& state = self.b3;
    u8& turn_sense = self.b4;
    u8& break_heading = self.b5;
    s32& age = self.d0;
};

struct BurstGunship {
    Actor& self;
    u8& state = self.b0;
    u8& heading = self.b1;
    u8& sweeps = self.b2;  // or else it tracks the player
    u8& clock = self.b4;
};

struct Interceptor {
    enum State : u8 { ENTERING, SHOOTING, FLYING };
    enum FireMode : u16 { ON_EVERY_PASS, ON_EVERY_OTHER_PASS };

    Actor& self;
    u8& heading = self.b0;
    u8& speed = self.b1;  // sixths of a unit
    u8& turn_sense = self.b2;
    u8& attack_heading = self.b4;
    u8& cool_down = self.b5;
    u8& state = self.b6;
    u16& fire_mode = self.w0;
    s32& passes = self.d1;
};

// Puts an interceptor on the circle around the field, to fly at its centre along `heading`.
void start_interceptor_run(Interceptor interceptor, int heading);

// The rising launcher and the missile pod.
struct Carrier {
    enum State : u8 { FALLING, LAUNCHED };
    static constexpr u8 POD_FALL_SPEED = biased_byte(60);

    Actor& self;
    u8& heading = self.b0;
    u8& speed = self.b1;  // biased; in 0.15 units
    u8& state = self.b6;
};

struct StrikeMarker {
    enum State : u8 { LOCKING, STRIKING };

    Actor& self;
    u8& spare = self.b0;  // cleared when it is called; nothing reads it
    u8& clock = self.b1;
    u8& state = self.b6;
    s32& lock_level = self.d2;
};

// The drifting and the spinning object.
struct Debris {
    Actor& self;
    u8& frozen = self.b0;
    u8& speed = self.b1;  // half units
    u8& heading = self.b2;
    u8& picture = self.b3;     // a sprite, or the spinning one's frame
    u16& kind_code = self.w7;  // the script gives each kind of chunk its own; nothing reads it
};

struct SpiralGunship {
    enum Pattern : u8 { TIGHT_ANTICLOCKWISE, TIGHT_CLOCKWISE, WIDE_ANTICLOCKWISE, WIDE_CLOCKWISE };

    Actor& self;
    u8& frozen = self.b0;
    u8& heading = self.b1;
    u8& pattern = self.b3;
    u16& speed = self.w0;  // thousandths of a unit
    u16& age = self.w2;
};

struct BezierFlyer {
    enum Curve : u8 { FROM_LEFT, FROM_RIGHT };

    Actor& self;
    u8& curve = self.b0;
    u16& step = self.w2;
};

// Its byte registers, position, box, power and hit points are handed on to every member.
struct Squadron {
    Actor& self;
    u16& gone = self.w0;  // a bit for each member, like shot_down and released
    u16& shot_down = self.w1;
    u16& next_member = self.w2;
    u16& state = self.w3;
    u16& clock = self.w4;
    u16& released = self.w5;
    u16& member_type = self.w6;
    u16& member_count = self.w7;
};
