// The yardstick: speeds are quoted as ratios to this case, in the same run.
#include <SDL.h>

#include <memory>

#include "tools/bench/frames.h"

namespace {

// Times SDL's scaled additive blit from a 400x300 surface to a 640x480 one, both RGB565. The
// surfaces are made once, before the timed loop, and freed by their unique_ptr even when a failed
// blit ends it early.
auto sdl_surface(int width, int height) {
    return std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 16, SDL_PIXELFORMAT_RGB565), SDL_FreeSurface);
}

void sdl_scaled_additive(benchmark::State& state) {
    const auto source = sdl_surface(400, 300), target = sdl_surface(640, 480);
    for (int y = 0; y < source->h; ++y) {
        // The pitch counts bytes, so it is halved to step a u16 pointer.
        u16* row = static_cast<u16*>(source->pixels) + y * source->pitch / 2;
        for (int x = 0; x < source->w; ++x) row[x] = speckle(x, y);
    }
    SDL_SetColorKey(source.get(), SDL_TRUE, 0);
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_ADD);
    for ([[maybe_unused]] auto iteration : state) {
        if (SDL_BlitScaled(source.get(), nullptr, target.get(), nullptr) != 0) {
            state.SkipWithError(SDL_GetError());
            break;
        }
    }
    // Counted in target pixels: 640 * 480 = 307200 an iteration.
    state.SetItemsProcessed(state.iterations() * target->w * target->h);
}
BENCHMARK(sdl_scaled_additive);

}  // namespace
