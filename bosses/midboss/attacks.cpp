// The mid-boss's three attacks.
#include <array>

#include "bosses/midboss/midboss.h"
#include "bosses/shots/trail_missile.h"
#include "core/audio/sound.h"
#include "core/data/random.h"
#include "stage/effects/effects.h"
#include "stage/motion.h"
#include "stage/projectiles/bullets.h"
#include "stage/projectiles/missiles.h"

namespace {

using enum Midboss::State;

// Each attack is a script on boss.clock, which goes up as the attack is entered, so the times
// tested are those after the increment. The missile salvos lead on to the gun streams; the streams
// and the trail missiles end in move_on(), which picks the next leg of the round. Midboss is
// passed by value, but its members are references, so what is written here lands in the actor.
bool salvo_due(int clock) { return is_one_of(clock, {12, 23, 32, 38, 44}); }

void move_on(Midboss boss) {
    constexpr std::array ROUND = {GOING_LEFT, GOING_TO_LAUNCH, GOING_RIGHT,     GOING_TO_LAUNCH,
                                  GOING_LEFT, GOING_RIGHT,     GOING_TO_LAUNCH, GOING_TO_MIDDLE};
    // Step 0 gives GOING_LEFT and step 8 gives it again. The u16 may wrap at 65536 without a jump,
    // as that is a multiple of the eight entries.
    boss.begin(ROUND[boss.round_step++ % ROUND.size()]);
}

void launch_missile(Flank flank) {
    const int heading = heading_on(flank, 4 + random_below(6));
    const int speed = 12 + random_below(5);
    spawn_guided_missile({.at = offset_by(55 * flank, -14, 1), .nose = heading, .speed = speed});
    spawn_muzzle_flash();
}

Vec3 gun(Flank flank) { return muzzle(42 * flank, -16); }

// The two streams mirror each other.
void sweep_guns(Midboss boss) {
    constexpr std::array SWEEP = {0, 1, 1, 1, 1, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, 1, 1, 1};
    // AIM_AFRESH is 255, past the end of the 20 entries, so it must become 0 before the lookups
    // below. Entry 0 adds nothing, so the first shot keeps the fresh aim.
    if (boss.sweep_step == Midboss::AIM_AFRESH) {
        boss.right_gun_heading = aim_from(gun(RIGHT));
        boss.left_gun_heading = aim_from(gun(LEFT));
        boss.sweep_step = 0;
    }
    boss.right_gun_heading += SWEEP[boss.sweep_step];
    boss.left_gun_heading -= SWEEP[boss.sweep_step];
    boss.sweep_step = (boss.sweep_step + 1) % SWEEP.size();
}

void fire_gun(Flank flank, int heading) {
    play_gun_rattle(500 * flank);
    spawn_orb({.at = gun(flank), .heading = heading, .speed = 23, .size = 30, .power = 80});
    spawn_orb_flash();
}

}  // namespace

void fire_missile_salvos(Midboss boss) {
    if (++boss.clock == 10) boss.release(ARM_LEFT);
    if (salvo_due(boss.clock)) {
        play_launch_sound();
        launch_missile(RIGHT);
        launch_missile(LEFT);
    }
    if (boss.clock == 56) boss.begin(GUN_STREAMS);
}

void fire_gun_streams(Midboss boss) {
    if (++boss.clock < 8) {
        for (const Flank flank : {RIGHT, LEFT}) spawn_gun_glow(gun(flank) - Vec3{0, 0, 1});
        return;
    }
    sweep_guns(boss);
    if (boss.clock < 64) {
        // From clock 8 to 63 the guns take turns. Even clocks go to the left gun, which therefore
        // fires first.
        boss.clock % 2 == 1 ? fire_gun(RIGHT, boss.right_gun_heading) : fire_gun(LEFT, boss.left_gun_heading);
    }
    if (boss.clock == 72) move_on(boss);
}

void fire_trail_missiles(Midboss boss) {
    if (++boss.clock == 6) play_sound(SOUND_SLOT_MECHA, 0);
    if (salvo_due(boss.clock)) {
        launch_trail_missiles(TRAIL_WHITE_SMOKING,
                              is_one_of(boss.clock, {23, 44}) ? TRAIL_STRAIGHT : TRAIL_CURVING);
    }
    if (boss.clock == 64) move_on(boss);
}
