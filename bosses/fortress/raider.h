// The raider, boss of the fortress: a polygon craft that swings round bodily to bring its guns to bear.
#pragma once

#include "bosses/boss.h"
#include "render/geometry.h"
#include "render/sprite_ids.h"

struct Raider {
    enum State : u8 {
        ENTERING,
        CRUISING,
        PAUSING,  // nothing leads here at present
        TURNING,
        GUN_BURST,
        RISING_FOR_FANS,
        MISSILE_PAIRS,
        LINING_UP_GUN,
        SHOT_FANS,
        AIMING = 10,
        RISING_FOR_SALVO,
        MISSILE_SALVO,
        SWOOPING = 16,
    };
    enum SwoopStage : u16 { SWOOP_RISING, SWOOP_TURNING, SWOOP_DIVING, SWOOP_THROWING, SWOOP_LEAVING };

    // Degrees. Its nose is down the screen at this yaw while it is rolled for turning, or at twice this
    // when it is not.
    static constexpr int YAW_AHEAD = 90;
    static constexpr int PITCH_LEVEL = 270;
    static constexpr s32 SCALE = 240;
    static constexpr Vec3 ENTRY = {0, -480, focal_length + 240};
    static constexpr s32 HIGH_Y = -70;  // where it goes for most attacks

    Actor& self;
    u8& state = self.b0;
    u8& turn_sense = self.b2;
    u8& state_after_turn = self.b3;
    u8& clock = self.b6;
    u8& duration = self.b7;
    u16& pitch = self.w0;
    u16& yaw = self.w1;
    u16& roll = self.w2;
    u16& target_yaw = self.w3;
    u16& step = self.w3;       // of a curve, or of a swoop's stage
    s32& last_roll = self.d2;  // the death clock takes the roll's register

    // Cruising.
    u8& passed_target = self.b6;
    s32& target_x = self.e0;
    s32& speed_x = self.e2;

    // The gun burst.
    u16& player_was_ahead = self.w4;
    u16& burst_y = self.w5;  // biased

    // The swoop.
    u16& swoop_stage = self.w6;
    s32& swoop_x = self.d0;  // biased
    s32& swoop_z = self.d1;  // biased
};

// Turning.
int yaw_toward_player();
// At most `degrees`, the shorter way round. Returns whether it is there.
bool turn_yaw(Raider raider, int target, int degrees);
u8 facing_heading(Raider raider);
// A step of `length`, so many degrees clockwise of the nose.
Vec3 step_off_nose(Raider raider, int degrees, int length);
void turn_then(Raider raider, int target_yaw, Raider::State next, int duration = 0);

// Flying.
void prepare_entry(Raider raider);
void enter(Raider raider);
void cruise(Raider raider);
void swoop(Raider raider);
void bob_at(s32 z);

// One update of whichever attack it is in or getting ready for.
void attack(Raider raider);
void throw_raider_pod();

// The raider and its pods wear the same plating.
void draw_plated_model(int slot, Rotation rotation, s32 scale, SpriteId launchers = SPRITE_LAUNCHER);
void draw_raider(Raider raider, SpriteId launchers = SPRITE_LAUNCHER);
// These two pose it first: rolled so that its yaw turns it in the screen's plane, and banking with its speed;
// or facing down the screen, and nodding by how far it has just risen.
void draw_banking(Raider raider, SpriteId launchers = SPRITE_LAUNCHER);
void draw_nodding(Raider raider, s32 rise, SpriteId launchers = SPRITE_LAUNCHER);
