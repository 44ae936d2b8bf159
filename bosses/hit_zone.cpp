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
    s32& bursts = self.d6;
};

// With its boss gone, or as a cannon while the boss changes form.
bool is_discarded(HitZone zone, Actor* boss) {
    return !boss || (ZoneOwner{*boss}.changes_form() && zone.number != ZONE_MISSILE_BAY);
}

// Even a zone that is being discarded bursts. Its loss then falls into the owner's all-set bits, so that a
// cannon shot off as the boss changes form comes back in the new one.
void be_shot_off(HitZone zone, Actor* boss, bool discarded) {
    if (zone.bursts++ != 0) return;
    part_burst();
    if (!boss) return;
    ZoneOwner owner{*boss};
    owner.lose(zone.number);
    if (owner.changes_form() && !discarded) owner.lose_during_change(zone.number);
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
    const bool discarded = is_discarded(zone, boss);
    if (discarded) remove_self();
    if (fate == Fate::KILLED) return be_shot_off(zone, boss, discarded);
    if (discarded) return;

    if (fate == Fate::DYING) {
        ride_on(*boss);
        smoulder();
    } else if (boss_or_perish()) {
        ride_on(*boss);
    }
}
