// How the mid-boss comes, moves, leaves and dies.
#include "bosses/midboss/midboss.h"

#include "bosses/behaviours.h"
#include "bosses/damage_smoke.h"
#include "bosses/wreckage.h"
#include "core/audio/sound.h"
#include "stage/boss_entries.h"
#include "stage/effects/effects.h"
#include "stage/enemies/craft.h"

namespace {

using enum Midboss::State;

// fight() runs one state an update and then draws the boss; most states hand over through begin(),
// which zeroes the clock for the next one. ARMING, RISING and DROPPING_IN bring it up past the top
// of the screen and back down. After that the movers here lead into attacks, and move_on() picks
// the next mover. Once age passes PATIENCE it goes home and climbs away, while a boss that is
// killed goes through die() instead.
constexpr int PATIENCE = 1200;  // updates
constexpr s32 SIDE_X = 100;
constexpr s32 OFF_SCREEN_Y = 480;

void fire_engines(Midboss boss) {
    const Vec3 stern = cur.position() + step_along(boss.heading + HEADING_DOWN, 16);
    for (const Flank flank : {RIGHT, LEFT}) {
        spawn_smoke({.kind = EFFECT_FLARE,
                     .at = stern + step_along(boss.heading + HEADING_RIGHT * flank, 76),
                     .heading = opposite(boss.heading),
                     .speed = 12});
    }
}

// Returns whether it has gone off the top.
bool climb(Midboss boss) {
    // The clock serves as speed: rising starts at 16, so 3 units an update, while leaving starts
    // at 0 and gathers way.
    move_by({boss.clock / 28, -boss.clock / 5, 0});
    ++boss.clock;
    return cur.y < -OFF_SCREEN_Y;
}

void arm(Midboss boss) {
    spawn_midboss_arms();
    boss.state = RISING;
    boss.clock = 16;
    boss.heading = HEADING_UP;
}

// Overtakes the player far below.
void rise(Midboss boss) {
    fire_engines(boss);
    if (!climb(boss)) return;
    boss.begin(DROPPING_IN);
    boss.drop_speed = 52;
    cur.z = PLAYER_PLANE;
}

void drop_in(Midboss boss) {
    move_by({boss.drop_speed / 24, boss.drop_speed / 3, 0});
    // It falls from 52 to 0 just as the clock reaches 52. The steps of drop_speed / 3 add up to
    // 442, enough to come from beyond -480 to a little above y = 0.
    if (boss.drop_speed != 0) --boss.drop_speed;
    if (++boss.clock == 48) boss.release(ARM_RIGHT);
    if (boss.clock != 52) return;
    boss.begin(MISSILES);
    boss.lower_guns();
}

// Covers a share of the way. Returns whether it is nearly there.
bool ease(s32& position, s32 target, int share = 18) {
    // The 1 keeps it moving when the distance is below share: from 100 away it steps 6, from 1
    // away it steps 1, so it can land exactly.
    position = approach(position, target, std::abs(target - position) / share + 1);
    return std::abs(target - position) < 4;
}

void go_to_side(Midboss boss, Flank side) {
    // Multiplying by side lets one test serve both ways: going left, x = -60 gives 60, still short
    // of 100. It goes the full distance, and does not stop when ease() calls it near.
    if (cur.x * side < SIDE_X) {
        ease(cur.x, SIDE_X * side);
    } else {
        boss.begin(MISSILES);
        boss.sweep_step = Midboss::AIM_AFRESH;
    }
}

void go_to_middle(Midboss boss, Midboss::State attack) {
    if (!ease(cur.x, 0)) return;
    boss.begin(attack);
    boss.lower_guns(attack == TRAIL_MISSILES ? 1 : 0);
}

void go_home(Midboss boss) {
    // All three run before the test, since joining the calls with && would hold y and z back until
    // x was nearly there.
    const bool x_there = ease(cur.x, 0), y_there = ease(cur.y, 0), z_there = ease(cur.z, focal_length + 8, 8);
    if (!x_there || !y_there || !z_there) return;
    boss.begin(LEAVING);
    boss.sweep_step = 0;
}

void leave(Midboss boss) {
    if (boss.clock > 10) fire_engines(boss);
    if (climb(boss)) remove_self();
}

void trail_smoke() {
    if (cur.hp < 3000) {
        spawn_wound_smoke(muzzle(30, -20));
        smoke_from({muzzle()});
    }
    if (cur.hp < 1500) smoke_from({muzzle(30, -20), muzzle(-30, -20)});
}

void draw(Midboss boss, SpriteId sprite) {
    draw_craft_in_haze({.sprite = sprite, .angle = heading_angle(boss.heading)});
}

void fight(Midboss boss) {
    trail_smoke();
    // The range depends on the order of the enum and takes in GOING_TO_MIDDLE, but not
    // GOING_TO_LAUNCH. An attack under way is finished before the boss goes home.
    if (++boss.age > PATIENCE && is_within(boss.state, GOING_LEFT, GOING_RIGHT)) boss.state = GOING_HOME;
    // Read before the switch, so the picture fits the state in which this update began.
    const bool launchers_open = boss.state == TRAIL_MISSILES && boss.clock >= 6;
    switch (boss.state) {
        case ARMING: arm(boss); break;
        case RISING: rise(boss); break;
        case DROPPING_IN: drop_in(boss); break;
        case MISSILES: fire_missile_salvos(boss); break;
        case GUN_STREAMS: fire_gun_streams(boss); break;
        case GOING_LEFT: go_to_side(boss, LEFT); break;
        case GOING_TO_MIDDLE: go_to_middle(boss, MISSILES); break;
        case GOING_RIGHT: go_to_side(boss, RIGHT); break;
        case GOING_TO_LAUNCH: go_to_middle(boss, TRAIL_MISSILES); break;
        case TRAIL_MISSILES: fire_trail_missiles(boss); break;
        case GOING_HOME: go_home(boss); break;
        case LEAVING: leave(boss); break;
    }
    draw(boss, launchers_open ? SPRITE_MIDBOSS_LAUNCHING : SPRITE_MIDBOSS);
}

// The stage goes on without it.
void die(Midboss boss, bool just_killed) {
    // The killing update leaves death_clock alone, so the boss is removed on the 26th update after
    // it. That update still adds its explosion and draws the boss.
    if (just_killed) {
        spawn_wreck_sparks();
    } else if (++boss.death_clock > 25) {
        spawn_end_ring({.radius = 150, .style = RING_RIMMED});
        play_sound(SOUND_SLOT_EXP3, -200);
        remove_self();
    }
    if (boss.death_clock % 2 == 1) play_sound(SOUND_SLOT_EXP, 0);
    spawn_explosion_large();
    damage_tint = 0;
    draw(boss, SPRITE_MIDBOSS);
}

}  // namespace

void spawn_stage6_midboss() {
    prepare_actor(ACTOR_STAGE6_MIDBOSS, {-170, OFF_SCREEN_Y, focal_length + 160},
                  enemy_body({25, 10, 5}, 150, 15000));
    Midboss{spawn}.heading = HEADING_DOWN;
    spawn_root_actor();
}

void update_stage6_midboss() {
    cur_hit_flash = DRAW_ROTATED_TINTED;
    const Fate fate = take_hits(5000);
    fate == Fate::ALIVE ? fight({cur}) : die({cur}, fate == Fate::KILLED);
}
