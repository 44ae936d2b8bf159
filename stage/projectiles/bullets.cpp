// Enemy bullets that fly straight.
#include "stage/projectiles/bullets.h"

#include <cstdlib>

#include "core/actors/hits.h"
#include "core/data/random.h"
#include "render/queue.h"
#include "stage/behaviours.h"
#include "stage/effects/effects.h"
#include "stage/motion.h"
#include "stage/sizing.h"

namespace {

// Moves, draws and fires enemy bullets that keep one heading. An update function first gives up a
// bullet that did not survive its hits, then moves it, removes it past the field's edge and draws
// it by its look. A bullet that has just left the field still reaches its drawing calls, because
// the update runs on after remove_self. The firing functions fill the spawn template through
// prepare_actor and the Bullet registers, then spawn.
void fly(Bullet bullet, int half_width, int half_height) {
    // With quarter speed, 24 means 6 units an update. A bullet on half steps moves 3 at a time but
    // twice as often, so it covers the same ground.
    int pace = bullet.gearing == Bullet::QUARTER_SPEED ? FINE_UNITS / 4 : FINE_UNITS;
    if (bullet.stepping == Bullet::HALF_STEPS) pace /= 2;
    fine_move(bullet.heading, bullet.speed * pace);
    if (outside_field(half_width, half_height)) remove_self();
    project_current_actor();
}

// A bullet is drawn in one or two layers.
enum Layer { FRONT, BACK };

void draw_layer(Bullet bullet, Layer layer, SpriteRequest request) {
    // Flags, depth and scale are overwritten here, so whatever a caller puts in them is lost. BACK
    // adds one to the depth, which puts that layer behind.
    request.flags = bullet.stepping == Bullet::HALF_STEPS ? DRAW_FLAG_EVERY_TICK : 0;
    request.depth = draw_depth + layer;
    request.scale = bullet_scale(bullet.size);
    draw_sprite(request);
}

void draw_glowing(Bullet bullet, SpriteId glow, int least_transparency, SpriteId core) {
    // Added to the least transparency, this gives 10..50 for a pellet and 60..100 for an orb.
    const int flicker = next_random() / 819;  // 0..40
    draw_layer(bullet, FRONT,
               {.sprite = glow, .kind = DRAW_ADDITIVE, .transparency = least_transparency + flicker});
    draw_layer(bullet, BACK, {.sprite = core, .kind = DRAW_TRANSLUCENT, .transparency = 30});
}

void draw_bolt(Bullet bullet, Layer layer, int sprite, int transparency = 0) {
    draw_layer(bullet, layer,
               {.sprite = sprite,
                .kind = DRAW_ROTATED_TRANSLUCENT,
                .transparency = transparency,
                .angle = bolt_angle(bullet.heading)});
}

void fire_at_player(int speed, BulletLook look, int size, const Body& body) {
    spawn_bullet({.heading = aim_heading(),
                  .speed = speed,
                  .quarter_speed = true,
                  .every_tick = true,
                  .look = look,
                  .size = size,
                  .body = body});
    spawn_muzzle_flash();
}

}  // namespace

void update_round_bullet() {
    if (!survives_hits(0)) return remove_self();
    const Bullet bullet{cur};
    fly(bullet, 170, 128);
    switch (bullet.look) {
        case LOOK_PELLET: return draw_glowing(bullet, SPRITE_ROUND_BULLET_GLOW, 10, SPRITE_ROUND_BULLET);
        case LOOK_ORB: return draw_glowing(bullet, SPRITE_ORB_RED, 60, SPRITE_ORB_ORANGE);
        // Any other look is an offset from SPRITE_PUFF: 4 shows the fourth sprite after it.
        default: return draw_layer(bullet, FRONT, {.sprite = SPRITE_PUFF + bullet.look});
    }
}

void update_spin_bullet() {
    if (!survives_hits(0)) return remove_self();
    const Bullet bullet{cur};
    fly(bullet, 190, 136);
    // The actor type decides what a look means: 0 is the haloed bolt here but the pellet in
    // update_round_bullet.
    switch (bullet.look) {
        case LOOK_GLOWING_BOLT:
            draw_layer(bullet, BACK,
                       {.sprite = SPRITE_LONG_GLOW,
                        .kind = DRAW_ROTATED_HALF,
                        .angle = heading_angle(bullet.heading)});
            return draw_bolt(bullet, FRONT, SPRITE_BOLT_CORE);
        case LOOK_HALOED_BOLT:
            draw_bolt(bullet, BACK, SPRITE_BOLT_HALO);
            return draw_bolt(bullet, FRONT, SPRITE_BOLT_CORE, random_flicker());
        case LOOK_PLAIN_BOLT: return draw_bolt(bullet, BACK, SPRITE_BOLT);
        default: return draw_bolt(bullet, BACK, SPRITE_BOLT_CORE + bullet.look);
    }
}

void update_accel_bullet() {
    if (!survives_hits(0)) return remove_self();
    const Bullet bullet{cur};
    // Moves at the old speed, then raises it: from 10 it goes 5, 5.5 and 6 units. The gearing and
    // stepping registers play no part here.
    fine_move(bullet.heading, bullet.speed++ * FINE_UNITS / 2);
    if (outside_field(170, 128)) remove_self();
    project_current_actor();
    draw_sprite({.sprite = SPRITE_ORB_RED,
                 .kind = DRAW_TRANSLUCENT,
                 .depth = draw_depth + 1,
                 .scale = bullet_scale(bullet.size)});
    spawn_fireball({.at = muzzle(), .frame = 4});
}

void spawn_bullet(const BulletOrder& order) {
    prepare_actor(order.type, order.at, order.body);
    Bullet bullet{spawn};
    bullet.heading = wrap_heading(order.heading);
    bullet.speed = order.speed;
    bullet.look = order.look;
    bullet.size = order.size;
    if (order.quarter_speed) bullet.gearing = Bullet::QUARTER_SPEED;
    if (order.every_tick) {
        spawn.flags = ACTOR_FLAG_EVERY_TICK;
        bullet.stepping = Bullet::HALF_STEPS;
    }
    spawn_actor();
}

void spawn_orb(const OrbOrder& order) {
    spawn_bullet({.at = order.at,
                  .heading = order.heading,
                  .speed = order.speed,
                  .quarter_speed = true,
                  .every_tick = true,
                  .look = LOOK_ORB,
                  .size = order.size,
                  .body = bullet_body({3, 3, 3}, order.power)});
}

// Orbs leave by default from muzzle(), one step in front of the actor, so two steps puts the flash
// before them.
void spawn_orb_flash() { spawn_muzzle_flash({.flags = 0, .z = cur.z - 2}); }

void fire_aimed_bullet() { fire_at_player(24, LOOK_PELLET, 100, PELLET_BODY); }

void fire_aimed_bullet_large() { fire_at_player(20, LOOK_ORB, 50, bullet_body({5, 5, 5}, 1)); }

// Its speed is chosen so that it crosses the plane in the time it would need to reach the player's depth.
void fire_depth_timed_shot() {
    const int across = std::max(1, truncated(distance_to_player()));
    // Counts on the depth gap closing by 4 an update, and the minimum of 1 keeps the division
    // below from failing. A player 120 across and 80 deep gives 20 updates and a speed of 6.
    const int updates = std::max(1, std::abs(cur.z - player_z) / 4);
    prepare_actor(ACTOR_ATTACHED_HITZONE, muzzle(), bullet_body({5, 5, 5}, 1));
    Bullet shot{spawn};
    shot.heading = aim_heading();
    shot.speed = across / updates;
    shot.look = 4;
    spawn_actor();
    spawn_muzzle_flash();
}
