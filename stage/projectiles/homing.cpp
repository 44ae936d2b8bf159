// The missile and the bullet that keep turning toward the player.
#include "core/actors/hits.h"
#include "core/data/scene.h"
#include "render/queue.h"
#include "stage/behaviours.h"
#include "stage/effects/effects.h"
#include "stage/effects/explosions.h"
#include "stage/motion.h"
#include "stage/projectiles/missiles.h"
#include "stage/sizing.h"

namespace {

// Steers two kinds of homer, a smoking missile and a bullet that trails fading orbs. Both turn
// toward the player, move, speed up to a cap and are removed outside the field. Each trail gets
// two marks an update, one from before the move and one half-way along it, so the order of
// spawning and moving matters. The orbs are actors of the bullet's own type, told apart by their
// role.
constexpr int MISSILE_SPEED_UNIT = 258;  // thousandths

enum TrailRole : u8 { HEAD, PIECE };

struct TrailBullet {
    Actor& self;
    u8& role = self.b5;
    u8& age = self.b0;  // of a piece

    // The head's position before its last move, each biased.
    u16& last_x = self.w0;
    u16& last_y = self.w1;
    u16& last_z = self.w2;
};

// Half-way between a biased word and a position, as the head works it out: in biased terms, rounding down.
s32 halfway(u16 last, s32 now) { return ((last + now + WORD_BIAS) >> 1) - WORD_BIAS; }

void speed_up_within_field(HomingMissile missile, int top_speed) {
    if (missile.speed < top_speed) ++missile.speed;
    if (outside_field(170, 126)) remove_self();
}

void draw_trail_orb(int transparency) {
    project_current_actor();
    draw_sprite({.sprite = SPRITE_ORB_RED,
                 .kind = DRAW_TRANSLUCENT,
                 .depth = draw_depth + 1,
                 .scale = depth_scale(37),
                 .transparency = transparency});
}

void leave_piece(Vec3 at) {
    prepare_actor(ACTOR_HOMING_TRAIL_BULLET, at, bullet_body({}, 1));
    const TrailBullet piece{spawn};
    piece.role = PIECE;
    piece.age = 0;
    // A piece is marked like a puff of light smoke, though nothing reads these.
    const Effect marks{spawn};
    marks.glow = GLOW_ORANGE;
    marks.kind = EFFECT_SMOKE;
    marks.shade = SHADE_LIGHT_SMOKE;
    spawn_actor();
}

void lead_trail(HomingMissile head) {
    const TrailBullet trail{cur};
    // The old position has to be marked and recorded before fine_move overwrites it.
    leave_piece(cur.position());
    trail.last_x = biased(cur.x);
    trail.last_y = biased(cur.y);
    trail.last_z = biased(cur.z);
    turn_toward_heading(head.heading, aim_heading(), head.turn_sense);
    fine_move(head.heading, head.speed * FINE_UNITS / 2);
    // Going from 10 to 13 gives 11, and from -10 to -13 gives -12. At speed 20 the head moves 10
    // units, so its pieces lie about 5 apart.
    leave_piece({halfway(trail.last_x, cur.x), halfway(trail.last_y, cur.y), halfway(trail.last_z, cur.z)});
    speed_up_within_field(head, 45);
    draw_trail_orb(0);
}

}  // namespace

void update_homing_missile() {
    if (!survives_or_explodes(150)) return;
    const HomingMissile missile{cur};
    const bool keen = missile.homing_rate == HOMING_EVERY_UPDATE;
    spawn_smoke({.glow = keen ? u8{GLOW_PALE} : GLOW_DARK_SMOKE});
    // Any other rate skips this block, and the missile flies straight on.
    if (keen || (missile.homing_rate == HOMING_EVERY_OTHER && !odd_update())) {
        home_in_depth();
        turn_toward_heading(missile.heading, aim_heading(), missile.turn_sense);
    }
    // Speed counts in steps of 0.258 units, so the cap of 50 means 12.9 an update.
    fine_move(missile.heading, missile.speed * MISSILE_SPEED_UNIT);
    spawn_again_halfway();
    speed_up_within_field(missile, 50);

    project_current_actor();
    draw_sprite({.sprite = SPRITE_HOMING_MISSILE,
                 .kind = DRAW_ROTATED,
                 .depth = draw_depth + 1,
                 .angle = heading_angle(missile.heading)});
}

void update_homing_trail_bullet() {
    if (!survives_hits(15)) {
        spawn_fireball({.frame = 4, .glow = GLOW_PALE});
        return remove_self();
    }
    const TrailBullet bullet{cur};
    if (bullet.role == HEAD) {
        lead_trail({cur});
    } else if (bullet.role == PIECE) {
        // Transparency climbs by 7 an update, from 7 to 70, and the tenth update draws the piece a
        // last time.
        if (++bullet.age == 10) remove_self();
        draw_trail_orb(7 * bullet.age);
    }
}

void spawn_homing_missile(const HomingMissileOrder& order) {
    prepare_actor(order.type, order.at, order.body);
    HomingMissile missile{spawn};
    missile.heading = wrap_heading(order.heading);
    missile.speed = order.speed;
    // Cleared because the template may hold another actor's value in that register.
    missile.turn_sense = 0;
    missile.homing_rate = order.homing_rate;
    spawn_actor();
}

void spawn_again_halfway() {
    // Works on the template of the latest spawn and changes only x and y, so no other spawn may
    // come between. A puff at 100 with the actor now at 112 is repeated at 106.
    spawn.x = (spawn.x + cur.x) / 2;
    spawn.y = (spawn.y + cur.y) / 2;
    spawn_actor();
}
