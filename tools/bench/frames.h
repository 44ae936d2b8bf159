// What the benchmarks share: a display with one painted sheet, and drawing the same frame over and over.
#pragma once

#include <benchmark/benchmark.h>

#include "render/frame.h"
#include "render/queue.h"
#include "tests/support/canvas.h"

constexpr int BENCH_SHEET = 2;
constexpr int SPRITE_LARGE = 1;  // 200x150: at 160% it covers the picture
constexpr int SPRITE_SMALL = 2;  // 32x32
constexpr int PICTURE_PIXELS = SCREEN_WIDTH * SCREEN_HEIGHT;

inline void set_up_frame(RendererKind renderer = RENDERER_SYSTEM) {
    open_canvas(renderer);
    paint_sheet(BENCH_SHEET, speckle);
    define_sprite({SPRITE_LARGE, BENCH_SHEET, 160, 120, 200, 150});
    define_sprite({SPRITE_SMALL, BENCH_SHEET, 16, 16, 32, 32});
    define_sprite({SPRITE_PLAIN, SHEET_RENDER_SURFACE, 1, 1, 2, 2});
    draw_x = SCREEN_CENTRE_X, draw_y = SCREEN_CENTRE_Y;
}

// Draws what is queued, which covers that many pixels.
inline void measure_frame(benchmark::State& state, s64 pixels) {
    for ([[maybe_unused]] auto iteration : state) {
        render_frame();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * pixels);
}
