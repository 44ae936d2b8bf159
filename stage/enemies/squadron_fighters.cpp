// The fighters that squadrons are made of: four that fly recorded paths, and one that flies a curve.
#include "core/data/run_state.h"
#include "render/bezier.h"
#include "stage/behaviours.h"
#include "stage/enemies/craft.h"
#include "stage/enemies/enemies.h"
#include "stage/enemies/paths.h"
#include "stage/projectiles/bullets.h"

namespace {

// Flies two kinds of craft along fixed tracks and points their noses at where the track leads
// next. The path followers read steps from the recorded table, either three steps over four
// updates or one an update, and fire just where the table allows it. The Bezier flyer takes
// differences along one curve instead. Mirrored craft share the same data with x negated. The move
// comes before the drawing, and the nose angle is measured from the position stored before that
// move.
constexpr int AS_RECORDED = 1, MIRRORED = -1;

// Just the differences between its points are used, so the curve runs on from wherever the flyer
// starts.
constexpr Vec2 CURVE[] = {
    {0, -160}, {0, 0}, {80, 200}, {400, -180}, {200, -320}, {-480, -120}, {200, 80}, {120, 160}, {240, 240},
};
constexpr int CURVE_STEPS = 164;

struct Follower {
    Actor& self;
    u8& frozen = self.b0;
    u8& step = self.b1;
    u16& clock = self.w1;
    s32& stride_x = self.e0;
    s32& stride_y = self.e1;
};

// The nose points from where this update began to a point further along the way.
void draw_facing(Vec3 ahead) {
    const Vec3 gap = ahead - stored_self().position();
    // Adding 180 brings the angle into 0 to 360, and the remainder folds 360 to 0: a point
    // straight below gives 180 + 180, so angle 0.
    draw_craft(
        {.sprite = SPRITE_SQUADRON_FIGHTER, .angle = truncated(atan2_degrees(gap.x, -gap.y) + 180) % 360});
}

void fire_and_draw(Follower follower, int path, int direction, int fire_chance) {
    // step already names the next step to fly, so the flag that counts is the one before. At step
    // 0 the byte wraps to 255.
    const u8 last_step = follower.step - 1;
    if (difficulty_roll(fire_chance) && path_step_5bit(path, last_step).may_fire) fire_aimed_bullet();
    const Vec2 ahead = path_lookahead_5bit(path, follower.step);
    draw_facing(cur.position() + Vec3{direction * ahead.x, ahead.y, 0});
}

// Three steps of the path are spread over four updates.
void glide(Follower follower, int direction) {
    if (follower.clock % 4 == 0) {
        follower.stride_x = follower.stride_y = 0;
        for (int i = 0; i < 3; ++i) {
            const Vec2 delta = path_step_5bit(PATH_DIP, follower.step++).delta;
            follower.stride_x += direction * delta.x;
            follower.stride_y += delta.y;
        }
    }
    // Multiplying first keeps the fraction: a stride of 10 moves 2.5 units in each of the four
    // updates.
    fine_move_by({follower.stride_x * FINE_UNITS / 4, follower.stride_y * FINE_UNITS / 4});
}

void update_dipping_follower(int direction) {
    if (!craft_survives({.points = 80, .explode = spawn_explosion})) return;
    const Follower follower{cur};
    if (!follower.frozen) glide(follower, direction);
    ++follower.clock;
    if (cur.y < -120) remove_self();
    fire_and_draw(follower, PATH_DIP, direction, 1200);
}

void update_climbing_follower(int direction) {
    if (!craft_survives({.points = 75, .explode = spawn_explosion})) return;
    const Follower follower{cur};
    if (!follower.frozen) {
        const Vec2 delta = path_step_5bit(PATH_CLIMB, follower.step++).delta;
        move_by({direction * delta.x, delta.y});
    }
    if (cur.y > 122) remove_self();
    fire_and_draw(follower, PATH_CLIMB, direction, 500);
}

// How far the curve leads from the flyer's step in `steps` more, in fine units.
Vec3 along_curve(BezierFlyer flyer, int steps) {
    const int direction = flyer.curve == BezierFlyer::FROM_LEFT ? AS_RECORDED : MIRRORED;
    const auto point_at = [direction](int step) {
        constexpr int PER_FINE_UNIT = BEZIER_UNITS / FINE_UNITS;
        // Looking five steps ahead from step 160 asks for 165; the clamp holds that at the curve's
        // end, 164.
        const Vec2 point = bezier_point(CURVE, std::min(step, CURVE_STEPS), CURVE_STEPS);
        return Vec3{direction * point.x / PER_FINE_UNIT, point.y / PER_FINE_UNIT, 0};
    };
    return point_at(flyer.step + steps) - point_at(flyer.step);
}

// Returns the point to face.
Vec3 fly_curve(BezierFlyer flyer) {
    fine_move_by(along_curve(flyer, 1));
    // Taken before step goes up, so that it starts from the same place as the stored position it
    // is added to.
    const Vec3 lead = along_curve(flyer, 5);
    if (++flyer.step > 160) remove_self();
    return stored_self().position() + Vec3{lead.x / FINE_UNITS, lead.y / FINE_UNITS, 0};
}

}  // namespace

void update_path_follower_a() { update_dipping_follower(AS_RECORDED); }

void update_path_follower_b() { update_dipping_follower(MIRRORED); }

void update_path_follower_c() { update_climbing_follower(AS_RECORDED); }

void update_path_follower_d() { update_climbing_follower(MIRRORED); }

void update_bezier_flyer() {
    if (!craft_survives({.points = 80, .explode = spawn_explosion})) return;
    const BezierFlyer flyer{cur};
    // Any other curve value keeps the flyer in place, with its step standing still.
    const Vec3 ahead = flyer.curve <= BezierFlyer::FROM_RIGHT ? fly_curve(flyer) : cur.position();
    if (difficulty_roll(1200) && flyer.step > 40 && flyer.step < 120) fire_aimed_bullet();
    draw_facing(ahead);
}
