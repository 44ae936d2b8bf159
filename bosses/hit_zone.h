// Hit zones: invisible parts that make a large boss solid, and that can be shot off it.
#pragma once

#include "core/actors/actors.h"

// Each is a bit of ZoneOwner::zone_bits.
enum Zone : u8 { ZONE_RIGHT_CANNON = 0, ZONE_LEFT_CANNON = 1, ZONE_MISSILE_BAY = 4 };

struct ZoneOwner {
    // Every bit at once: the owner is changing its form, and its cannon zones go.
    static constexpr u8 CHANGING_FORM = 0xFF;

    Actor& self;
    u8& zone_bits = self.b5;  // set for each zone that is lost
    u8& kept_bits = self.b4;  // what zone_bits held before the change of form

    bool has(Zone zone) const { return (zone_bits & 1 << zone) == 0; }
    // While the owner changes its form, this changes nothing.
    void lose(int zone) { zone_bits |= 1 << zone; }

    bool changes_form() const { return zone_bits == CHANGING_FORM; }
    void begin_change_of_form() { kept_bits = zone_bits, zone_bits = CHANGING_FORM; }
    void end_change_of_form() { zone_bits = kept_bits; }
    // A zone that lives through the change and is shot off during it stays lost afterwards.
    void lose_during_change(int zone) { kept_bits |= 1 << zone; }
};

struct ZoneOrder {
    Zone zone = ZONE_RIGHT_CANNON;
    Vec3 offset;
    Vec3 half = {10, 10, 5};
    int hp;
};
void spawn_hit_zone(const ZoneOrder& order);
