// The raider's update, its smoke, and the death in which it shakes itself apart.
#include "bosses/fortress/raider.h"

#include "bosses/behaviours.h"
#include "bosses/damage_smoke.h"
#include "bosses/wreckage.h"
#include "core/audio/sound.h"
#include "core/data/random.h"
#include "core/input/force_feedback.h"
#include "render/models.h"
#include "stage/boss_entries.h"

namespace {

using enum Raider::State;

// Runs the boss from spawn to death. Each update takes the hits first and then either fights or
// dies. Fighting lets out smoke when the raider is weak and passes control to the flight or attack
// code by state. Dying runs on a clock of its own, which shares the roll's register, so the roll
// is saved in last_roll while the raider still lives. The state stays as it was at the kill, and
// the smoke goes on using it to find the engines.
constexpr int FLAME_LENGTH = 19;

// One engine smokes from 5000 hit points down, and the other joins it at 2500.
struct Engines {
    Vec3 first, second;
};

// Keeps `first` on the same side of the craft in every pose. Nose down it is at 16 to the right;
// after the turn of the swoop it is at -16. In all other states it is found a quarter turn from
// the nose.
Engines engines_of(Raider raider) {
    const bool swooping = raider.state == SWOOPING;
    if (swooping && raider.swoop_stage >= Raider::SWOOP_DIVING) return {muzzle(-16), muzzle(16)};
    if (is_one_of(raider.state, {ENTERING, CRUISING, PAUSING, MISSILE_PAIRS, RISING_FOR_SALVO}) ||
        (swooping && raider.swoop_stage == Raider::SWOOP_RISING)) {
        return {muzzle(16), muzzle(-16)};
    }
    return {muzzle() + step_off_nose(raider, -90, 16), muzzle() + step_off_nose(raider, 90, 16)};
}

void trail_smoke(Raider raider) {
    const auto [first, second] = engines_of(raider);
    cur.hp < 2500 ? smoke_from({first, second}) : smoke_from({first});
}

void pause(Raider raider) {
    bob_at(PLAYER_PLANE);
    if (++raider.clock > raider.duration) raider.state = CRUISING;
    draw_raider(raider);
}

void fight(Raider raider) {
    // Comes before the move, so the smoke starts from where the last update left the raider.
    if (cur.hp < 5000) trail_smoke(raider);
    switch (raider.state) {
        case ENTERING: return enter(raider);
        case CRUISING: return cruise(raider);
        case PAUSING: return pause(raider);
        case SWOOPING: return swoop(raider);
        default: return attack(raider);
    }
}

// Ever harder, with a jolt on every fourth update.
void shake(Raider raider, int clock) {
    const bool jolt = clock % 4 == 0;
    if (jolt) {
        play_sound(SOUND_SLOT_EXP3, -200);
        rumble();
    }
    // The shake grows with the clock: on 36, a jolt, the range is 12 and angles stray by up to 6
    // either way; on 39 it is 7, from -3 to +4.
    const int range = clock / (jolt ? 3 : 5);
    const auto shaken = [range](int angle) { return angle + random_below(range + 1) - range / 2; };
    Rotation rotation;
    // Separate assignments fix the order of the random draws: roll, yaw, pitch. The stored angles
    // are not changed, so the shaking does not add up.
    rotation.z = shaken(raider.last_roll);
    rotation.y = shaken(raider.yaw);
    rotation.x = shaken(raider.pitch);
    draw_plated_model(MODEL_DEATH, rotation, Raider::SCALE);
}

// Unlike the smoke of the fight, this leaves the puffs' registers in the template, and the fireballs and
// debris of the update take the glow's orb.
void billow(Raider raider, int hull_puffs) {
    constexpr int HULL_REACH = 12;
    const auto [first, second] = engines_of(raider);
    for (int i = 0; i < hull_puffs; ++i) spawn_wound_smoke(muzzle(), HULL_REACH);
    for (const Vec3 engine : {first, second}) spawn_wound_smoke(engine);
    for (int i = 0; i < hull_puffs; ++i) spawn_wound_glow(muzzle(), HULL_REACH);
    for (const Vec3 engine : {first, second}) spawn_wound_glow(engine);
}

void die(Raider raider, bool just_killed) {
    const int clock = ++Death{cur}.clock;
    if (clock == 1) spawn_end_ring({.radius = 120, .style = RING_PLAIN});
    // shake() is what draws the raider here, so it is gone from count 40 on, while the debris goes
    // on bursting. The hull's puffs grow from 1 to 14.
    if (clock < 40) {
        shake(raider, clock);
        billow(raider, just_killed ? 0 : clock / 3 + 1);
    }
    if (just_killed) {
        play_sound(SOUND_SLOT_EXP3, 500);
        throw_boss_debris(FLAME_LENGTH);
    }
    if (is_within(clock, 20, 90)) boss_debris_burst(FLAME_LENGTH);
    if (clock == 90) {
        last_blast();
        spawn_end_ring({.radius = 400, .style = RING_RIMMED});
    }
    if (clock > 180) end_boss_fight();
}

}  // namespace

void spawn_stage6_boss() {
    prepare_actor(ACTOR_STAGE6_BOSS, Raider::ENTRY, enemy_body({10, 10, 10}, 150, 32000));
    // The same preparation that ends a swoop, here applied to the template before it is spawned.
    prepare_entry({spawn});
    spawn_root_actor();
}

void update_stage6_boss() {
    const Raider raider{cur};
    // Has to come before take_hits, after which the death clock may own the roll's register.
    if (!cur.dying()) raider.last_roll = raider.roll;
    time_out_at(140);
    const Fate fate = take_hits(20000);
    fate == Fate::ALIVE ? fight(raider) : die(raider, fate == Fate::KILLED);
}
