// The third form: an armoured platform with three pairs of guns.
#include "bosses/final/final_boss.h"
#include "bosses/final/looks.h"
#include "bosses/final/pod.h"
#include "bosses/final/weapons.h"
#include "bosses/final/wounds.h"
#include "bosses/wreckage.h"
#include "core/audio/sound.h"
#include "core/data/run_state.h"
#include "render/camera.h"
#include "render/queue.h"
#include "render/sheets.h"
#include "stage/effects/effects.h"
#include "stage/projectiles/chains.h"

namespace {

// Breaks the second form open and then fights as the third. The boss hovers until it chooses an
// attack, and the attack runs by attack_clock through a charge, a window of action and a pause
// before it hands back to hovering. The windows count from 0, and the clock has to advance by
// exactly one an update. Whether the form is beaten is tested only while it hovers, so an attack
// that has begun is played out. The guns are drawn after the logic, from the state that it leaves.
constexpr int BONUS = 50;

struct GunPair {
    Vec2 right;
    FinalBossState attack;  // its own; in the barrage all pairs fire

    // Only the right gun's offset is stored. For LEFT the x is negated, so TOP_GUNS stand at 52
    // and -52 from the boss.
    Vec3 on(Flank flank) const { return muzzle(right.x * flank, right.y); }
};
constexpr GunPair TOP_GUNS = {{52, -20}, FINAL_BOSS_FORM3_STREAMS};
constexpr GunPair MIDDLE_GUNS = {{36, 3}, FINAL_BOSS_FORM3_SWEEP};
constexpr GunPair BOTTOM_GUNS = {{28, 16}, FINAL_BOSS_FORM3_PODS};
constexpr GunPair ALL_GUNS[] = {TOP_GUNS, MIDDLE_GUNS, BOTTOM_GUNS};

void charge(const GunPair& guns) {
    for (const Flank flank : {RIGHT, LEFT}) spawn_charge_glow(guns.on(flank));
}

// The shots fly parallel to the line from the boss's centre to the player, and so hem the player in.
void take_pot_shots(const GunPair& guns, int chance) {
    for (const Flank flank : {RIGHT, LEFT}) {
        // Each side makes its own roll, so one gun of a pair may fire without the other.
        if (!difficulty_roll(chance)) continue;
        play_launch_sound();
        spawn_boss_orb(guns.on(flank), aim_heading(), 23);
        spawn_muzzle_flash({.z = cur.z - 2});
    }
}

// As the right gun pours it.
struct Pour {
    int heading;
    // Measured away from the boss on either side. A negative value leads the stream back toward
    // the middle.
    int outward;  // how far from the gun it comes down
    int power = 100;
};

void pour(const GunPair& guns, const Pour& stream) {
    for (const Flank flank : {RIGHT, LEFT}) {
        const Vec3 gun = guns.on(flank);
        spawn_stream({.at = gun,
                      .heading = heading_on(flank, stream.heading),
                      .target_x = gun.x + stream.outward * flank,
                      .power = stream.power});
        spawn_charge_glow(gun);
    }
}

void hover_after(FinalBoss boss, int duration) {
    // Tests for equality, so it must be reached on every update of the attack, after the clock has
    // advanced. A clock that skipped the value would leave the boss in the attack.
    if (boss.attack_clock == duration) boss.begin_attack(FINAL_BOSS_FORM3_HOVER);
}

void pour_streams(FinalBoss boss) {
    // The clock advances halfway through. Charging sees 0 to 11 and the streams 12 to 59, which is
    // 48 updates, while the pot shots see 1 to 55. Nothing is fired in the last few updates before
    // the return at 64.
    if (boss.attack_clock < 12) charge(TOP_GUNS);
    if (is_within(boss.attack_clock, 12, 59)) {
        play_sound(SOUND_SLOT_SHOT2, -500);
        pour(TOP_GUNS, {.heading = 26, .outward = 60, .power = 150});
    }
    if (++boss.attack_clock < 56) {
        take_pot_shots(MIDDLE_GUNS, 1200);
        take_pot_shots(BOTTOM_GUNS, 1200);
    }
    hover_after(boss, 64);
}

void fire_beam(Vec3 gun, int heading) {
    // Written into the pending actor, and so before spawn_chain sends it off.
    ChainLink{spawn}.beam_look = BEAM_HALO;
    spawn_chain({.type = ACTOR_STRAIGHT_CHAIN_BULLET,
                 .at = gun,
                 .heading = heading,
                 .body = enemy_body(carried_box(), 80, 100)});
    spawn_charge_glow(gun);
}

// Two beams start straight up and turn once all the way round, against each other.
void sweep_beams(FinalBoss boss) {
    // The clock is advanced first here, so the charge lasts 11 updates. Counts 12 to 75 then give
    // 64 beams a side, each one heading step on from the last.
    if (++boss.attack_clock < 12) charge(MIDDLE_GUNS);
    if (is_within(boss.attack_clock, 12, 75)) {
        for (const Flank flank : {RIGHT, LEFT})
            fire_beam(MIDDLE_GUNS.on(flank), heading_on(flank, boss.sweep_heading));
        play_sound(SOUND_SLOT_SHOT1, -1500);
        boss.sweep_heading = wrap_heading(boss.sweep_heading + (boss.sweeps_inward ? -1 : 1));
    }
    hover_after(boss, 84);
}

void throw_cannon_pods(FinalBoss boss) {
    // The pods are thrown once, and the boss then only waits. A pod coasts for at least 9 updates
    // and pours up to its own clock of 38, so if it is not shot down it is still pouring when the
    // boss goes back to hovering at 48.
    if (++boss.attack_clock == 12) {
        boss.throw_cooldown = 16;
        play_sound(SOUND_SLOT_EXP2, 0);
        throw_pod_pair({.payload = POD_CANNON,
                        .from = BOTTOM_GUNS.right,
                        .heading = 10,
                        .speed = 9 + random_below(5),
                        .body = enemy_body(carried_box(), 150, 120)});
    }
    hover_after(boss, 48);
}

void pour_barrage(FinalBoss boss) {
    // The charge is longer than before a single attack, 16 updates, and the pouring shorter, 44.
    if (boss.attack_clock < 16) std::ranges::for_each(ALL_GUNS, charge);
    if (is_within(boss.attack_clock, 16, 59)) {
        play_sound(SOUND_SLOT_SHOT2, -500);
        pour(TOP_GUNS, {.heading = 24, .outward = 140});
        pour(MIDDLE_GUNS, {.heading = 26, .outward = 80});
        // With the boss at x 0, the right guns aim at 192, 116 and -2. The bottom pair's streams
        // thus cross just below the boss, and the others come down ever further out.
        pour(BOTTOM_GUNS, {.heading = 28, .outward = -30});
    }
    ++boss.attack_clock;
    hover_after(boss, 64);
}

void choose_attack(FinalBoss boss) {
    play_sound(SOUND_SLOT_TDOWN, 0);
    switch (random_below(4)) {
        case 3:
            // While the boss has 16000 hit points or more, a 3 counts as a 0, and streams come up
            // twice in four. Below that, the four attacks are equally likely.
            if (cur.hp < 16000) return boss.begin_attack(FINAL_BOSS_FORM3_BARRAGE);
            [[fallthrough]];
        case 0: return boss.begin_attack(FINAL_BOSS_FORM3_STREAMS);
        case 1:
            // sweep_beams only steps this heading on, so it has to be put back to straight up
            // before each sweep.
            boss.sweep_heading = HEADING_UP;
            boss.sweeps_inward = random_below(2);
            return boss.begin_attack(FINAL_BOSS_FORM3_SWEEP);
        case 2: return boss.begin_attack(FINAL_BOSS_FORM3_PODS);
    }
}

// Mostly the middle of the screen; now and then one side.
int roll_station() {
    constexpr int STATIONS[] = {0, 0, 0, 100, -100};
    const int station = STATIONS[random_below(5)];
    // Spreads the station by -20 to 19, which gives -20 to 19 in the middle, 80 to 119 on the
    // right and -120 to -81 on the left.
    return station - 20 + random_below(40);
}

void break_if_beaten(FinalBoss boss) {
    const bool out_of_time = stage_time_left <= 2500;
    if (!out_of_time && !form_is_spent()) return;
    // The next form starts with fewer hit points if the clock, and not the player, ended this one.
    regain_hit_points(out_of_time ? 48000 : 52000);
    boss.state = FINAL_BOSS_FORM3_BREAK;
    // The break counts its updates from here, and so needs a fresh start.
    boss.break_clock = 0;
    boss.leg_time = roll_long_leg();
    swap_sheet(FINAL_BOSS_SHEET, "IDB_SPR-D02");
    late_sheet_loaded = 1;  // so that lost surfaces come back with it
}

void hover(FinalBoss boss) {
    // The leg is renewed before anything else, so the test of leg_time at the end sees this
    // update's value.
    if (needs_new_leg(boss)) begin_leg(boss, roll_station(), 72);
    if (stage_progress < MOON_TURN_BACK) hold_out(BONUS);
    if (feels_like_attacking()) choose_attack(boss);
    shed_ember_below(10000, 40, EMBER_HALOED);
    shed_ember_below(5000, 30, EMBER_HALOED);
    for (const GunPair& guns : ALL_GUNS) take_pot_shots(guns, 700);
    // Comes last, so that a break overrides an attack chosen a few lines above. Until a leg runs
    // out, the form fights on even if it is spent.
    if (boss.leg_time == 0) break_if_beaten(boss);
}

void attack(FinalBoss boss) {
    hold_out(BONUS);
    switch (boss.state) {
        case FINAL_BOSS_FORM3_STREAMS: return pour_streams(boss);
        case FINAL_BOSS_FORM3_SWEEP: return sweep_beams(boss);
        case FINAL_BOSS_FORM3_PODS: return throw_cannon_pods(boss);
        case FINAL_BOSS_FORM3_BARRAGE: return pour_barrage(boss);
    }
}

void draw_gun(Vec3 gun, bool firing) {
    project_view_point(gun);
    // A resting gun shows a faint glow. A firing one gets a puff with a stronger glow over it.
    if (!firing) return draw_sprite({.sprite = SPRITE_ROUND_GLOW, .kind = DRAW_ADDITIVE_HALF});
    draw_sprite({.sprite = SPRITE_PUFF, .kind = DRAW_ADDITIVE_HALF, .transparency = 20});
    draw_sprite({.sprite = SPRITE_ROUND_GLOW, .kind = DRAW_ADDITIVE, .transparency = 20});
}

}  // namespace

void burst_into_third_form(FinalBoss boss) {
    const int clock = ++boss.break_clock;
    boss_debris_burst();
    if (clock > 45) shed_ember(EMBER_CLINGING);
    // The new body replaces the old one partway through the break, while debris is still flying.
    draw_boss_body(clock < NEW_FORM_SHOWS ? SPRITE_FINAL_SECOND_FORM : SPRITE_FINAL_THIRD_FORM);
    if (clock > BREAK_TIME) {
        moon_spin_may_end = 1;
        hover_on_the_spot(boss, FINAL_BOSS_FORM3_HOVER);
    }
}

void fight_as_third_form(FinalBoss boss) {
    smoke_if_hurt();
    steer_velocity_words({5, 5, 4}, 2, PLAYER_PLANE);
    boss.state == FINAL_BOSS_FORM3_HOVER ? hover(boss) : attack(boss);
    // The guns glow as the update leaves them: none once it has begun to break up.
    const int state = boss.state;
    if (state != FINAL_BOSS_FORM3_BREAK) {
        for (const GunPair& guns : ALL_GUNS) {
            // No pair has the barrage as its own attack, so that state is tested separately and
            // lights all of them.
            const bool firing = state == guns.attack || state == FINAL_BOSS_FORM3_BARRAGE;
            for (const Flank flank : {RIGHT, LEFT}) draw_gun(guns.on(flank), firing);
        }
    }
    // draw_gun projects other points. The body projects the boss afresh, so drawing it last leaves
    // the draw state at the boss.
    draw_boss_body(SPRITE_FINAL_THIRD_FORM);
}
