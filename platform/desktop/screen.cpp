// Chooses the way in which pictures reach the window.
#include "platform/desktop/screen.h"

#include <utility>

namespace platform {
namespace {

bool is_software(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool has_true_colour_memory(SDL_Window* window) {
    const SDL_Surface* memory = SDL_GetWindowSurface(window);
    return memory && memory->format->format == TRUE_COLOUR_FORMAT;
}

}  // namespace

// Without a graphics card, textures would only be more copies of the picture to keep and to fill.
std::unique_ptr<Screen> open_screen(SDL_Window* window) {
    Renderer renderer(SDL_CreateRenderer(window, -1, 0));
    if (!renderer) return nullptr;
    if (is_software(renderer.get()) && has_true_colour_memory(window)) return make_memory_screen(window);
    return make_texture_screen(std::move(renderer));
}

}  // namespace platform
