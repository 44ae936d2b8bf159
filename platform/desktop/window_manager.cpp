// Whether there is anyone to ask for the full screen.
#include "platform/desktop/window_manager.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <string_view>

#include "platform/desktop/owned.h"

namespace platform {

bool has_window_manager() {
    if (SDL_GetCurrentVideoDriver() != std::string_view("x11")) return true;
    const Owned<Display, XCloseDisplay> display(XOpenDisplay(nullptr));
    XWindowAttributes root;
    if (!display || !XGetWindowAttributes(display.get(), XDefaultRootWindow(display.get()), &root))
        return true;
    return (root.all_event_masks & SubstructureRedirectMask) != 0;
}

}  // namespace platform
