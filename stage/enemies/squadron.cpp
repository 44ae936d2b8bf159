// A squadron's unseen controller: releases its members one by one, and pays a bonus for all of them.
#include "core/actors/hits.h"
#include "stage/behaviours.h"
#include "stage/enemies/enemies.h"
#include "stage/projectiles/body.h"

namespace {

// It starts in NEW, which gives way to RELEASING at once; both release members.
enum State : u16 { NEW, RELEASING, ALL_OUT };

constexpr int RELEASE_INTERVAL = 7;

void hand_on_byte_registers() {
    for (const auto byte :
         {&Actor::b0, &Actor::b1, &Actor::b2, &Actor::b3, &Actor::b4, &Actor::b5, &Actor::b6, &Actor::b7}) {
        spawn.*byte = cur.*byte;
    }
}

void release_member(Squadron squadron) {
    const auto type = static_cast<ActorType>(squadron.member_type & 0xFF);
    prepare_actor(type, cur.position(), enemy_body(cur.half_sizes(), cur.power, cur.hp));
    hand_on_byte_registers();
    squadron.released |= enrol_in_group(squadron.next_member);
    spawn_actor();
    if (++squadron.next_member == squadron.member_count) squadron.state = ALL_OUT;
}

void wait_for_members(Squadron squadron) {
    if (squadron.gone != squadron.released) return;
    if (squadron.shot_down == squadron.released) pay_bonus(squadron.member_count * cur.group_bonus);
    remove_self();
}

}  // namespace

void update_squadron() {
    cur.collision_class = CLASS_NONE;
    const Squadron squadron{cur};
    if (squadron.state == NEW) squadron.state = RELEASING;
    if (squadron.state == ALL_OUT) return wait_for_members(squadron);
    if (++squadron.clock != RELEASE_INTERVAL) return;
    squadron.clock = 0;
    release_member(squadron);
}
