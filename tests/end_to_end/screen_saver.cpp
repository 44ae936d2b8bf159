// For the window test. Without arguments, prints whether the X server's screen saver is "on", "off" or
// "disabled". With "take-focus", opens a small window of its own and holds the focus until it is killed, as
// another program of the desktop would.
#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

#include <cstdio>
#include <string_view>

namespace {

void print_state(Display* display) {
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    XScreenSaverQueryInfo(display, DefaultRootWindow(display), info);
    std::puts(info->state == ScreenSaverOn ? "on" : info->state == ScreenSaverOff ? "off" : "disabled");
    XFree(info);
}

[[noreturn]] void take_focus(Display* display) {
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 200, 200, 0, 0, 0);
    XSelectInput(display, window, StructureNotifyMask);
    XMapRaised(display, window);
    for (XEvent event;;) {
        XNextEvent(display, &event);
        if (event.type == MapNotify) XSetInputFocus(display, window, RevertToParent, CurrentTime);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    int event_base = 0, error_base = 0;
    if (!display || !XScreenSaverQueryExtension(display, &event_base, &error_base)) {
        std::fputs("no display with a screen saver extension\n", stderr);
        return 1;
    }
    if (argc > 1 && argv[1] == std::string_view("take-focus")) take_focus(display);
    print_state(display);
    XCloseDisplay(display);
    return 0;
}
