// What the player fires: bullets, and the missiles and shots that seek a target.
#include "stage/player/shots.h"

#include "core/audio/sound.h"
#include "core/data/scene.h"
#include "render/camera.h"
#include "render/queue.h"
#include "stage/behaviours.h"
#include "stage/effects/effects.h"
#include "stage/effects/explosions.h"
#include "stage/effects/sparks.h"
#include "stage/motion.h"
#include "stage/projectiles/body.h"
#include "stage/projectiles/missiles.h"

namespace {

// Updates the current shot by its kind. Bullets climb in a straight line until they hit or leave
// the top. Seekers first drift clear of the ship, then steer by headings toward a target kept as
// slot and serial, trailing smoke. The remaining kinds fly right, one of them as a chain of
// short-lived links. Removing a shot does not end its update, so code after a removal either
// returns, tests cur_alive or simply draws once more.
constexpr SparkFan FAN_RICOCHET = {600, 240};

// What one step of a seeker's speed is worth, in thousandths.
constexpr int MISSILE_SPEED_UNIT = 250, HOMING_SHOT_SPEED_UNIT = 275;

// A bullet that was hit on a pair's second tick flies on for that tick.
bool bursts_now() {
    // True means that the bullet has been removed and the caller must stop.
    if (!cur.has(ACTOR_FLAG_HIT) || !first_of_pair()) return false;
    play_sound(SOUND_SLOT_SHOT0, -1500);
    spawn_fireball({.frame = 4});
    spawn_spark_shower(cur.position(), 8);
    remove_self();
    return true;
}

void climb() {
    cur.y -= 7;
    if (cur.y < -140 && first_of_pair()) remove_self();
}

void draw_bullet(int sprite, DrawKind kind, int transparency, s32 behind) {
    project_current_actor();
    draw_sprite({.flags = DRAW_FLAG_EVERY_TICK,
                 .sprite = sprite,
                 .kind = kind,
                 .depth = draw_depth + behind,
                 .transparency = transparency});
}

void update_vulcan(PlayerShot shot) {
    if (bursts_now()) {
        roll_spark_class();
        return spawn_streak(FAN_RICOCHET);
    }
    const SpriteId tracer = shot.variant == 0 ? SPRITE_TRACER : SPRITE_TRACER_ALT;
    // Drawn before the climb, so it lies 7 units behind the two layers that follow. Each call
    // projects anew, which is why the same helper serves both places.
    draw_bullet(tracer, DRAW_ADDITIVE, 80, 2);  // a ghost where it was
    climb();
    draw_bullet(tracer, DRAW_TRANSLUCENT, 20, 0);
    draw_bullet(tracer, DRAW_ADDITIVE_HALF, 0, 1);
}

void update_stream(PlayerShot shot) {
    if (bursts_now()) return;
    climb();
    // The drift is a biased byte; a positive one carries the bullet to the left.
    cur.x -= unbiased_byte(shot.drift);
    draw_bullet(SPRITE_STREAM_BULLET, DRAW_ADDITIVE_HALF, 0, 0);
}

// A missile falls away sideways before it lights; a homing shot is lobbed ahead.
void leave_ship(Seeker seeker) {
    constexpr int QUARTER = FINE_UNITS / 4;
    if (seeker.kind == SHOT_SIDE_MISSILE) {
        const int side = seeker.phase == Seeker::LAUNCHED_LEFT ? -1 : 1;
        // The downward part shrinks with launch_left: 8 steps left give 2 units, 4 give 1 and 0
        // none, while the sideways pace stays the same.
        fine_move_by({side * seeker.speed * QUARTER, seeker.launch_left * QUARTER});
    } else {
        fine_move_by({0, -seeker.launch_left * QUARTER});
    }
    seeker.heading = HEADING_UP;
    if (seeker.launch_left != 0) {
        --seeker.launch_left;
    } else {
        // Reached on the update that finds the count already at 0; seeking starts on the next one,
        // at speed 6 whatever the launch speed was.
        seeker.phase = Seeker::HOMING;
        seeker.speed = 6;
    }
}

void seek(Seeker seeker) {
    // This also fills the spawn record that is used again below for a second puff.
    spawn_smoke({.heading = opposite(seeker.heading), .speed = seeker.speed / 6, .glow = GLOW_DARK_SMOKE});
    if (!find_actor(seeker.target_slot, seeker.target_serial)) {
        choose_target(seeker, cur.position(), {120, 150, 32});
    }
    // Looked up again because the search may have found nothing; the seeker then turns to fly
    // straight up.
    const Actor* target = find_actor(seeker.target_slot, seeker.target_serial);
    const int wanted = target ? aim_heading(target->position()) : HEADING_UP;
    turn_toward_heading(seeker.heading, wanted, seeker.turn_sense);
    const int speed_unit = seeker.kind == SHOT_HOMING ? HOMING_SHOT_SPEED_UNIT : MISSILE_SPEED_UNIT;
    // In thousandths of a unit: speed 6 moves a missile 1.5 units and a homing shot 1.65.
    fine_move(seeker.heading, seeker.speed * speed_unit);
    // The second puff gets the heading as it is after the turn, and is spawned only once the
    // seeker has moved.
    Effect{spawn}.heading = opposite(seeker.heading);
    spawn_again_halfway();
    ++seeker.speed;
}

void update_seeker(Seeker seeker) {
    // A seeker that did not survive must not steer or draw any more.
    if (!survives_or_explodes(0, spawn_explosion_small)) return;
    if (seeker.phase == Seeker::HOMING) {
        seek(seeker);
    } else {
        leave_ship(seeker);
    }
    if (outside_field(180, 144)) remove_self();
    const SpriteId missile = odd_update() ? SPRITE_SIDE_MISSILE_ALT : SPRITE_SIDE_MISSILE;
    project_current_actor();
    draw_sprite({.sprite = seeker.kind == SHOT_HOMING ? SPRITE_HOMING_SHOT : missile,
                 .kind = DRAW_ROTATED,
                 .angle = heading_angle(seeker.heading)});
}

// No ship carries the next two, which fly to the right.
void fly_right(int pace) {
    cur.x += pace;
    if (cur.x >= 170) remove_self();
}

void update_beam(PlayerShot link) {
    u8& age = link.variant;
    if (age == 0) fly_right(19);
    // A link that has just left the field must not lengthen the beam. Otherwise the next link is
    // placed where this one now stands, and the beam grows by 19 units as each new link takes its
    // own first step.
    if (age == 0 && cur_alive) {
        prepare_actor(ACTOR_PLAYER_SHOT, cur.position(), {{10, 4, 6}, CLASS_NONE, 1, 0});
        PlayerShot{spawn}.kind = SHOT_BEAM;
        spawn_actor();
    }
    // A link moves only in its first update and is removed in its second, so just the front of the
    // beam is ever present.
    if (++age == 2) remove_self();
    project_current_actor();
    draw_sprite({.sprite = SPRITE_BOLT_HALO, .kind = DRAW_TRANSLUCENT, .transparency = 50});
}

void update_shell() {
    if (cur.has(ACTOR_FLAG_HIT)) {
        for (int i = 0; i < 3; ++i) spawn_burst_fireball(point_in_small_burst());
        return remove_self();
    }
    fly_right(22);
    project_current_actor();
    draw_sprite({.sprite = SPRITE_BOLT_CORE});
}

}  // namespace

void choose_target(Seeker seeker, Vec3 point, Vec3 reach) {
    seeker.target_slot = find_lock_on_target(1, {.point = point, .reach = reach});
    // NO_SLOT is not an index into the actors, so the serial is read only for a slot that was
    // found.
    if (seeker.target_slot != NO_SLOT) seeker.target_serial = actors[seeker.target_slot].serial;
}

void update_player_shot() {
    const PlayerShot shot{cur};
    switch (shot.kind) {
        case SHOT_VULCAN: return update_vulcan(shot);
        case SHOT_STREAM: return update_stream(shot);
        case SHOT_SIDE_MISSILE:
        // Both kinds share one path; the seeker's own kind field later picks the launch, speed
        // unit and picture.
        case SHOT_HOMING: return update_seeker({cur});
        case SHOT_BEAM: return update_beam(shot);
        case SHOT_SHELL: return update_shell();
    }
}
