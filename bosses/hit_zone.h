// Hit zones: invisible parts that make a large boss solid, and that can be shot off it.
#pragma once

#include "core/actors/actors.h"

// Each is a bit of ZoneOwner::zone_bits.
enum Zone : u8 { ZONE_RIGHT_CANNON = 0, ZONE_LEFT_CANNON = 1, ZONE_MISSILE_BAY = 4 };

struct ZoneOwner {
    static constexpr u8 SHEDDING = 0x80;

    Actor& self;
    u8& zone_bits = self.b5;  // set for each zone that is lost

    bool has(Zone zone) const { return (zone_bits & 1 << zone) == 0; }
    void lose(int zone) { zone_bits |= 1 << zone; }

    // While it sheds its cannons their zones remove themselves, without counting as lost.
    bool sheds_cannons() const { return (zone_bits & SHEDDING) != 0; }
    void start_shedding_cannons() { zone_bits |= SHEDDING; }
    void stop_shedding_cannons() { zone_bits &= ~SHEDDING; }
};

struct ZoneOrder {
    Zone zone = ZONE_RIGHT_CANNON;
    Vec3 offset;
    Vec3 half = {10, 10, 5};
    int hp;
};
void spawn_hit_zone(const ZoneOrder& order);
