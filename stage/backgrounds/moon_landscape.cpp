// What is seen over the moon: stars, two globes and the ground.
#include "core/data/graphics_level.h"
#include "core/data/random.h"
#include "render/geometry.h"
#include "render/queue.h"
#include "stage/backgrounds/moon.h"
#include "stage/motion.h"

namespace {

// Draws the sky and the ground below it for the phases outside the tunnel. place_stars fills
// star_field once at set-up; after that draw_moon_landscape picks the layers by comparing
// stage_progress, which relies on the numeric order of MoonPhase. Stars and globes are placed
// relative to an origin that moves with the camera, whereas the ground is a grid of tiles fixed in
// the world and read from height and colour maps.
constexpr int BRIGHT_STAR_KINDS = 3, STAR_KINDS = 15;
constexpr s32 TILE = 480;
constexpr s32 GROUND_START_Y = -50000;

struct Star {
    int kind;
    Vec3 at;
};
std::array<Star, 64> star_field;

double random_degrees() { return random_below(FINE_HEADING_COUNT) * DEGREES_PER_FINE_HEADING; }

void draw_stars() {
    for (const Star& star : star_field) {
        if (!project_point_3d(star.at, {}, 150000)) continue;
        if (star.kind < BRIGHT_STAR_KINDS) {
            draw_sprite({.sprite = SPRITE_BRIGHT_STAR + star.kind, .depth = draw_depth + 1, .scale = 100});
        } else {
            // Kinds 3 to 14 fall into groups of five, so the first two small sprites each stand
            // for five kinds and the third for just two.
            draw_sprite({.sprite = SPRITE_SMALL_STAR + (star.kind - BRIGHT_STAR_KINDS) / 5, .scale = 100});
        }
    }
}

void draw_globe(int sprite, Vec3 at, s32 size) {
    if (project_point_3d(at, {}, size)) draw_sprite({.sprite = sprite});
}

// Clamping repeats the map's edge values for tiles that reach beyond it, so no read falls outside.
u16 sample(const MoonMap& map, int row, int column) {
    const auto& line = map[std::clamp<int>(row, 0, std::ssize(map) - 1)];
    return line[std::clamp<int>(terrain_column + column + 20, 0, std::ssize(line) - 1)];
}

// Neighbouring tiles ask for the same corner and get the same height, which keeps the surface
// closed.
Vec3 ground_point(int row, int column) {
    return {TILE * column, TILE * row, sample(moon_height_map, row, column)};
}

void draw_tile(int row, int column) {
    // Four sprites alternate in a two by two pattern. The bit test also works left of the centre,
    // where column -1 gives 1.
    const int grain = SPRITE_MOON_SOIL + 2 * (row & 1) + (column & 1);
    submit_world_quad({.points = {ground_point(row, column), ground_point(row, column + 1),
                                  ground_point(row + 1, column + 1), ground_point(row + 1, column)},
                       .colour = sample(moon_colour_map, row, column),
                       .sprite = effects_on(EFFECTS_BACKGROUND) ? grain : 0,
                       .flags = POLY_REVERSED});
}

void draw_ground() {
    struct Patch {
        int half_width, behind, ahead;
    };
    const Patch patch = stage_progress == MOON_CRUISE ? Patch{10, 10, 10} : Patch{14, 8, 23};
    // At the start this is (-45200 + 50000) / 480 = 10, so the cruise patch begins at row 0.
    const int camera_row = (camera_y - GROUND_START_Y) / TILE;
    set_origin({0, GROUND_START_Y, 3000});
    light_intensity = effects_on(EFFECTS_BACKGROUND) ? 1.0 : 1.05;
    for (int column = -patch.half_width; column < patch.half_width; ++column) {
        for (int row = camera_row - patch.behind; row < camera_row + patch.ahead; ++row) {
            draw_tile(row, column);
        }
    }
}

}  // namespace

void place_stars() {
    for (Star& star : star_field) {
        const int radius = next_random() + 80000;
        const double from_pole = random_degrees();
        const double around = random_degrees();
        star.kind = random_below(STAR_KINDS);
        // Polar coordinates around the vertical axis, at a base radius of 80000. A negative value
        // here just puts the star on the opposite side.
        const double from_axis = radius * sin_degrees(from_pole);
        star.at = {truncated(from_axis * sin_degrees(around)), -truncated(from_axis * cos_degrees(around)),
                   -truncated(cos_degrees(from_pole) * radius)};
    }
}

void draw_moon_landscape() {
    set_origin({0, camera_y, 0});  // the sky travels with the camera
    if (stage_progress < MOON_TUNNEL) draw_stars();
    if (stage_progress <= MOON_IN_SPACE) draw_globe(SPRITE_GLOBE, {0, 80000, 0}, 24500);
    if (stage_progress == MOON_IN_SPACE) {
        draw_globe(SPRITE_GLOBE + 1, {0, -distance_from_moon, distance_from_moon / 2 + 20000}, 20000);
    }
    // The ground sets an origin of its own, so it comes after the layers that need the sky's.
    if (stage_progress < MOON_IN_SPACE) draw_ground();
}
