// The desktop's screen saver, held off while the game is played.
#pragma once

#include <SDL.h>

namespace platform {

void allow_screen_saver(SDL_Window* window, bool allowed);

}  // namespace platform
