// Hit zones: invisible parts that make a large boss solid, and that can be shot off it.
#include "bosses/hit_zone.h"

#include "bosses/behaviours.h"
#include "bosses/boss.h"
#include "bosses/parts.h"
#include "bosses/wreckage.h"
#include "core/data/random.h"
#include "stage/effects/effects.h"
#include "stage/motion.h"

namespace {

struct HitZone {
    Actor& self;
    u8& number = self.b7;
};

bool is_discarded(HitZone zone, Actor* boss) {
    return !boss || (ZoneOwner{*boss}.sheds_cannons() && zone.number != ZONE_MISSILE_BAY);
}

void be_shot_off(HitZone zone, Actor& boss) {
    part_burst();
    ZoneOwner{boss}.lose(zone.number);
}

void smoulder() {
    const int right = random_below(8) - 4;
    const int down = random_below(8) - 4;
    spawn_smoke({.at = muzzle(right, down), .heading = HEADING_DOWN, .speed = 9, .glow = GLOW_DARK_SMOKE});
}

}  // namespace

void spawn_hit_zone(const ZoneOrder& order) {
    prepare_actor(ACTOR_ATTACHED_HITZONE, spawn.position(), enemy_body(order.half, 200, order.hp));
    HitZone{spawn}.number = order.zone;
    Mount{spawn}.set_offset(order.offset);
    spawn_actor();
}

void update_attached_hitzone() {
    const HitZone zone{cur};
    const Fate fate = take_hits(4000);
    Actor* boss = find_parent();
    // Shot off just as it is discarded, it goes without a trace, and costs the boss nothing.
    if (is_discarded(zone, boss)) return remove_self();
    if (fate == Fate::KILLED) return be_shot_off(zone, *boss);

    if (fate == Fate::DYING) {
        ride_on(*boss);
        smoulder();
    } else if (boss_or_perish()) {
        ride_on(*boss);
    }
}
