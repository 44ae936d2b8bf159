// The 3D device: tiled quads in perspective, and the layers that cover most of a stage's frames.
#include "platform/device3d.h"
#include "render/device/textures.h"
#include "render/overlays.h"
#include "render/sprites.h"
#include "tools/bench/frames.h"

namespace {

constexpr int WIDTH = 640, HEIGHT = 480;
constexpr int TILE = 32;  // 300 of them fill the picture

// Straight on the device, since no draw kind adds a texture in perspective.
void tiled_quads(benchmark::State& state, platform::Paint paint) {
    set_up_frame(RENDERER_D3D_FULL);
    paint.texture = sprite_texture(find_sprite_slot(SPRITE_SMALL));
    paint.keying = platform::Keying::SKIP_ZERO;
    platform::Device3d device(WIDTH, HEIGHT);
    device.begin_scene(*render_surface);

    const auto corner = [](float left, float top, float u, float v) {
        const float y = top + v * TILE,
                    view_depth = 60000 / (y + 20);  // a floor, its horizon above the picture
        return platform::Vertex{
            left + u * TILE, y, view_depth / 100000, 1 / view_depth, {200, 200, 200}, u, v};
    };
    for ([[maybe_unused]] auto iteration : state) {
        device.clear_depth();
        for (int y = 0; y < HEIGHT; y += TILE) {
            for (int x = 0; x < WIDTH; x += TILE) {
                device.draw_strip(std::array{corner(x, y, 1, 0), corner(x, y, 0, 0), corner(x, y, 1, 1),
                                             corner(x, y, 0, 1)},
                                  paint);
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * WIDTH * HEIGHT);
}
BENCHMARK_CAPTURE(tiled_quads, , {.depth_test = true})->Name("device_textured_depth");
BENCHMARK_CAPTURE(tiled_quads, , {.blend = platform::Blend::ADD, .alpha = 128})->Name("device_additive");

void device_additive_sprite(benchmark::State& state) {
    set_up_frame(RENDERER_D3D_FULL);
    draw_sprite({.sprite = SPRITE_LARGE, .kind = DRAW_ADDITIVE_HALF, .scale = 160});
    measure_frame(state, WIDTH * HEIGHT);
}
BENCHMARK(device_additive_sprite);

void device_haze(benchmark::State& state) {
    set_up_frame(RENDERER_D3D_FULL);
    brightness_map.fill(60);
    draw_overlay({.type = OVERLAY_CLOUD});
    measure_frame(state, 2 * WIDTH * HEIGHT);
}
BENCHMARK(device_haze);

}  // namespace
