// The first half of the fight in orbit: the core hovers, and gives orders to its armour's guns.
#include "bosses/orbit/core.h"
#include "core/data/random.h"
#include "core/data/run_state.h"
#include "core/data/scene.h"
#include "render/camera.h"
#include "stage/motion.h"

namespace {

using enum OrbitCore::State;

// Flies the core while it wears its armour, and leaves orders in gun_order and gun_heading for the
// armour to read in its own update. From HOVERING a roll picks a sequence, the sequence counts
// clock up, and hover_after returns the core to HOVERING. Aim is taken from ARMOUR_DROP below the
// core, where the armour hangs.
u8 aim_from_armour() { return aim_from(offset_by(0, OrbitCore::ARMOUR_DROP)); }

void choose_order(OrbitCore core) {
    const int choice = random_below(5);
    if (choice == 4) {
        // This one stands while the core hovers on, until another order replaces it.
        core.gun_order = GUNS_BOLT;
        core.gun_heading = aim_from_armour();
    } else if (cur.y <= -120) {
        return;
    } else if (choice == 3) {
        core.state = ORDERING_BOLT_SWEEP;
        core.gun_heading = random_heading();
    } else if (choice == 2) {
        core.state = ORDERING_BEAM_SWEEP;
        // The sweep starts facing away from the player, so it comes round to the aim taken here
        // about halfway.
        core.gun_heading = opposite(aim_from_armour());
    } else {
        core.state = ORDERING_MISSILES;
    }
}

void hover(OrbitCore core) {
    steer_velocity_words({6, 6, 4}, 2, PLAYER_PLANE);
    if (core.hover_time == 0) {
        const s32 x = random_below(200) - 100;
        const s32 y = -52 - random_below(72);
        Steering{cur}.set_target({x, y});
        core.hover_time = 20 + random_below(30);
    } else {
        --core.hover_time;
    }
    // suit_up starts hover_time at 100, so no order comes in the first 40 updates. Later waits are
    // 20 to 49 and pass this test.
    if (difficulty_roll(1430) && core.hover_time < 60) choose_order(core);
}

void hover_after(OrbitCore core, int duration) {
    if (++core.clock != duration) return;
    Steering{cur}.set_speed({});
    core.clock = 0;
    core.gun_order = GUNS_HOLD;
    core.state = HOVERING;
}

void order_missiles(OrbitCore core) {
    // Each missile order is withdrawn one clock later, or the armour would fire a pair in every
    // update.
    if (core.clock == 16) core.gun_order = GUNS_INNER_MISSILES;
    if (core.clock == 24) core.gun_order = GUNS_OUTER_MISSILES;
    if (is_one_of(core.clock, {17, 25})) core.gun_order = GUNS_HOLD;
    hover_after(core, 40);
}

// Once round the compass.
void order_sweep(OrbitCore core, GunOrder order) {
    core.gun_order = order;
    core.gun_heading = wrap_heading(core.gun_heading + 1);
    hover_after(core, HEADING_COUNT);
}

}  // namespace

void fight_in_armour(OrbitCore core) {
    const Actor* armour = find_actor(core.armour_slot, core.armour_serial);
    if (!armour || armour->dying()) {
        core.clock = 0;
        // This byte also holds hover_time, so it must be set as the state changes. FLEEING has no
        // case below, so the flight begins with the next update.
        core.flee_speed = biased_byte(4);
        core.state = FLEEING;
    }
    switch (core.state) {
        case HOVERING: return hover(core);
        case ORDERING_MISSILES: return order_missiles(core);
        case ORDERING_BEAM_SWEEP: return order_sweep(core, GUNS_BEAM);
        case ORDERING_BOLT_SWEEP: return order_sweep(core, odd_update() ? GUNS_BOLT : GUNS_HOLD);
    }
}
