// The mid-boss of the fortress: sheds its two arms, then works through a fixed round of places and attacks.
#pragma once

#include "bosses/boss.h"
#include "stage/motion.h"

enum Arm : u8 { ARM_RIGHT, ARM_LEFT };  // its own: it faces the player

struct Midboss {
    enum State : u8 {
        ARMING,
        RISING,
        DROPPING_IN,
        MISSILES,
        GUN_STREAMS,
        GOING_LEFT,
        GOING_TO_MIDDLE,
        GOING_RIGHT,
        GOING_TO_LAUNCH,
        TRAIL_MISSILES,
        GOING_HOME = 24,
        LEAVING,
    };
    static constexpr u8 AIM_AFRESH = 255;

    Actor& self;
    u8& state = self.b0;
    u8& heading = self.b1;
    u8& right_gun_heading = self.b2;
    u8& arms_released = self.b3;  // a bit for each
    u8& left_gun_heading = self.b4;
    u8& sweep_step = self.b5;  // or AIM_AFRESH
    u16& clock = self.w0;      // and its speed as it rises
    u16& drop_speed = self.w1;
    u16& round_step = self.w3;
    u16& death_clock = self.w6;
    s32& age = self.d5;

    void begin(State next) { state = next, clock = 0; }
    void release(Arm arm) { arms_released |= 1 << arm; }
    bool holds(int arm) const { return (arms_released & 1 << arm) == 0; }
    // The streams will sweep from straight down, or from just either side of it.
    void lower_guns(int splay = 0) {
        right_gun_heading = HEADING_DOWN + splay;
        left_gun_heading = HEADING_DOWN - splay;
        sweep_step = 0;
    }
};

void spawn_midboss_arms();

void fire_missile_salvos(Midboss boss);
void fire_gun_streams(Midboss boss);
void fire_trail_missiles(Midboss boss);
