// The player's ship: its registers, and the parts of its update.
#pragma once

#include "core/actors/actors.h"

enum ControlMode : u8 { MODE_FLY_IN, MODE_CONTROL, MODE_ROLL };

// The gun fires while its heat lies between these.
constexpr int HEAT_WARM = 16;
constexpr int HEAT_OVERHEATED = 176;

// Ticks that the second button has been held.
constexpr int HOLD_STOPS_FIRE = 30;
constexpr int HOLD_LOCKS_ON = 60;

constexpr int FULL_LOCK_LEVEL = 160;
constexpr u16 ROLL_IN_PLACE = 255;

struct PlayerShip {
    Actor& self;
    u16& armour = self.hp;
    u8& heat = self.b1;
    u8& shield = self.b2;  // updates for which nothing can touch it
    u8& missile_clock = self.b3;
    u8& death_clock = self.b3;  // starts from wherever the missiles left it
    u8& mode = self.b4;
    u8& hold = self.b6;
    u8& roll_frame = self.b7;
    u16& recoil = self.w2;
    s32& bank = self.d6;  // the third ship's: 0..8, 4 being level

    // The fly-in. The speeds are biased, in half units.
    u8& speed_limit = self.b6;  // twelfths
    u16& speed_x = self.w0;
    u16& speed_y = self.w1;
    u16& speed_z = self.w3;
    u16& fly_in_clock = self.w4;

    // The barrel roll.
    u8& roll_step = self.b5;
    u16& roll_heading = self.w5;
    u16& roll_speed = self.w6;
    u16& roll_directions = self.w7;  // held when it began

    // The lock-on.
    s32& target_slot = self.d0;
    s32& previous_target_slot = self.d1;
    s32& lock_level = self.d2;
    s32& target_serial = self.d3;
};

// Spawns it below the screen, and sets player_slot and player_serial.
void spawn_player_ship();

void fly_in(PlayerShip ship);
// One tick under the player's control: movement, weapons, gauges and the second button.
void control_player_ship();
// -1 left, 1 right, 0 for neither or both.
int lean_of_input();

void start_roll(PlayerShip ship);
void roll(PlayerShip ship);

void work_weapons(PlayerShip ship);

void track_target(PlayerShip ship);
void release_lock(PlayerShip ship);

void draw_gauges(PlayerShip ship);
