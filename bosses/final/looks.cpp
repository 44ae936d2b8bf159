// How the final boss is drawn.
#include "bosses/final/looks.h"

#include "render/geometry.h"
#include "render/pixel_layout.h"
#include "render/queue.h"

namespace {

// Draws the boss as a sprite body with wings made of glowing triangles. Both wing routines
// describe a right wing and hand its triangles to one helper, which mirrors them for the left, so
// the two sides stay symmetrical. The wings are placed from the current actor's position, which
// the helper moves and puts back. Drawing the blue wings also advances the boss's flap angle, so
// the number of calls sets the pace of the beat.
constexpr u16 WING_BLUE = 0x001F;  // RGB565

// Draws a triangle of a right wing, or its mirror image. It turns about `root`, an offset from the boss.
void draw_vane(Flank flank, Vec3 root, Triangle vane) {
    root.x *= flank;
    for (Vec3& point : vane.points) point.x *= flank;
    // A mirror image in x reverses turns about y and z but not turns about x, so rotation.x is
    // left as it is.
    vane.rotation.y *= flank;
    vane.rotation.z *= flank;
    if (flank == LEFT) vane.swap = !vane.swap;
    vane.flags = POLY_GLOW;

    // The actor itself is moved to the root for the submit. Without the restore, each triangle
    // would start from the last one's root and the boss would drift.
    const Vec3 centre = cur.position();
    move_by(root);
    submit_actor_triangle_pts(vane);
    cur.set_position(centre);
}

void draw_blue_wing(Flank flank, Rotation rotation) {
    constexpr Vec3 SHOULDER = {14, -8, -2};
    constexpr Vec3 FRONT = {40, -10, 0}, BACK = {50, 30, 0}, TIP = {160, 10, 0};
    draw_vane(flank, SHOULDER,
              {.points = {Vec3{}, FRONT, BACK}, .rotation = rotation, .colour = WING_BLUE, .swap = true});
    draw_vane(flank, SHOULDER, {.points = {FRONT, BACK, TIP}, .rotation = rotation, .colour = WING_BLUE});
}

struct GreenWing {
    Vec3 root, top, tip;
    int tilt;
};
constexpr GreenWing GREEN_WINGS[] = {
    {.root = {0, 0, 2}, .top = {0, -60, 0}, .tip = {75, 90, 0}, .tilt = -5},
    {.root = {0, 0, -2}, .top = {0, -45, 0}, .tip = {40, 80, 0}, .tilt = 5},
};

}  // namespace

void draw_boss_body(SpriteId sprite, int flash_transparency) {
    project_current_actor();
    draw_sprite({.sprite = sprite, .kind = cur_hit_flash, .transparency = flash_transparency});
}

void flap_blue_wings(FinalBoss boss) {
    boss.flap_angle = (boss.flap_angle + 45) % 360;
    // Eight calls make a full beat. From an angle of 0 the sine gives 2, 3, 2, 0, -2, -3, -2, 0,
    // and the cosine runs a quarter beat apart, so the two pairs never move in step.
    const int outer_beat = truncated(3 * sin_degrees(boss.flap_angle));
    const int inner_beat = truncated(3 * cos_degrees(boss.flap_angle));
    for (const Flank flank : {RIGHT, LEFT}) {
        draw_blue_wing(flank, {.y = -5, .z = -35 - outer_beat});
        draw_blue_wing(flank, {.y = -7, .z = -65 - inner_beat});
    }
}

void draw_green_wings(int green) {
    constexpr Vec3 WAIST = {5, 30, 0};
    // Green has six bits in this layout, so the argument runs from 0 to FULL_GREEN.
    const u16 colour = LAYOUT_565.join({0, static_cast<u16>(green), 0});
    for (const GreenWing& wing : GREEN_WINGS) {
        for (const Flank flank : {RIGHT, LEFT}) {
            draw_vane(flank, wing.root,
                      {.points = {wing.top, wing.tip, WAIST},
                       .rotation = {.x = wing.tilt},
                       .colour = colour,
                       .swap = true});
        }
    }
}
