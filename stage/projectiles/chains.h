// Beams and crawling flames: chains of links that stand still, each placing the next one step ahead.
#pragma once

#include "stage/projectiles/body.h"

// How an ACTOR_CHAIN_BULLET picks the next link's heading, beyond a slight wobble.
enum ChainMode : u16 {
    CHAIN_FREE,
    CHAIN_WANDERING,  // now and then turns at random, then toward its target
    CHAIN_SHORT,      // the same, and ends after 18 links
    CHAIN_LIGHTNING,  // two links toward its target, one at random
};

// The looks of an ACTOR_STRAIGHT_CHAIN_BULLET; any other value shows the plain upright link.
enum BeamLook : u8 { BEAM_SOLID, BEAM_TRANSLUCENT, BEAM_UPRIGHT, BEAM_HALO };

struct ChainLink {
    Actor& self;
    u8& heading = self.b0;
    u8& length = self.b1;  // half units
    u8& age = self.b2;
    u8& breeding_age = self.b4;
    u8& final_age = self.b5;

    // Curving chains.
    u8& generation = self.b6;
    u16& target_x = self.w0;  // biased
    u16& target_y = self.w1;  // biased
    u16& mode = self.w6;
    u16& haloed = self.w7;

    // Straight ones.
    u8& beam_look = self.b6;
};

constexpr Body HARMLESS_CHAIN = {{8, 8, 6}, CLASS_NONE, 1, 0};

struct ChainOrder {
    ActorType type = ACTOR_CHAIN_BULLET;  // or ACTOR_STRAIGHT_CHAIN_BULLET
    Vec3 at = muzzle();
    int heading;
    int length = 18;
    int breeding_age = 0;
    int final_age = 1;
    int mode = ChainLink{spawn}.mode;
    Vec2 target = {unbiased(ChainLink{spawn}.target_x), unbiased(ChainLink{spawn}.target_y)};
    Body body;
};
void spawn_chain(const ChainOrder& order);
// One more like the current link.
void spawn_next_link(ChainLink link, Vec3 at, int heading);
