// The second half of the fight in orbit: the bare core darts about, and fires whenever it comes to rest.
#include <array>

#include "bosses/orbit/core.h"
#include "bosses/shots/bolt.h"
#include "bosses/shots/fan.h"
#include "core/data/random.h"
#include "core/data/run_state.h"
#include "core/data/scene.h"
#include "stage/effects/effects.h"
#include "stage/enemies/enemies.h"
#include "stage/motion.h"
#include "stage/projectiles/missiles.h"

namespace {

using enum OrbitCore::State;

// Drives the bare core through darts and attacks. dart runs in every update and slows to a stop,
// where choose_attack may fire at once or switch state. The attack states stay in place, count
// beat on every second update and go back to DARTING. Smaller y is higher, so an attack begins
// only above its line; otherwise the core darts on.
void begin_if_above(OrbitCore core, s32 y, OrbitCore::State attack) {
    if (cur.y >= y) return;
    core.state = attack;
    core.beat = 0;
}

void choose_attack(OrbitCore core) {
    switch (random_below(7)) {
        case 0:
        case 1: return begin_if_above(core, 0, WAVING_BOLTS);
        case 2:
        case 3: return begin_if_above(core, 40, FIRING_SEEKER);
        case 4: return begin_if_above(core, 0, LAUNCHING_DOGFIGHTERS);
        default: return fire_pellet_ring(muzzle(), 27, PELLET_BODY);
    }
}

void dart(OrbitCore core) {
    const Vec3 next = cur.position() + step_along(core.heading, core.speed);
    // stay_away brings the core in from y = -160, outside this box, so the fence must be down for
    // the first dart.
    if (!core.fenced || (is_within(next.x, -120, 119) && is_within(next.y, -120, 40))) {
        cur.set_position(next);
    } else {
        core.heading = opposite(core.heading);
        // With 1 the core stops at the next odd update. A 0 would wrap to 255 in the decrement
        // below.
        core.speed = 1;
    }
    if (odd_update()) --core.speed;
    if (core.speed != 0) return;

    core.fenced = true;
    // Rolled before the attack is chosen, because DARTING resumes with this speed once the attack
    // ends. A speed of 8 lasts 16 updates.
    core.speed = 8 + random_below(7);
    core.heading = roll_heading_near(core.heading);
    if (difficulty_roll(8600)) choose_attack(core);
}

void wave_bolts(OrbitCore core) {
    constexpr std::array WAVE = {0, 2, 4, 6, 8, 6, 4, 2, 0, -2, -4, -6, -8, -6, -4, -2};
    fire_bolt({.heading = HEADING_DOWN + WAVE[core.beat], .speed = 28});
    spawn_muzzle_flash();
    // Sixteen beats take 32 updates. Leaving at 16 keeps beat inside the array.
    if (++core.beat == WAVE.size()) core.state = DARTING;
}

void fire_seeker() {
    spawn_homing_missile({.type = ACTOR_HOMING_TRAIL_BULLET,
                          .heading = HEADING_UP,
                          .speed = 2,
                          .body = bullet_body({6, 6, 6}, 1)});
    spawn_muzzle_flash({.glow = GLOW_RED});
}

void launch_dogfighters() {
    prepare_actor(ACTOR_DOGFIGHTER, muzzle(), enemy_body({6, 6, 6}, 50, 350));
    Dogfighter fighter{spawn};
    fighter.run_speed = 8 + random_below(15);
    for (const Flank flank : {RIGHT, LEFT}) {
        // spawn is prepared once and used for both, so the pair shares one run_speed of 8 to 22
        // and differs only in heading.
        fighter.heading = HEADING_DOWN - 8 * flank;
        spawn_actor();
    }
    spawn_muzzle_flash();
}

void pause_and(OrbitCore core, void (*fire)()) {
    if (++core.beat == 8) fire();
    if (core.beat == 12) core.state = DARTING;
}

}  // namespace

void fight_bare(OrbitCore core) {
    if (core.state == DARTING) return dart(core);
    if (odd_update()) return;
    switch (core.state) {
        case WAVING_BOLTS: return wave_bolts(core);
        case FIRING_SEEKER: return pause_and(core, fire_seeker);
        case LAUNCHING_DOGFIGHTERS: return pause_and(core, launch_dogfighters);
    }
}
