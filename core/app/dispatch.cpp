// Ties each actor type to its behaviour.
#include "bosses/behaviours.h"
#include "core/actors/actors.h"
#include "core/app/hot_keys.h"
#include "core/data/run_state.h"
#include "core/screens/behaviours.h"
#include "stage/behaviours.h"

namespace {

// Calls the one behaviour that belongs to the current actor's type. Behaviours take no arguments:
// they work on the shared `cur`, which must hold the actor before this is called. A type without a
// case does nothing here and, since `cur_alive` stays as the caller set it, counts as still alive.
// A new type therefore needs a case of its own, or its actors will sit idle without any message.
void run_behaviour() {
    switch (cur.type) {
        // Each case returns the call of a void function, which leaves the switch at once, so no
        // case can run into the next. The order of the cases does not matter.
        case ACTOR_STAGE_DIRECTOR: return update_stage_director();
        case ACTOR_PLAYER_SHIP: return update_player_ship();
        // The score for a kill depends on this type too: score_kill() looks for it together with a
        // `b0` of SHOT_VULCAN before it measures the range.
        case ACTOR_PLAYER_SHOT: return update_player_shot();
        // A kill by an actor of this type pays double at any distance, see score_kill().
        case ACTOR_EFFECT: return update_effect();
        case ACTOR_ROUND_BULLET: return update_round_bullet();
        case ACTOR_SPIN_BULLET: return update_spin_bullet();
        case ACTOR_CHAIN_BULLET: return update_chain_bullet();
        case ACTOR_HOMING_MISSILE: return update_homing_missile();
        case ACTOR_STRAIGHT_CHAIN_BULLET: return update_straight_chain_bullet();
        case ACTOR_ACCEL_BULLET: return update_accel_bullet();
        case ACTOR_GUIDED_MISSILE: return update_guided_missile();
        case ACTOR_ORBITING_PART: return update_orbiting_part();
        case ACTOR_HOMING_TRAIL_BULLET: return update_homing_trail_bullet();
        case ACTOR_STAGE_CAPTION: return update_stage_caption();
        case ACTOR_SQUADRON: return update_squadron();
        case ACTOR_DART: return update_dart();
        case ACTOR_DROP_GUNSHIP: return update_drop_gunship();
        case ACTOR_CHARGER: return update_charger();
        case ACTOR_STAGE6_MIDBOSS: return update_stage6_midboss();
        case ACTOR_MIDBOSS_ARM: return update_midboss_arm();
        case ACTOR_TRAIL_MISSILE: return update_trail_missile();
        case ACTOR_SMOKE_PUFF: return update_smoke_puff();
        case ACTOR_PATH_FOLLOWER_A: return update_path_follower_a();
        case ACTOR_PATH_FOLLOWER_B: return update_path_follower_b();
        case ACTOR_PATH_FOLLOWER_C: return update_path_follower_c();
        case ACTOR_PATH_FOLLOWER_D: return update_path_follower_d();
        case ACTOR_CROSSING_DIVER_RIGHT: return update_crossing_diver_right();
        case ACTOR_CROSSING_DIVER_LEFT: return update_crossing_diver_left();
        case ACTOR_MISSILE_CHARGER: return update_missile_charger();
        case ACTOR_DROP_ATTACKER: return update_drop_attacker();
        case ACTOR_DOGFIGHTER: return update_dogfighter();
        case ACTOR_STAGE0_BOSS: return update_stage0_boss();
        case ACTOR_STAGE0_BOSS_ARMOUR: return update_stage0_boss_armour();
        case ACTOR_BURST_GUNSHIP: return update_burst_gunship();
        case ACTOR_INTERCEPTOR: return update_interceptor();
        case ACTOR_RISING_LAUNCHER: return update_rising_launcher();
        case ACTOR_STRIKE_MARKER: return update_strike_marker();
        case ACTOR_MISSILE_POD: return update_missile_pod();
        case ACTOR_ROCKET_DRONE: return update_rocket_drone();
        case ACTOR_DRIFTING_OBJECT: return update_drifting_object();
        case ACTOR_SPINNING_OBJECT: return update_spinning_object();
        case ACTOR_SPARK: return update_spark();
        case ACTOR_FALLING_BACKDROP: return update_falling_backdrop();
        case ACTOR_SCENERY_COLUMN: return update_scenery_column();
        case ACTOR_SWEEP_SCENERY_FLICKER: return update_sweep_scenery_flicker();
        case ACTOR_SWEEP_SCENERY: return update_sweep_scenery();
        case ACTOR_SCENERY_SPRITE: return update_scenery_sprite();
        case ACTOR_DRIFT_PARTICLE: return update_drift_particle();
        case ACTOR_RING_SCENERY: return update_ring_scenery();
        case ACTOR_BACKDROP_PLANES: return update_backdrop_planes();
        case ACTOR_LIGHTNING_SEGMENT: return update_lightning_segment();
        case ACTOR_FLEET_WARSHIP: return update_fleet_warship();
        case ACTOR_STAGE1_BOSS: return update_stage1_boss();
        case ACTOR_STAGE1_BOSS_DRONE: return update_stage1_boss_drone();
        case ACTOR_LASER_BOLT: return update_laser_bolt();
        case ACTOR_ATTACHED_HITZONE: return update_attached_hitzone();
        case ACTOR_FIRE_PARTICLE: return update_fire_particle();
        case ACTOR_STAGE2_BOSS: return update_stage2_boss();
        case ACTOR_BOSS_BOMB: return update_boss_bomb();
        case ACTOR_FINAL_BOSS_DRONE: return update_final_boss_drone();
        case ACTOR_FINAL_BOSS_POD: return update_final_boss_pod();
        case ACTOR_FLARE_BOMB: return update_flare_bomb();
        case ACTOR_BOSS_WRECK_RINGS: return update_boss_wreck_rings();
        case ACTOR_MODEL_FLYBY: return update_model_flyby();
        case ACTOR_KAMIKAZE_FIGHTER: return update_kamikaze_fighter();
        case ACTOR_STRAFING_GUNSHIP: return update_strafing_gunship();
        case ACTOR_BEZIER_FLYER: return update_bezier_flyer();
        case ACTOR_SPIRAL_GUNSHIP: return update_spiral_gunship();
        case ACTOR_MODEL_PROP: return update_model_prop();
        case ACTOR_STAGE6_BOSS: return update_stage6_boss();
        case ACTOR_STAGE6_BOSS_POD: return update_stage6_boss_pod();
        case ACTOR_ORBIT_HAZARD: return update_orbit_hazard();
        case ACTOR_SCENERY_TURRET: return update_scenery_turret();
        // Spawned by score_with_popup() at the place of the kill, with the KillBonus in `b1`, `b0`
        // at 0 and no collision class.
        case ACTOR_KILL_BONUS_POPUP: return update_kill_bonus_popup();
        case ACTOR_FINAL_BOSS: return update_final_boss();
        case ACTOR_PIXEL_DIVER: return update_pixel_diver();
        case ACTOR_PIXEL_SWINGER: return update_pixel_swinger();
        case ACTOR_PIXEL_DART: return update_pixel_dart();
        // Among the screens from here on are the controllers that load_scene() starts.
        // start_controller() clears all actors first, so a controller begins as the sole actor of
        // its scene.
        case ACTOR_TITLE_SCREEN: return update_title_screen();
        case ACTOR_RESULT_SCREEN: return update_result_screen();
        case ACTOR_LOGO_SCREEN: return update_logo_screen();
        // Serves two scenes, SCENE_AREA_CLEAR and SCENE_FINAL_CLEAR, which start it with the same
        // fields. It has to look at the scene if it is to tell them apart.
        case ACTOR_CLEAR_PICTURE_SCREEN: return update_clear_picture_screen();
        case ACTOR_STAFF_ROLL: return update_staff_roll();
        case ACTOR_STAFF_LINE: return update_staff_line();
        case ACTOR_WARP_SPRITE: return update_warp_sprite();
        // Started with ACTOR_FLAG_EVERY_TICK, and with a value from the save data in `w3`.
        case ACTOR_MENU_SCREEN: return update_menu_screen();
        case ACTOR_MODEL_VIEWER: return update_model_viewer();
        // When load_movie() has finished, sound and display are released, so this behaviour runs
        // without them until return_from_movie() sets them up again.
        case ACTOR_MOVIE_PLAYER: return update_movie_player();
    }
}

}  // namespace

// Runs one update of the current actor, then tells its group if the actor ended in it.
void dispatch_behaviour() {
    // Set anew for each actor, because the flag is shared and the one before may have left it
    // false. A behaviour ends its actor by clearing it.
    cur_alive = true;
    run_behaviour();
    // This covers an actor that ends for whatever reason, such as one that was never shot. One
    // killed by a hit has already sent a report from die(), and this one follows when its
    // behaviour clears the flag.
    if (!cur_alive) report_to_group(GroupNews::GONE);
    // The keys are looked at after the behaviour, once for each call of this function and not once
    // per tick, so handle_hot_keys() must bear being called repeatedly. In other play modes the
    // keys change nothing.
    if (play_mode == PLAY_LIVE) handle_hot_keys();
}
