// The boss in orbit: a small, quick core that first hides in a suit of armour and commands its guns.
#pragma once

#include "bosses/boss.h"

// What the core tells its armour to fire in this update.
enum GunOrder : u8 { GUNS_HOLD, GUNS_INNER_MISSILES, GUNS_OUTER_MISSILES, GUNS_BEAM, GUNS_BOLT };

struct OrbitCore {
    enum State : u8 {
        SUITING_UP,
        HOVERING,
        FLEEING,
        AWAY,
        DARTING,
        ORDERING_MISSILES,
        ORDERING_BEAM_SWEEP,
        ORDERING_BOLT_SWEEP,
        WAVING_BOLTS,
        FIRING_SEEKER,
        LAUNCHING_DOGFIGHTERS,
    };
    static constexpr s32 ARMOUR_DROP = 38;  // how far below the core the armour hangs

    Actor& self;
    u8& state = self.b0;

    // In its armour. It hovers on its Steering words.
    u8& clock = self.b1;
    u8& hover_time = self.b2;  // until it picks a new place
    u8& gun_heading = self.b6;
    u8& gun_order = self.b7;
    u16& armour_slot = self.w5;
    u16& armour_serial = self.w6;

    // In between.
    u8& flee_speed = self.b2;  // downward; biased
    u16& time_away = self.w0;

    // Bare.
    u8& heading = self.b1;
    u8& speed = self.b2;
    u8& beat = self.b3;    // of an attack: every other update
    u8& fenced = self.b4;  // once it has come on to the screen, it stays there
};

// One update of any state of each half of the fight.
void fight_in_armour(OrbitCore core);
void fight_bare(OrbitCore core);

void spawn_orbit_armour();
