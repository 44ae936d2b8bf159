// What every order for a shot or a craft has in common.
//
// A spawner writes what its order holds and resets nothing. A field that defaults to the spawn template
// keeps, when left out, whatever an earlier spawn of this update put there.
#pragma once

#include "core/actors/collision.h"
#include "core/data/random.h"

// What something is in a collision.
struct Body {
    Vec3 half;
    u16 collision_class;
    int power;
    int hp;
};

// Hurts the player and cannot be shot.
constexpr Body bullet_body(Vec3 half, int power) { return {half, CLASS_ENEMY_BULLET, power, 0}; }
// Hurts the player and can be shot down.
constexpr Body enemy_body(Vec3 half, int power, int hp) { return {half, CLASS_ENEMY, power, hp}; }

// Just in front of the current actor, so that what leaves there is drawn over it.
inline Vec3 muzzle(s32 right = 0, s32 down = 0) { return cur.position() + Vec3{right, down, -1}; }

// Fills in the template, without spawning it.
inline void prepare_actor(ActorType type, Vec3 at, const Body& body) {
    spawn.type = type;
    spawn.set_position(at);
    spawn.set_half_sizes(body.half);
    spawn.collision_class = body.collision_class;
    spawn.power = body.power;
    spawn.hp = body.hp;
}

// One draw: the transparency of a bolt or a flame, 0..15.
inline int random_flicker() { return next_random() / 2184; }

// The current actor's own, for what it leaves behind.
inline Body own_body() { return {cur.half_sizes(), cur.collision_class, cur.power, cur.hp}; }
