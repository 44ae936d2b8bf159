// The desktop's screen saver, held off while the game is played.
#include "platform/desktop/screen_saver.h"

#include <SDL_syswm.h>
#include <X11/extensions/scrnsaver.h>

namespace platform {

void allow_screen_saver(SDL_Window* window, bool allowed) {
    if (!allowed) {
        SDL_DisableScreenSaver();
        return;
    }
    SDL_EnableScreenSaver();
    // Where no screen saver answers on D-Bus, SDL holds off the X server's own through its extension, and
    // then forgets to let go of it. The server keeps that hold for each connection, so it is let go on SDL's.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        XScreenSaverSuspend(info.info.x11.display, False);
        XFlush(info.info.x11.display);
    }
}

}  // namespace platform
