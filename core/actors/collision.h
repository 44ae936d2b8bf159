// Who touches whom, and finding actors by place.
#pragma once

#include "core/actors/actors.h"

enum CollisionBit : u16 {
    COLLIDE_PLAYER_ATTACK = 0x002,  // hurts targets, and scores for it
    COLLIDE_HURT_BY_BODY = 0x004,
    COLLIDE_ENEMY_BODY = 0x010,
    COLLIDE_TARGET = 0x020,     // can be shot and locked on to
    COLLIDE_SHOOTABLE = 0x040,  // can be shot only
    COLLIDE_ZONE = 0x080,       // looks for bodies and targets itself
    COLLIDE_ZONE_HURT = 0x100,  // the same, and is hit by what it finds
    COLLIDE_HURT_BY_BULLET = 0x200,
    COLLIDE_ENEMY_BULLET = 0x400,
};

constexpr u16 CLASS_NONE = 0;
constexpr u16 CLASS_BLAST = COLLIDE_PLAYER_ATTACK;
constexpr u16 CLASS_PLAYER_SHOT = COLLIDE_PLAYER_ATTACK | COLLIDE_HURT_BY_BODY;
constexpr u16 CLASS_PLAYER = CLASS_PLAYER_SHOT | COLLIDE_HURT_BY_BULLET;
constexpr u16 CLASS_ENEMY = COLLIDE_ENEMY_BODY | COLLIDE_TARGET;
constexpr u16 CLASS_ENEMY_BULLET = COLLIDE_ENEMY_BULLET;

// In use and not dying.
inline bool can_collide(const Actor& actor) { return actor.has(ACTOR_FLAG_USED) && !actor.dying(); }

inline void mark_hit(Actor& victim, u16 attacker_slot) {
    victim.flags |= ACTOR_FLAG_HIT;
    victim.hit_by = attacker_slot;
}

// Marks every overlap. The marked actors learn of it in their next update.
void collide_actors();

// Actors whose class, under `mask`, equals `value`, and whose box comes within `reach` of `point`.
struct ActorQuery {
    u16 value = COLLIDE_TARGET;
    u16 mask = value;
    Vec3 point;
    Vec3 reach;
};

// The first such target taken fewer than `limit` times this tick, which it now takes; or NO_SLOT.
u16 find_lock_on_target(int limit, const ActorQuery& query);
// The first such actor, or NO_SLOT. The box's upper faces do not count.
u16 find_actor_in_box(const ActorQuery& query);
