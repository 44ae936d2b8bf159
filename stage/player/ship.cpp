// The player's ship: its armour, its death and its picture.
#include "stage/player/ship.h"

#include "core/actors/hits.h"
#include "core/audio/sound.h"
#include "core/data/random.h"
#include "core/data/run_state.h"
#include "core/data/save_data.h"
#include "core/data/scene.h"
#include "core/input/force_feedback.h"
#include "render/display.h"
#include "render/queue.h"
#include "stage/behaviours.h"
#include "stage/effects/explosions.h"
#include "stage/effects/sparks.h"
#include "stage/motion.h"
#include "stage/projectiles/body.h"
#include "stage/sizing.h"

namespace {

// Runs the ship's update: refill, damage, then the code for its mode, and last its picture and its
// collision class. The modes move the ship, so projection follows them and the drawing helpers use
// its result. A shield keeps the class at CLASS_NONE until it has counted down, and a dying ship
// skips the modes and burns until it is removed.
constexpr int LEVEL_BANK = 4;
// Counted down on the first tick of a pair, so it lasts 20 pairs.
constexpr int HIT_SHIELD = 20;
constexpr int BURNT_OUT = 60;

bool banks_without_rolling() { return save_data.ship == SHIP_YF23J; }

void draw_layer(SpriteRequest request) {
    request.flags = DRAW_FLAG_EVERY_TICK;
    draw_sprite(request);
}

// The nose grinds against the tunnel's air.
void shed_sparks() {
    const int degrees = random_below(120) - 60;
    // Set on the spawn record before the shower is spawned from it.
    Spark{spawn}.colour = SPARK_YELLOW;
    spawn_spark_shower(
        cur.position() + Vec3{step_at_angle(degrees, 16).x, 10 + step_at_angle(degrees, 40).y, 0}, 10);
}

void take_refill(PlayerShip ship) {
    // A wreck is past repair: its armour of 0xFFFF is what makes the HUD show GAME OVER.
    if (cur.dying()) armour_refill = 0;
    // The sum is capped at full armour, so a refill that stays set for several updates cannot
    // overfill it.
    if (armour_refill != 0) ship.armour = std::min(ship.armour + armour_refill, full_armour());
}

// Returns whether it was fatal.
bool take_hit(PlayerShip ship) {
    ship.shield = HIT_SHIELD;
    // Cleared so that one hit is not counted again at the next update.
    cur.flags &= ~ACTOR_FLAG_HIT;
    play_sound(SOUND_SLOT_SHOT1, -1500);
    rumble();
    return lose_hit_points(damage_from_attacker());
}

void burn(PlayerShip ship, bool just_hit) {
    if (first_of_pair()) {
        ++ship.death_clock;
        start_force_feedback(FF_SAW_EAST);
        rumble();
    }
    // A fatal hit explodes at once; after that, there is one explosion for every second step of
    // the clock.
    if (just_hit || (first_of_pair() && ship.death_clock % 2 == 0)) spawn_explosion_small();
    if (ship.death_clock >= BURNT_OUT) return remove_self();
    project_current_actor();
    draw_layer({.sprite = SPRITE_SHIP + (banks_without_rolling() ? LEVEL_BANK / 2 : 0)});
}

int choose_sprite(PlayerShip ship) {
    const bool gun_flashes = ship.recoil != 0 && odd_update();
    if (ship.recoil != 0 && first_of_pair()) --ship.recoil;
    if (!banks_without_rolling()) return (gun_flashes ? SPRITE_SHIP_FIRING : SPRITE_SHIP) + ship.roll_frame;

    const int lean = ship.mode == MODE_CONTROL ? lean_of_input() : 0;
    // Leaning left aims for 0, level for 4 and right for 8. In a roll the lean counts as 0, so the
    // ship levels out. Halving the bank picks one of five pictures.
    if (first_of_pair()) ship.bank = approach(ship.bank, LEVEL_BANK + LEVEL_BANK * lean);
    return SPRITE_SHIP + ship.bank / 2;
}

void wear_shield(PlayerShip ship) {
    cur.collision_class = CLASS_NONE;
    if (first_of_pair()) --ship.shield;
    const s32 tail_y = SCREEN_CENTRE_Y + depth_scale(truncated((cur.y + 6) * PLANE_ZOOM));
    // The flash fades as the shield runs out: transparency is 5 with 19 left, 65 with 7 left and
    // 100 at 0.
    draw_layer({.sprite = SPRITE_SHIELD_FLASH,
                .kind = DRAW_ADDITIVE,
                .at = {draw_x, tail_y},
                .depth = draw_depth - 1,
                .transparency = 100 - 5 * ship.shield});
}

bool flies_through_tunnel() { return stage_number == STAGE_MOON_BASE && in_tunnel == STAGE_FLAG_SET; }

// A refill goes on adding until its aura has been seen, which needs the ship nearly level.
void show_aura(PlayerShip ship) {
    // Frames 7, 0 and 1 count as nearly level. On the others the refill stays set for a later
    // update.
    if (ship.roll_frame > 1 && ship.roll_frame != 7) return;
    draw_layer({.sprite = SPRITE_REPAIR_AURA,
                .kind = DRAW_ADDITIVE,
                .depth = draw_depth - 1,
                .transparency = 63 + random_below(25)});
    draw_layer({.sprite = SPRITE_REPAIR_AURA + 1,
                .kind = DRAW_ADDITIVE,
                .depth = draw_depth + 1,
                .transparency = 35 + random_below(30)});
    armour_refill = 0;
}

}  // namespace

void spawn_player_ship() {
    const Vec3 box = play_mode == PLAY_ATTRACT_DEMO ? Vec3{3, 5, 3} : Vec3{2, 3, 3};
    prepare_actor(ACTOR_PLAYER_SHIP, {120, 180, focal_length}, {box, CLASS_NONE, 200, carried_armour});
    spawn.flags = ACTOR_FLAG_EVERY_TICK;
    const PlayerShip ship{spawn};
    ship.mode = MODE_FLY_IN;
    ship.speed_limit = 90;
    ship.speed_x = biased(4);
    ship.speed_y = biased(-12);
    ship.speed_z = biased(-4);
    // The record must be filled in before this call, and the slot and serial can be read only
    // after it.
    spawn_root_actor();
    player_slot = last_spawned_slot;
    player_serial = last_spawned_serial();
}

void update_player_ship() {
    const PlayerShip ship{cur};
    if (flies_through_tunnel() && first_of_pair()) shed_sparks();
    take_refill(ship);
    // Cleared on each update, so it stays set only while track_target keeps setting it again.
    lock_on_active = false;
    if (cur.dying()) return burn(ship, false);
    // A hit that is not fatal falls through, and the ship still flies and draws in this update.
    if (cur.has(ACTOR_FLAG_HIT) && take_hit(ship)) return burn(ship, true);

    switch (ship.mode) {
        case MODE_FLY_IN: fly_in(ship); break;
        case MODE_CONTROL: control_player_ship(); break;
        case MODE_ROLL: roll(ship); break;
    }

    project_current_actor();
    draw_layer({.sprite = choose_sprite(ship)});
    // Leaving here keeps CLASS_NONE in force and puts off the aura, and with it the clearing of
    // the refill.
    if (ship.shield != 0) return wear_shield(ship);
    cur.collision_class = debug_invulnerable == 1 ? CLASS_BLAST : CLASS_PLAYER;
    if (armour_refill != 0 || flies_through_tunnel()) show_aura(ship);
}
