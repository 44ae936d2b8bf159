// The armour of the boss in orbit: rides on the core and fires as it is told, until it falls away burning.
#include "bosses/behaviours.h"
#include "bosses/orbit/core.h"
#include "bosses/orbit/wreck_rings.h"
#include "bosses/shots/bolt.h"
#include "bosses/wreckage.h"
#include "core/actors/hits.h"
#include "core/data/random.h"
#include "core/input/force_feedback.h"
#include "stage/effects/effects.h"
#include "stage/enemies/craft.h"
#include "stage/projectiles/chains.h"
#include "stage/projectiles/missiles.h"

namespace {

// Carries the boss's armour, fires its guns and brings it down. While alive it goes through serve,
// which reads its parent's bytes as an OrbitCore, so it must be spawned as the core's child. serve
// follows the core and obeys its gun_order, or lets the armour drop once the core is gone, dying
// or weak. Shot down or out of time, it goes through fall_as_wreck instead. Both ways down share
// fall and end in blow_up.
constexpr int LIFETIME = 2200;
constexpr int CORE_HP_TO_HOLD_ON = 12000;

struct Armour {
    Actor& self;
    u8& torn_off = self.b0;
    u8& fall_speed = self.b1;  // half units
    s32& age = self.d0;
};

void fire_missiles(Vec2 launcher, s32 half_depth) {
    for (const Flank flank : {LEFT, RIGHT}) {
        spawn_homing_missile({.at = muzzle(launcher.x * flank, launcher.y),
                              .heading = heading_on(flank, 8),
                              .speed = 15,
                              .body = enemy_body({6, 6, half_depth}, 150, 80)});
        spawn_muzzle_flash();
    }
    play_sound(SOUND_SLOT_SHOT1, -500);
}

void fire_beam(Vec3 from, int heading) {
    spawn_chain({.type = ACTOR_STRAIGHT_CHAIN_BULLET,
                 .at = from,
                 .heading = heading,
                 .body = enemy_body({8, 8, 5}, 80, 100)});
    spawn_muzzle_flash({.glow = GLOW_PALE});
    play_sound(SOUND_SLOT_SHOT1, -1500);
}

void ride(OrbitCore core) {
    cur.set_position(core.self.position() + Vec3{0, OrbitCore::ARMOUR_DROP, 1});
    const Vec3 turret = offset_by(0, 16, -3);
    // GUNS_HOLD has no case and fires nothing. Any other order fires again in every update until
    // the core changes it.
    switch (core.gun_order) {
        case GUNS_INNER_MISSILES: return fire_missiles({40, 0}, 6);
        case GUNS_OUTER_MISSILES: return fire_missiles({45, 20}, 4);
        case GUNS_BEAM: return fire_beam(turret, core.gun_heading);
        case GUNS_BOLT:
            fire_bolt({.at = turret, .heading = core.gun_heading, .speed = 27});
            return spawn_muzzle_flash();
    }
}

// Returns whether it has fallen far enough to blow up.
bool fall(Armour armour, void (*explode)()) {
    rumble();
    const Vec3 centre = cur.position();
    for (int i = 0; i < 4; ++i) {
        // explode is given no place, so the actor itself is shifted for each blast, x by -30 to 29
        // and y by -20 to 39, and put back before it falls.
        cur.x = centre.x - 30 + random_below(60);
        cur.y = centre.y - 20 + random_below(60);
        explode();
    }
    cur.set_position(centre);
    // Counted from 0, the first six steps are 0, 0, 1, 1, 2 and 2.
    cur.y += armour.fall_speed++ / 2;
    return cur.y >= 480;
}

void blow_up(void (*flash)()) {
    // The update goes on after this: the callers still place the rings by this actor and draw it
    // once more.
    remove_self();
    play_great_blast();
    flash();
}

void serve(Armour armour) {
    Actor* core = find_parent();
    // Never cleared again, so the armour cannot go back to riding. A missing core sets it too,
    // which keeps ride from a null pointer.
    if (!core || core->dying() || core->hp < CORE_HP_TO_HOLD_ON) armour.torn_off = true;
    if (!armour.torn_off) {
        ride({*core});
    } else if (fall(armour, spawn_explosion)) {
        blow_up(boss_white_flash);
        spawn_wreck_rings();
    }
    project_current_actor();
    draw_sprite({.sprite = SPRITE_ORBIT_BOSS_ARMOUR, .kind = cur_hit_flash, .transparency = damage_tint / 2});
}

void sputter() { one_in(5) ? spawn_explosion_coloured() : spawn_explosion_tiny(); }

void fall_as_wreck(Armour armour, bool just_destroyed) {
    if (fall(armour, just_destroyed ? spawn_explosion_coloured : sputter)) {
        blow_up(just_destroyed ? boss_white_flash_in_software : boss_white_flash);
        if (stage_number != STAGE_BOSS_BATTLE) spawn_wreck_rings();
    }
    project_current_actor();
    draw_sprite({.sprite = SPRITE_ORBIT_BOSS_ARMOUR});
}

}  // namespace

void spawn_orbit_armour() {
    prepare_actor(ACTOR_STAGE0_BOSS_ARMOUR, {0, 0, PLAYER_PLANE}, enemy_body({16, 55, 10}, 250, 32000));
    spawn_actor();
}

void update_stage0_boss_armour() {
    const Armour armour{cur};
    const Fate fate = take_hits(30000);
    // fate is still ALIVE in this update, so running out of time counts as just destroyed below.
    if (fate == Fate::ALIVE && ++armour.age > LIFETIME) cur.flags |= ACTOR_FLAG_DYING;
    cur.dying() ? fall_as_wreck(armour, fate != Fate::DYING) : serve(armour);
}
