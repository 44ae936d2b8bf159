// The missile that coasts, takes aim, and boosts.
#include "core/audio/sound.h"
#include "core/data/scene.h"
#include "render/camera.h"
#include "render/queue.h"
#include "stage/behaviours.h"
#include "stage/effects/effects.h"
#include "stage/effects/explosions.h"
#include "stage/motion.h"
#include "stage/projectiles/missiles.h"

namespace {

// Flies a missile in three stages and draws its sight line. It coasts along its launch heading,
// slowing while the nose turns to the player, stops crossing the field until the nose is on
// target, then speeds along that fixed heading. fly wraps each stage in the same depth homing,
// field check and drawing. Sight-line segments are the same actor type in a fourth phase that they
// never leave, with some registers put to other uses.
enum Phase : u8 { COASTING, AIMING, BOOSTING, SIGHT_LINE };

constexpr int BOOST_SPEED_UNIT = 575;  // thousandths

struct Missile {
    Actor& self;
    u8& nose = self.b0;
    u8& speed = self.b1;  // half units, until it boosts
    u8& phase = self.b2;
    u8& launch_heading = self.b3;
    u8& turn_sense = self.b4;
    u16& look = self.w0;

    // A segment of the sight line.
    u8& segments_left = self.b1;
    // Overlaps launch_heading, as segments_left overlaps speed, so the phase must be known before
    // these are read.
    u8& age = self.b3;
};

void spawn_sight_segment(Vec3 at, int nose, int segments_left) {
    prepare_actor(ACTOR_GUIDED_MISSILE, at, enemy_body({6, 6, 6}, 1, 0));
    Missile segment{spawn};
    segment.phase = SIGHT_LINE;
    segment.nose = nose;
    segment.age = 0;
    segment.segments_left = segments_left;
    spawn_actor();
}

void cast_sight_line(Missile missile) {
    if (missile.look == GUIDED_SIGHT) spawn_sight_segment(cur.position() + Vec3{0, 0, 1}, missile.nose, 5);
}

void coast(Missile missile) {
    turn_toward_heading(missile.nose, aim_heading(), missile.turn_sense);
    fine_move(missile.launch_heading, missile.speed * FINE_UNITS / 2);
    // The starting speed must be at least 1, since 0 would wrap to 255. From 4 the missile coasts
    // 2, 1.5, 1 and 0.5 units, and reaches AIMING with the speed at 0, ready for boost to build
    // on.
    if (--missile.speed == 0) missile.phase = AIMING;
}

void aim(Missile missile) {
    const u8 toward_player = aim_heading();
    turn_toward_heading(missile.nose, toward_player, missile.turn_sense, 2);
    if (missile.nose == toward_player) missile.phase = BOOSTING;
    cast_sight_line(missile);
}

void boost(Missile missile) {
    spawn_smoke({.heading = opposite(missile.nose), .speed = missile.speed / 11, .shade = SHADE_LIGHT_SMOKE});
    // The speed now counts in steps of 0.575 units: 0.575 on the first update, 11.5 on the
    // twentieth.
    fine_move(missile.nose, ++missile.speed * BOOST_SPEED_UNIT);
    // Reuses the smoke still in the template, so no other spawn may come between, and the sight
    // line has to wait until after.
    spawn_again_halfway();
    cast_sight_line(missile);
}

void draw(Missile missile) {
    const int angle = heading_angle(missile.nose);
    project_current_actor();
    if (missile.look == GUIDED_GLOWING) {
        draw_sprite({.sprite = SPRITE_HOMING_SHOT,
                     .kind = DRAW_ROTATED_TRANSLUCENT,
                     .transparency = 50,
                     .angle = angle});
    }
    const SpriteId sight = missile.phase == COASTING ? SPRITE_WARNING_MARK : SPRITE_LOCK_SIGHT;
    const SpriteId hull = odd_update() ? SPRITE_GUIDED_MISSILE_ALT : SPRITE_GUIDED_MISSILE;
    draw_sprite({.sprite = missile.look == GUIDED_SIGHT ? sight : hull,
                 .kind = DRAW_ROTATED,
                 .depth = draw_depth + 1,
                 .angle = angle});
}

void fly(Missile missile, void (*step)(Missile)) {
    home_in_depth();
    step(missile);
    if (outside_field(190, 150)) remove_self();
    draw(missile);
}

void update_sight_segment(Missile segment) {
    if (++segment.age == 1) {
        move_along(segment.nose, 16);
        // Five segments in all: the count runs 4, 3, 2, 1, 0 and the last places none.
        // Transparency follows it from 20 to 100, so the line fades with distance.
        if (--segment.segments_left != 0) {
            spawn_sight_segment(cur.position(), segment.nose, segment.segments_left);
        }
    }
    if (segment.age == 2) remove_self();
    project_current_actor();
    draw_sprite({.sprite = SPRITE_SIGHT_LINE,
                 .kind = DRAW_ROTATED_TRANSLUCENT,
                 .depth = draw_depth + 1,
                 .transparency = 100 - 20 * segment.segments_left,
                 .angle = heading_angle(segment.nose)});
}

}  // namespace

void update_guided_missile() {
    if (!survives_or_explodes(100)) return;
    const Missile missile{cur};
    switch (missile.phase) {
        case COASTING: return fly(missile, coast);
        case AIMING: return fly(missile, aim);
        case BOOSTING: return fly(missile, boost);
        case SIGHT_LINE: return update_sight_segment(missile);
    }
}

void spawn_guided_missile(const GuidedMissileOrder& order) {
    prepare_actor(ACTOR_GUIDED_MISSILE, order.at, order.body);
    spawn.flags = 0;
    Missile missile{spawn};
    missile.nose = order.nose;
    missile.launch_heading = order.launch_heading;
    missile.speed = order.speed;
    missile.phase = COASTING;
    missile.look = order.look;
    spawn_actor();
}

void launch_guided_pair(GuidedMissileOrder order) {
    play_sound(SOUND_SLOT_SHOT3, -500);
    spawn_guided_missile(order);
    // Negating both headings mirrors the second missile about heading zero. The order is a copy,
    // so the caller's stays as it was.
    order.nose = wrap_heading(-order.nose);
    order.launch_heading = wrap_heading(-order.launch_heading);
    spawn_guided_missile(order);
    spawn_muzzle_flash({.kind = EFFECT_FIREBALL});
}
