// Hit zones: invisible parts that make a large boss solid, and that can be shot off it.
#pragma once

#include "core/actors/actors.h"

// Each is a bit of ZoneOwner::lost_zones.
enum Zone : u8 { ZONE_RIGHT_CANNON = 0, ZONE_LEFT_CANNON = 1, ZONE_MISSILE_BAY = 4 };

struct ZoneOwner {
    static constexpr u8 SHEDDING_CANNONS = 255;  // in place of the bits: the cannons' zones remove themselves

    Actor& self;
    u8& lost_zones = self.b5;

    bool has(Zone zone) const { return (lost_zones & 1 << zone) == 0; }
};

struct ZoneOrder {
    Zone zone = ZONE_RIGHT_CANNON;
    Vec3 offset;
    Vec3 half = {10, 10, 5};
    int hp;
};
void spawn_hit_zone(const ZoneOrder& order);
