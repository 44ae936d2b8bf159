// The flight that the ocean's rocket drones and the fortress's pods share: tossed out sideways, they climb
// off the top of the screen, cross unseen to the player's depth, and dive.
#pragma once

#include "bosses/boss.h"

struct Rocket {
    enum State : u8 { TOSSED, CLIMBING, CROSSING, DIVING };

    Actor& self;
    u8& speed = self.b4;
    u8& state = self.b6;
    u8& heading = self.b7;
};

// Fills in the template, without spawning it.
void prepare_rocket(ActorType type, Vec3 at, Flank toward, int hp);

void tumble_out(Rocket rocket);
void climb_away(Rocket rocket);
// Comes `speed` units nearer. On arrival, which it reports, it takes one draw for a place above the screen
// within `half_width` of the middle; its heading and speed are then left to the caller.
bool cross_to_player(Rocket rocket, int speed, int half_width);
bool dived_out_of_sight();
