// The fire button: the three main weapons, their heat, and the side missiles.
#include "core/audio/sound.h"
#include "core/data/random.h"
#include "core/data/run_state.h"
#include "core/data/scene.h"
#include "core/input/force_feedback.h"
#include "core/input/input.h"
#include "stage/effects/effects.h"
#include "stage/motion.h"
#include "stage/player/ship.h"
#include "stage/player/shots.h"
#include "stage/projectiles/body.h"

namespace {

// Turns the fire button into shots, recoil and side missiles. work_weapons chooses each update
// between resting, holding fire and firing; while firing, one heat counter decides warm-up,
// overheating, the pace of shots and their fan. A shot is written into the shared spawn template
// and becomes an actor at spawn_actor, so its registers must be set before that call.
constexpr int RECOIL_UPDATES = 16;
constexpr int HEAT_COOLED = 188;  // an overheated gun starts afresh from here
constexpr int MISSILE_INTERVAL = 40;

// The gun sits right of the nose, and swings with the bank.
Vec3 nose_gun() { return cur.position() + Vec3{7 + lean_of_input(), -12, 0}; }

void report_shot(int volume) {
    play_sound(static_cast<SoundSlot>(SOUND_SLOT_MG0 + random_below(3)), volume);
    start_force_feedback(FF_SAW_EAST);
}

void fire_bullet(PlayerShip ship, PlayerShotKind kind, Vec3 at, int flash_frame) {
    prepare_actor(ACTOR_PLAYER_SHOT, at, {{8, 8, 6}, CLASS_PLAYER_SHOT, 50, 0});
    spawn.flags = ACTOR_FLAG_EVERY_TICK;
    const PlayerShot shot{spawn};
    shot.kind = kind;
    // Halving the heat first makes shots fired on every second update alternate: heat 5, 7, 9
    // gives 0, 1, 0.
    shot.variant = ship.heat / 2 % 2;
    spawn_actor();
    spawn_fireball({.at = at + Vec3{0, -12, -1}, .frame = flash_frame, .glow = GLOW_ORANGE});
    report_shot(500);
}

void launch_seeker(PlayerShotKind kind, Vec3 at, Seeker::Phase phase) {
    prepare_actor(ACTOR_PLAYER_SHOT, at, {{9, 9, 8}, CLASS_PLAYER_SHOT, 120, 0});
    // Cleared because fire_bullet may have left ACTOR_FLAG_EVERY_TICK in the template earlier in
    // the same update.
    spawn.flags = 0;
    const Seeker seeker{spawn};
    seeker.kind = kind;
    seeker.phase = phase;
    seeker.launch_left = 16;
    seeker.speed = 8;
    seeker.heading = HEADING_DOWN;
    seeker.resting_speed = biased(0);
    choose_target(seeker, at - Vec3{0, 160, 0}, {180, 180, 32});
    spawn_actor();
}

void fire_vulcan(PlayerShip ship) {
    if (odd_update()) fire_bullet(ship, SHOT_VULCAN, nose_gun(), 6);
}

void fire_homing_shot(PlayerShip ship) {
    if (ship.heat % 5 != 0) return;
    launch_seeker(SHOT_HOMING, nose_gun(), Seeker::LAUNCHED_LEFT);
    report_shot(0);
}

// The two guns take turns, and fan out unless the second button steadies them.
void fire_stream(PlayerShip ship) {
    const bool right_gun = odd_update();
    const int fan = right_gun ? -((ship.heat - 1) % 3) : ship.heat % 3;
    // Set ahead of fire_bullet, which leaves this register as it finds it. A left shot at heat 10
    // gets 10 % 3 = 1 and a right shot at heat 11 gets -(10 % 3) = -1, so the pair spreads evenly.
    PlayerShot{spawn}.drift = biased_byte(held(INPUT_B) ? 0 : fan);
    fire_bullet(ship, SHOT_STREAM, cur.position() + Vec3{right_gun ? 4 : -4, 2, 0}, 8);
}

void work_main_weapon(PlayerShip ship) {
    if (ship.heat < HEAT_OVERHEATED) ship.recoil = RECOIL_UPDATES;
    // The stream drops back to warm instead of overheating. The other weapons count on in silence
    // up to HEAT_COOLED, then must warm up again.
    if (ship_weapon == WEAPON_STREAM && ship.heat >= HEAT_OVERHEATED) ship.heat = HEAT_WARM;
    if (ship.heat >= HEAT_COOLED) ship.heat = 0;
    ++ship.heat;
    if (ship.heat < HEAT_WARM || ship.heat >= HEAT_OVERHEATED) return;
    switch (ship_weapon) {
        case WEAPON_VULCAN: return fire_vulcan(ship);
        case WEAPON_HOMING_SHOT: return fire_homing_shot(ship);
        case WEAPON_STREAM: return fire_stream(ship);
    }
}

void work_side_missiles(PlayerShip ship) {
    // The first pair leaves on the 40th firing update, and letting go of the button starts the
    // count again.
    if (++ship.missile_clock < MISSILE_INTERVAL) return;
    ship.missile_clock = 0;
    for (const auto side : {Seeker::LAUNCHED_LEFT, Seeker::LAUNCHED_RIGHT}) {
        launch_seeker(SHOT_SIDE_MISSILE, cur.position() + Vec3{0, 8, 0}, side);
    }
}

}  // namespace

void work_weapons(PlayerShip ship) {
    if (!held(INPUT_A)) {
        ship.heat = ship.recoil != 0 ? HEAT_WARM : 0;  // a quick second press needs no warming up
        ship.missile_clock = 0;
    } else if (ship.hold >= HOLD_STOPS_FIRE && !ship_no_lockon) {
        // Heat and the missile clock keep their values here; only the recoil is renewed.
        ship.recoil = RECOIL_UPDATES;
    } else {
        work_main_weapon(ship);
        if (!ship_no_missiles) work_side_missiles(ship);
    }
}
