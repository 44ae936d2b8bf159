// The island's polygons.
#include "stage/backgrounds/fortress_landscape.h"

#include "core/data/graphics_level.h"
#include "render/models.h"
#include "render/sprite_ids.h"

namespace {

// Builds the island's scenery from quads and models placed in world space, one layer to a
// function. Strips and terrain stay at fixed places and rely on repeating with the lap, while the
// sunset curtains are placed from the camera's position and so never come nearer. The lap number
// chooses which spans and shelves stand in the valley. Helpers draw at the origin set last, so
// set_origin has to come before each of them.
constexpr s32 STRIP_LENGTH = 33 * 1600;
constexpr u32 MODEL_FLAGS = POLY_TWO_SIDED | POLY_FLIP_LIT | POLY_UNLIT_TEXTURE;
constexpr u32 DIMMING = POLY_FULL_BRIGHT | POLY_BLEND | POLY_TWO_SIDED;

struct Strip {
    s32 first_y = STRIP_START_Y - 1600;  // the first tile's centre
    s32 z = SEA_LEVEL;
    s32 tile_length = 1600;
    std::array<int, 3> sprites{};  // in turn
    u16 colour = 0;
    u32 flags = POLY_REVERSED;
};

void draw_strip(const Strip& strip) {
    const s32 half = strip.tile_length / 2;
    // Both tile lengths divide the strip exactly, into 33 tiles of 1600 or 11 of 4800. A lap is 15
    // of the short tiles, five rounds of the three sprites, so the pattern does not shift when the
    // camera jumps back.
    for (int tile = 0; tile < STRIP_LENGTH / strip.tile_length; ++tile) {
        set_origin({0, strip.first_y - tile * strip.tile_length, strip.z});
        submit_world_quad({.points = {{{-800, -half, 0}, {800, -half, 0}, {800, half, 0}, {-800, half, 0}}},
                           .colour = strip.colour,
                           .sprite = strip.sprites[tile % 3],
                           .flags = strip.flags});
    }
}

// A wall across the way, at a fixed distance ahead of the camera.
struct Curtain {
    s32 ahead, z;
    s32 half_width, half_height = 6000;
    u16 colour = 0;
    int sprite = 0;
    u32 flags = DIMMING | POLY_NO_FAR_REJECT;
};

constexpr Curtain SUNSET[] = {
    {.ahead = 15000,
     .z = 0,
     .half_width = 24000,
     .half_height = 16000,
     .sprite = SPRITE_SUNSET,
     .flags = POLY_NO_FAR_REJECT | POLY_FLIP_LIT | POLY_NO_DEPTH_CUE | POLY_UNLIT_TEXTURE | POLY_REVERSED |
              POLY_GREY_ALT},
    // Dusk, deepening along the valley.
    {.ahead = 6000, .z = -1000, .half_width = 5000, .colour = 0x4208},
    {.ahead = 8000, .z = 0, .half_width = 3000, .colour = 0x0842},
    {.ahead = 10000, .z = 1000, .half_width = 3000, .colour = 0x0842},
    {.ahead = 13000, .z = 1000, .half_width = 3000, .colour = 0x0841},
};

int rock_sprite() { return effects_on(EFFECTS_BACKGROUND) ? SPRITE_ROCK_GRAIN : 0; }

// Draws at the current origin, which lets two pieces of one shelf share a single set_origin.
void draw_building(ModelSlot model, Rotation rotation, s32 scale, int sprite = 0) {
    draw_model_world(model_table[model], {.rotation = rotation,
                                          .scale = scale,
                                          .flags = MODEL_FLAGS,
                                          .sprite = sprite,
                                          .sprite_for_0001 = SPRITE_FORTRESS_PANEL});
}

// A span crosses the valley in every lap whose number, divided by `period`, leaves `remainder`.
struct Span {
    int period, remainder;
    Vec3 at;
};
// The two periods are tested separately, so a lap can have two spans or none. Lap 5 gets two, as 5
// % 5 is 0 and 5 % 4 is 1; lap 2 leaves remainder 2 both times, which neither group lists.
constexpr Span SPANS[] = {
    {5, 0, {0, 4500, -5000}},  {5, 1, {0, 4500, -5000}},  {5, 4, {0, 4000, -5500}},  {5, 3, {0, 4000, -3200}},
    {4, 0, {0, -3000, -5000}}, {4, 1, {0, -2500, -6000}}, {4, 3, {0, -3500, -4000}},
};

void draw_spans(int lap) {
    if (lap <= 1 || lap >= 17) return;
    for (const Span& span : SPANS) {
        if (lap % span.period != span.remainder) continue;
        set_origin(span.at);
        draw_building(MODEL_KOUZOU, {270, 90, 180}, 3800);
    }
}

void draw_shelves(int lap) {
    constexpr Rotation AS_BUILT = {270, 0, 0}, TURNED = {270, 0, 180};
    // The laps here and those of the left wall below have no number in common, so a lap has
    // shelves on one side at most.
    if (lap == 2 || lap == 8 || lap == 11 || lap == 13) {
        set_origin({1650, 0, lap == 11 ? -4200 : -5200});
        draw_building(MODEL_TANA, AS_BUILT, 2500, rock_sprite());
        if (lap == 8 || lap == 11) draw_building(MODEL_TANA4, TURNED, 2500);
    }
    if (lap == 6 || lap == 10 || lap == 14) {
        set_origin({-1650, 0, -4200});
        draw_building(MODEL_TANA, TURNED, 2500, rock_sprite());
        if (lap == 10) {
            draw_building(MODEL_TANA3, TURNED, 2800);
        } else {
            draw_building(MODEL_TANA2, TURNED, 2500);
        }
    }
}

}  // namespace

void draw_sea_strip() {
    draw_strip({.sprites = {SPRITE_FORTRESS_SEA, SPRITE_FORTRESS_SEA + 1, SPRITE_FORTRESS_SEA + 2}});
}

void draw_valley_floor() {
    draw_strip({.sprites = {SPRITE_VALLEY_FLOOR + 2, SPRITE_VALLEY_FLOOR + 1, SPRITE_VALLEY_FLOOR}});
}

void draw_shadow_strip(bool over_valley, int grey) {
    // Packs the grey as a 16-bit colour with 5 bits of red, 6 of green and 5 of blue; green is
    // shifted by 6, not 5, to double it to its wider range. A grey of 10 gives 0x528A. Above 31 it
    // would spill into the next channel.
    Strip shadow = {.z = -1200, .colour = static_cast<u16>(grey << 11 | grey << 6 | grey), .flags = DIMMING};
    if (over_valley) {
        // Longer tiles need their first centre moved back by half their own length, 2400, to begin
        // at STRIP_START_Y.
        shadow.first_y = STRIP_START_Y - 2400;
        shadow.tile_length = 4800;
    }
    draw_strip(shadow);
}

void draw_sunset() {
    for (const Curtain& curtain : SUNSET) {
        const s32 x = curtain.half_width, z = curtain.half_height;
        // Adding camera_y keeps the distance constant, even across the jump at the end of a lap.
        set_origin({0, camera_y + curtain.ahead, curtain.z});
        submit_world_quad({.points = {{{-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}}},
                           .colour = curtain.colour,
                           .sprite = curtain.sprite,
                           .flags = curtain.flags});
    }
}

void draw_terrain(bool over_valley, int lap) {
    ModelPose pose = {.rotation = {270, 0, 270},
                      .scale = 23800,
                      .flags = MODEL_FLAGS | POLY_FIXED_FACING,
                      .sprite = rock_sprite()};
    // In the valley the flag is dropped from lap 16, the lap in which the camera starts to sink
    // toward the ground.
    if (pose.sprite != 0 && (!over_valley || lap < 16)) pose.flags |= POLY_FAR_UNTEXTURED;
    // One copy stands a lap ahead of the other. The camera turns back at 18000, before it reaches
    // this one, and then sees the copy at 0 from the same distance.
    set_origin({0, LAP_LENGTH, 340});
    draw_model_world(model_table[over_valley ? MODEL_TANI2 : MODEL_TANI3], pose);
    set_origin({0, 0, 340});
    draw_model_world(model_table[over_valley ? MODEL_TANI : MODEL_TANI3], pose);
}

void draw_buildings(int lap) {
    draw_spans(lap);
    draw_shelves(lap);
}
