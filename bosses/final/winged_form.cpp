// The second form on the wing: it dashes about, dodges, and picks each attack by where the player is.
#include "bosses/final/final_boss.h"
#include "bosses/final/looks.h"
#include "bosses/final/pod.h"
#include "bosses/final/weapons.h"
#include "bosses/final/wounds.h"
#include "bosses/shots/bolt.h"
#include "core/data/run_state.h"
#include "core/data/scene.h"
#include "render/camera.h"
#include "render/queue.h"
#include "stage/effects/effects.h"
#include "stage/projectiles/bullets.h"
#include "stage/projectiles/missiles.h"

namespace {

// Fights as the winged second form by alternating dashes with attacks. A dash slows until its
// speed is 0, and on that update the next dash is set up and an attack may be chosen from the
// player's bearing and range. The volley is the one attack with a state of its own: it runs for a
// limited time and hands back to dashing, while the others launch everything at once and leave the
// state alone. The form can be broken only while dashing, so a volley always ends first.
Body missile_body() { return enemy_body(carried_box(), 150, 120); }

int range_to_player() { return truncated(distance_to_player()); }

// How many steps to either side of straight up the player is: 0..32.
int player_off_top() {
    const int bearing = aim_heading();
    // Headings run round from 0 at the top, so the shorter way is taken: of 64 steps, a bearing of
    // 60 is 4 off the top, as is a bearing of 4.
    return std::min(bearing, HEADING_COUNT - bearing);
}

void fire_spread() {
    // The aim is taken from the mouth and not from the boss's centre, so the middle orb of the
    // five heads straight for the player.
    const Vec3 mouth = offset_by(0, -12, -2);
    play_launch_sound();
    for (const int turn : {0, -4, -8, 4, 8}) spawn_boss_orb(mouth, aim_from(mouth) + turn, 27);
    spawn_muzzle_flash();
}

void drop_pod() {
    play_launch_sound();
    throw_pod({.payload = POD_BURST,
               .heading = HEADING_DOWN,
               .speed = 9 + random_below(5),
               .body = bullet_body(carried_box(), 60)});
    spawn_muzzle_flash();
}

void throw_pod_ring() {
    play_launch_sound();
    // Rolled once for the whole ring. With a speed for each pod they would not halt together, and
    // the ring would lose its shape before the pods dash.
    const int speed = 11 + random_below(5);
    for (int heading = 0; heading < HEADING_COUNT; heading += 4) {
        throw_pod({.payload = POD_DASH,
                   .heading = heading,
                   .speed = speed,
                   .body = enemy_body(carried_box(), 60, 350)});
    }
    spawn_muzzle_flash();
}

void launch_guided_missiles() {
    play_launch_sound();
    for (const Flank flank : {RIGHT, LEFT}) {
        spawn_guided_missile(
            {.at = muzzle(14 * flank, -8), .nose = heading_on(flank, 8), .body = missile_body()});
        spawn_muzzle_flash();
    }
}

void launch_homing_missiles() {
    play_launch_sound();
    for (const Flank flank : {LEFT, RIGHT}) {
        spawn_homing_missile({.at = offset_by(20 * flank, 0),
                              .heading = heading_on(flank, 6),
                              .speed = 13,
                              .homing_rate = HOMING_EVERY_OTHER,
                              .body = missile_body()});
        spawn_muzzle_flash();
    }
}

void begin_volley(FinalBoss boss) {
    boss.volley_clock = 0;
    boss.state = FINAL_BOSS_FORM2_VOLLEY;
}

void attack_at_random(FinalBoss boss) {
    // 32 is straight down, so this means within 7 steps of it.
    const bool player_is_below = player_off_top() >= 25;
    switch (random_below(10)) {
        case 9:
            // Smaller y is higher up, so the volley needs the player above. Otherwise a 9 is
            // handled like a 1 or a 4.
            if (player_y < cur.y) return begin_volley(boss);
            [[fallthrough]];
        case 1:
        case 4:
            if (range_to_player() <= 100) return launch_homing_missiles();
            return player_is_below ? drop_pod() : fire_spread();
        case 0:
        case 5:
        case 6: return player_is_below ? drop_pod() : launch_guided_missiles();
        case 2: return launch_homing_missiles();
        case 3: return launch_guided_missiles();
        // Reached by a 7 or an 8, two rolls in ten.
        default: return throw_pod_ring();
    }
}

// A player who slips in behind it is answered at any difficulty.
void choose_attack(FinalBoss boss) {
    // The two tests by position come before the difficulty roll, so they are not subject to it. A
    // bearing of 9 to 12 steps off the top draws missiles, and a smaller one at close range a
    // volley.
    if (is_within(player_off_top(), 9, 12)) return launch_guided_missiles();
    if (player_off_top() < 9 && range_to_player() < 200) return begin_volley(boss);
    if (difficulty_roll(8500)) attack_at_random(boss);
}

bool is_inside(int reach) { return is_within(cur.x, -reach, reach - 1) && is_within(cur.y, -reach, reach); }

bool must_turn_back(FinalBoss boss) {
    if (!is_inside(120)) return true;
    // Between the two bounds the boss neither turns back nor dodges, so it can come in from the
    // edge undisturbed. Only inside 90 does it shy from the player or from a lock on itself.
    if (!is_inside(90)) return false;
    const bool about_to_ram = is_within(aim_heading() - boss.heading, -7, 7) && range_to_player() < 100;
    return about_to_ram || (lock_on_active && lock_on_serial == cur.serial);
}

void dash_on(FinalBoss boss) {
    const Vec3 before = cur.position();
    move_along(boss.heading, boss.dash_speed);
    // The step is tried first and taken back if it leads somewhere forbidden. The boss then faces
    // the other way at speed 1, which soon ends the dash and brings on a new one. Before the first
    // real dash it does not turn.
    if (boss.has_dashed && must_turn_back(boss)) {
        cur.set_position(before);
        boss.heading = opposite(boss.heading);
        boss.dash_speed = 1;
    }
    // Speed is lost on every other update, so a dash of 7 lasts about 14 updates and one of 12
    // about 24.
    if (odd_update()) --boss.dash_speed;
}

// It keeps roughly to its heading, unless that would leave it on the player's half of the screen.
void begin_dash(FinalBoss boss) {
    boss.has_dashed = true;
    boss.dash_speed = 7 + random_below(6);
    boss.heading = roll_heading_near(boss.heading);
    if (player_y > 40 && cur.y > 40) boss.heading = roll_heading_near(HEADING_UP);
    if (player_y < -40 && cur.y < -40) boss.heading = roll_heading_near(HEADING_DOWN);
}

void break_if_beaten(FinalBoss boss) {
    constexpr int ARMOUR = 30, ATTACK = 150;
    const bool out_of_time = stage_time_left <= 5800;
    if (!out_of_time && !form_is_spent()) return;
    regain_hit_points(out_of_time ? 60000 : 64000);
    // Two values share this field, the armour in the high byte and the attack in the low one: 30 *
    // 256 + 150 = 7830.
    cur.power = ARMOUR << 8 | ATTACK;
    cur.set_half_sizes({16, 30, 25});
    stage_progress = MOON_SPIN;
    // burst_into_third_form counts on from this, and chooses the body to draw by it.
    boss.break_clock = 0;
    boss.state = FINAL_BOSS_FORM2_BREAK;
}

void draw_after_image() {
    project_view_point(muzzle());
    draw_sprite({.sprite = SPRITE_FINAL_SECOND_FORM, .kind = DRAW_ADDITIVE_HALF, .transparency = 25});
}

// The guns on its back point up, and swivel only a little.
void fire_back_gun(Flank flank) {
    const Vec3 gun = muzzle(16 * flank, -25);
    // Both start afresh at each shot, so the gun swings from straight up every time and does not
    // remember its last aim.
    u8 heading = HEADING_UP, sense = 0;
    turn_toward_heading(heading, aim_from(gun), sense, 4);
    fire_bolt({.at = gun, .heading = heading, .speed = 38, .every_tick = true, .look = LOOK_GLOWING_BOLT});
    spawn_muzzle_flash({.flags = 0});
}

}  // namespace

void dash_about(FinalBoss boss) {
    smoke_if_hurt();
    // Drawn before the move, so the image stays where the boss was and trails behind it.
    draw_after_image();
    dash_on(boss);
    if (boss.dash_speed == 0) {
        begin_dash(boss);
        choose_attack(boss);
    }
    if (one_in(36)) shed_ember();
    // Comes after the choice of attack, so that a break overrides a volley begun on the same
    // update.
    break_if_beaten(boss);
    draw_boss_body(SPRITE_FINAL_SECOND_FORM);
    flap_blue_wings(boss);
}

void fire_spin_volley(FinalBoss boss) {
    smoke_if_hurt();
    const int clock = ++boss.volley_clock;
    // The left gun fires at 2, 6 and so on up to 30, the right one at 4, 8 and so on up to 32: 16
    // bolts in a full volley.
    if (clock % 4 == 2) fire_back_gun(LEFT);
    if (clock % 4 == 0) fire_back_gun(RIGHT);
    // Tested after the guns, so the last bolt at 32 is still fired. A volley begun at random ends
    // on its first update, without a shot, if the player is more than 11 steps off the top.
    if (clock == 32 || player_off_top() > 11) {
        boss.volley_clock = 0;
        boss.state = FINAL_BOSS_FORM2_DASH;
    }
    draw_boss_body(SPRITE_FINAL_SECOND_FORM, 50);
    flap_blue_wings(boss);
}
