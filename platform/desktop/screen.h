// Puts pictures in a window: at 4:3 between black bars, and sharp at any size.
#pragma once

#include <SDL.h>

#include "platform/desktop/owned.h"
#include "platform/surface.h"

namespace platform {

class Screen {
public:
    explicit Screen(SDL_Window* window);
    bool usable() const { return renderer_ != nullptr; }

    bool set_picture_size(int width, int height);
    // The picture is RGB565, and of that size.
    void show(const Surface& picture);
    void show_again();

private:
    using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

    SDL_Rect picture_area() const;
    SDL_Texture* enlarged_for(const SDL_Rect& area);

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Texture picture_, enlarged_;
    int width_ = 0, height_ = 0;
    int enlargement_ = 0;
};

}  // namespace platform
