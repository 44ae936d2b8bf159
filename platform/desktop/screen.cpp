// Chooses the way in which pictures reach the window.
#include "platform/desktop/screen.h"

#include <utility>

#include "platform/desktop/graphics_card.h"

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

// SDL counts a rasteriser on the CPU behind OpenGL as accelerated, and would even show the window's own
// memory through it.
bool keeps_off_opengl() {
    if (has_graphics_card()) return false;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // unless the player has said otherwise
    return true;
}

}  // namespace

// Without a graphics card, textures would only be more copies of the picture to keep and to fill.
std::unique_ptr<Screen> open_screen(SDL_Window* window) {
    const bool software = keeps_off_opengl();
    // A renderer that the player names still has the last word.
    if (software && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && has_true_colour_memory(window))
        return make_memory_screen(window);
    Renderer renderer(SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : 0));
    // SDL keeps no memory of its own for a window in some formats, 30-bit colour among them, and so has no
    // software renderer for it either. A rasteriser on the CPU is then better than no picture at all.
    if (!renderer && software) renderer.reset(SDL_CreateRenderer(window, -1, 0));
    if (!renderer) return nullptr;
    if (is_software(renderer.get()) && has_true_colour_memory(window)) return make_memory_screen(window);
    return make_texture_screen(std::move(renderer));
}

}  // namespace platform
