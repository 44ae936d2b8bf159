// Message boxes, through SDL.
#include "platform/message.h"

#include <SDL.h>

#include <iostream>
#include <string>

namespace platform {

// Writes the message to the error stream first, then shows it in a box if the environment names an
// X11 or Wayland display.
void show_message(std::string_view caption, std::string_view text) {
    std::cerr << caption << ": " << text << std::endl;
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return;

    const int cursor_was_shown = SDL_ShowCursor(SDL_QUERY);
    SDL_ShowCursor(SDL_ENABLE);
    // A string_view need not end in a null, so both are copied.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, std::string(caption).c_str(),
                             std::string(text).c_str(), SDL_GetKeyboardFocus());
    SDL_ShowCursor(cursor_was_shown);
}

}  // namespace platform
