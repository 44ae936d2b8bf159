// Puts pictures in a window: at 4:3 between black bars, and sharp at any size.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/desktop/owned.h"
#include "platform/surface.h"

namespace platform {

class Screen {
public:
    virtual ~Screen() = default;

    virtual bool set_picture_size(int width, int height) = 0;
    // The picture is RGB565, and of that size.
    virtual void show(const Surface& picture) = 0;
    virtual void show_again() = 0;
};

// Null when the window cannot be drawn in.
std::unique_ptr<Screen> open_screen(SDL_Window* window);

// The two kinds that it chooses from.
using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;
std::unique_ptr<Screen> make_texture_screen(Renderer renderer);
std::unique_ptr<Screen> make_memory_screen(SDL_Window* window);

// Of a window's own pixels, as a rule.
constexpr u32 TRUE_COLOUR_FORMAT = SDL_PIXELFORMAT_RGB888;

}  // namespace platform
