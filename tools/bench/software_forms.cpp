// One case for each family of software forms, and two frames as crowded as the stages get.
#include "core/data/graphics_level.h"
#include "render/overlays.h"
#include "render/palette.h"
#include "render/pixel_particles.h"
#include "tools/bench/frames.h"

namespace {

// Times the software renderer on one queued frame per case. Each case calls set_up_frame(), which
// empties the queues and restores default settings, then queues its requests and hands over to
// measure_frame(), which renders them again in each iteration. The pixel count passed along
// becomes the items processed, so cases of different sizes can be compared by pixels per second.
template <DrawKind KIND>
void whole_picture(benchmark::State& state) {
    set_up_frame();
    draw_sprite({.sprite = SPRITE_LARGE, .kind = KIND, .scale = 160, .transparency = 30});
    measure_frame(state, PICTURE_PIXELS);
}
BENCHMARK(whole_picture<DRAW_ADDITIVE>)->Name("scaled_additive");
BENCHMARK(whole_picture<DRAW_TRANSLUCENT>)->Name("scaled_translucent");
BENCHMARK(whole_picture<DRAW_KEYED>)->Name("scaled_keyed");
BENCHMARK(whole_picture<DRAW_LIGHT_MASK>)->Name("light_mask");
BENCHMARK(whole_picture<DRAW_HEAT_HAZE>)->Name("heat_haze");
BENCHMARK(whole_picture<DRAW_ROTATED_TRANSLUCENT>)->Name("rotated_translucent");
BENCHMARK(whole_picture<DRAW_FILL_TRANSLUCENT>)->Name("fade");

void screen_filter(benchmark::State& state, OverlayType type, s32 effect_flags) {
    set_up_frame();
    // Has to follow set_up_frame(), which replaces save_data as a whole.
    save_data.effect_flags = effect_flags;
    draw_screen_filter({.type = type, .dim = 90});
    measure_frame(state, PICTURE_PIXELS);
}
BENCHMARK_CAPTURE(screen_filter, flash, OVERLAY_FLASH, 0);
// The two noise cases queue the same overlay and differ only in this effect flag.
BENCHMARK_CAPTURE(screen_filter, fine_noise, OVERLAY_CLOUD, EFFECTS_ENEMY);
BENCHMARK_CAPTURE(screen_filter, coarse_noise, OVERLAY_CLOUD, 0);

// Spreads a crowd over the picture, well inside its edges.
Vec2 place_of(int index) { return {40 + index * 37 % 240, 40 + index * 53 % 160}; }

void cloud_sprites(benchmark::State& state) {
    constexpr int COUNT = 350;
    set_up_frame();
    for (int i = 0; i < COUNT; ++i) {
        // place_of(10) is {170, 90}: 370 % 240 = 130 and 530 % 160 = 50, plus 40 each. The
        // speckled depths keep the crowd from arriving in depth order.
        draw_sprite({.sprite = SPRITE_SMALL,
                     .kind = DRAW_ADDITIVE,
                     .at = place_of(i),
                     .depth = speckle(i, 1),
                     .scale = 150,
                     .transparency = 60});
    }
    // A 32-pixel sprite at 150% is 48 pixels wide and high. Overlapping pixels count each time.
    measure_frame(state, COUNT * 48 * 48);
}
BENCHMARK(cloud_sprites);

void small_quads(benchmark::State& state, DrawKind kind) {
    constexpr int COUNT = 1500;
    set_up_frame();
    for (int i = 0; i < COUNT; ++i) {
        const auto [x, y] = place_of(i);
        draw_quad({.sprite = SPRITE_SMALL,
                   .kind = kind,
                   .depth = speckle(i, 1),
                   .corners = {{{x + 12, y + 2}, {x, y}, {x - 2, y + 8}, {x + 10, y + 10}}},
                   .rgb = {200, 100, 50}});
    }
    // The four corners enclose a slanted quad with an area of exactly 100 pixels.
    measure_frame(state, COUNT * 100);
}
BENCHMARK_CAPTURE(small_quads, flat, DRAW_QUAD_FLAT);
BENCHMARK_CAPTURE(small_quads, textured, DRAW_QUAD_TEXTURED_GREY);

void lines(benchmark::State& state) {
    set_up_frame();
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        draw_line({.kind = DRAW_LINE_ADDITIVE,
                   .from = {0, y},
                   .to = {SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1 - y},
                   .to_colour = COLOUR_WHITE});
    }
    // Each line runs the full width and there is one per row, so at a pixel per column they add up
    // to the picture's area, though they cross.
    measure_frame(state, PICTURE_PIXELS);
}
BENCHMARK(lines);

void particles(benchmark::State& state) {
    set_up_frame();
    // Defined after set_up_frame(), which resets the sprite table.
    define_sprite({SPRITE_SCENE_PICTURE, BENCH_SHEET, 1, 1, 2, 2});
    for (int i = 0; i < PIXEL_PARTICLE_COUNT; ++i) {
        pixel_particles[i] = {
            .alive = true, .colour_to = speckle(i, 0), .x = place_of(i).x, .y = place_of(i).y};
    }
    draw_pixel_particles({.owner = PARTICLE_OWNER_BURST, .mode = PARTICLE_AT_XY});
    measure_frame(state, PIXEL_PARTICLE_COUNT);
}
BENCHMARK(particles);

}  // namespace
