// Parts and minions, which last only as long as the boss that spawned them.
#pragma once

#include "core/actors/actors.h"

// Where an attached part sits on its boss.
struct Mount {
    static constexpr Vec3 BIAS = {10000, 10000, 10000};

    Actor& self;
    s32& x = self.d0;
    s32& y = self.d1;
    s32& z = self.d2;

    Vec3 offset() const { return Vec3{x, y, z} - BIAS; }
    void set_offset(Vec3 offset) { x = offset.x + BIAS.x, y = offset.y + BIAS.y, z = offset.z + BIAS.z; }
};

inline void ride_on(const Actor& boss) { cur.set_position(boss.position() + Mount{cur}.offset()); }

// The current actor's boss while that is fighting. Otherwise null, and the actor is removed: blown apart
// if the boss is dying, without a trace if it has gone.
Actor* boss_or_perish();
