// How the final boss is drawn.
#include "bosses/final/looks.h"

#include "core/data/scene.h"
#include "render/geometry.h"
#include "render/pixel_layout.h"
#include "render/queue.h"

namespace {

// RGB565.
constexpr u16 SHELL_WHITE = 0xE7FE;
constexpr u16 RING_GREEN = 0x03E8, RING_TEAL = 0x03EC, RING_DARK_GREEN = 0x0320;
constexpr u16 WING_BLUE = 0x001F;

// Corner number `corner` of a level circle around the boss's axis.
Vec3 on_circle(int radius, s32 y, int corner, int corners) {
    const double degrees = corner * 360.0 / corners;
    return {truncated(radius * cos_degrees(degrees)), y, truncated(radius * sin_degrees(degrees))};
}

void draw_double_cone(int spin) {
    constexpr int CORNERS = 16;
    constexpr Vec3 TOP = {0, -100, 0}, BOTTOM = {0, 60, 0};
    for (int i = 0; i < CORNERS; ++i) {
        const Vec3 from = on_circle(30, 30, i, CORNERS), to = on_circle(30, 30, i + 1, CORNERS);
        for (const auto& face : {std::array{from, to, TOP}, std::array{from, BOTTOM, to}}) {
            submit_actor_triangle_pts({.points = face, .rotation = {.y = spin}, .colour = SHELL_WHITE});
        }
    }
}

struct Ring {
    int radius;
    s32 top, bottom;
    int spin;
    u16 colour;
    u16 second_colour = colour;
};

void draw_ring(const Ring& ring) {
    constexpr int CORNERS = 12;
    const auto top = [&](int corner) { return on_circle(ring.radius, ring.top, corner, CORNERS); };
    const auto bottom = [&](int corner) { return on_circle(ring.radius, ring.bottom, corner, CORNERS); };
    const auto draw_face = [&](const std::array<Vec3, 3>& face, u16 colour) {
        submit_actor_triangle_pts({.points = face,
                                   .rotation = {.y = ring.spin},
                                   .colour = colour,
                                   .flags = POLY_GLOW | POLY_TWO_SIDED});
    };
    for (int i = 0; i < CORNERS; ++i) {
        draw_face({top(i), top(i + 1), bottom(i)}, ring.colour);
        draw_face({top(i + 1), bottom(i + 1), bottom(i)}, ring.second_colour);
    }
}

// Draws a triangle of a right wing, or its mirror image. It turns about `root`, an offset from the boss.
void draw_vane(Flank flank, Vec3 root, Triangle vane) {
    root.x *= flank;
    for (Vec3& point : vane.points) point.x *= flank;
    vane.rotation.y *= flank;
    vane.rotation.z *= flank;
    if (flank == LEFT) vane.swap = !vane.swap;
    vane.flags = POLY_GLOW;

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

void draw_spinning_shell() {
    const int spin = scene_tick % 60 * 6, slow_spin = scene_tick % 120 * 3;
    draw_double_cone(spin);
    draw_ring({.radius = 37,
               .top = 20,
               .bottom = 50,
               .spin = 360 - spin,
               .colour = RING_GREEN,
               .second_colour = RING_TEAL});
    draw_ring({.radius = 42, .top = 25, .bottom = 45, .spin = slow_spin, .colour = RING_DARK_GREEN});
}

void flap_blue_wings(FinalBoss boss) {
    boss.flap_angle = (boss.flap_angle + 45) % 360;
    const int outer_beat = truncated(3 * sin_degrees(boss.flap_angle));
    const int inner_beat = truncated(3 * cos_degrees(boss.flap_angle));
    for (const Flank flank : {RIGHT, LEFT}) {
        draw_blue_wing(flank, {.y = -5, .z = -35 - outer_beat});
        draw_blue_wing(flank, {.y = -7, .z = -65 - inner_beat});
    }
}

void draw_green_wings(int green) {
    constexpr Vec3 WAIST = {5, 30, 0};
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
