// The core of the boss in orbit: its entry, its flight between the two halves of the fight, and its death.
#include "bosses/orbit/core.h"

#include "bosses/behaviours.h"
#include "bosses/wreckage.h"
#include "core/actors/hits.h"
#include "stage/boss_entries.h"
#include "stage/enemies/craft.h"

namespace {

using enum OrbitCore::State;

constexpr int LAST_TILT = 3;

void suit_up(OrbitCore core) {
    spawn_orbit_armour();
    core.armour_slot = last_spawned_slot;
    core.armour_serial = last_spawned_serial();
    Steering{cur}.set_target({0, -60});
    core.hover_time = 100;
    core.clock = 0;
    core.state = HOVERING;
}

// The second half always starts within these bounds; damage that is mended is paid for.
void settle_hit_points() {
    constexpr u16 LEAST = 16000, MOST = 22000;
    if (cur.hp < LEAST) pay_bonus((LEAST - cur.hp) * 5);
    cur.hp = std::clamp(cur.hp, LEAST, MOST);
}

// Dips, then shoots off the top.
void flee(OrbitCore core) {
    cur.y += core.clock / 4;
    if (core.clock < 24) {
        ++core.clock;
    } else {
        cur.y += unbiased_byte(core.flee_speed--);
    }
    if (cur.y >= -240) return;
    settle_hit_points();
    cur.collision_class = CLASS_NONE;
    core.time_away = 0;
    core.state = AWAY;
}

// It tips over once it rises, a step for every four units of speed.
int tilt_of_flight(OrbitCore core) {
    const int rise = -unbiased_byte(core.flee_speed);
    return std::clamp((rise + 3) / 4, 0, LAST_TILT);
}

void stay_away(OrbitCore core) {
    const bool due = ++core.time_away == 1800 || stage_time_left < 3720 || stage_number == STAGE_BOSS_BATTLE;
    if (!due) return;
    cur.set_position({0, -160, PLAYER_PLANE});
    cur.collision_class = CLASS_ENEMY;
    core.heading = HEADING_DOWN;
    core.speed = 10;
    core.fenced = false;
    core.state = DARTING;
}

void fight(OrbitCore core) {
    int tilt = core.state == DARTING ? LAST_TILT : 0;
    switch (core.state) {
        case SUITING_UP: suit_up(core); break;
        case HOVERING:
        case ORDERING_MISSILES:
        case ORDERING_BEAM_SWEEP:
        case ORDERING_BOLT_SWEEP: fight_in_armour(core); break;
        case FLEEING:
            flee(core);
            tilt = tilt_of_flight(core);
            break;
        case AWAY: stay_away(core); break;
        default: fight_bare(core); break;
    }
    draw_craft({.sprite = SPRITE_ORBIT_BOSS + tilt});
}

void die() {
    const int clock = ++Death{cur}.clock;
    if (clock == 1) spawn_end_ring({.radius = 120, .style = RING_PLAIN});
    if (clock <= 90) boss_debris_burst();
    if (clock == 90) {
        last_blast(boss_white_flash_in_software);
        spawn_end_ring({.radius = 150, .style = RING_RIMMED});
    }
    if (clock > 180) end_boss_fight();
}

}  // namespace

void spawn_stage0_boss() {
    prepare_actor(ACTOR_STAGE0_BOSS, {80, -400, focal_length + 120}, enemy_body({10, 35, 5}, 150, 32000));
    Steering steering{spawn};
    steering.set_speed({0, 10, 5});
    steering.set_target({0, 0});
    spawn_root_actor();
}

void update_stage0_boss() {
    time_out_at(140);
    survives_hits(20000) ? fight({cur}) : die();
}
