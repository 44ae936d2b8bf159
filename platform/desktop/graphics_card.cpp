// Loading OpenGL only to read its renderer's name would cost more than it saves: Mesa's software rasteriser
// brings its compiler into memory with it, for good. So the X server is asked instead: OpenGL reaches a
// graphics card only through NVIDIA's own driver, or through a device that the server hands to us.
#include "platform/desktop/graphics_card.h"

#include <SDL.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <xcb/dri3.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

#include "platform/desktop/owned.h"

namespace platform {
namespace {

void free_reply(void* reply) { std::free(reply); }

using Connection = Owned<xcb_connection_t, xcb_disconnect>;
template <class Reply>
using Answer = Owned<Reply, free_reply>;

bool has_extension(xcb_connection_t* x, std::string_view name) {
    const Answer<xcb_query_extension_reply_t> reply(
        xcb_query_extension_reply(x, xcb_query_extension(x, name.size(), name.data()), nullptr));
    return reply && reply->present;
}

xcb_window_t root_of(xcb_connection_t* x, int screen) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (; screens.rem && screen > 0; --screen) xcb_screen_next(&screens);
    return screens.rem ? screens.data->root : XCB_NONE;
}

// A render node is a device that draws. A display device alone, or no device at all, which is what a
// remote client gets, leaves Mesa with nothing but its rasteriser on the CPU.
bool is_render_node(int device) {
    constexpr unsigned DRM_MAJOR = 226, FIRST_RENDER_NODE = 128;
    struct stat status;
    return fstat(device, &status) == 0 && S_ISCHR(status.st_mode) && major(status.st_rdev) == DRM_MAJOR &&
           minor(status.st_rdev) >= FIRST_RENDER_NODE;
}

bool hands_out_render_node(xcb_connection_t* x, int screen) {
    const xcb_window_t root = root_of(x, screen);
    if (root == XCB_NONE) return false;
    const Answer<xcb_dri3_query_version_reply_t> version(xcb_dri3_query_version_reply(
        x, xcb_dri3_query_version(x, XCB_DRI3_MAJOR_VERSION, XCB_DRI3_MINOR_VERSION), nullptr));
    const Answer<xcb_dri3_open_reply_t> opened(
        version ? xcb_dri3_open_reply(x, xcb_dri3_open(x, root, XCB_NONE), nullptr) : nullptr);
    if (!opened || opened->nfd != 1) return false;
    const int device = xcb_dri3_open_reply_fds(x, opened.get())[0];
    const bool drawing = is_render_node(device);
    close(device);
    return drawing;
}

}  // namespace

bool has_graphics_card() {
    if (SDL_GetCurrentVideoDriver() != std::string_view("x11")) return true;
    int screen = 0;
    const Connection x(xcb_connect(nullptr, &screen));
    if (xcb_connection_has_error(x.get())) return true;
    if (has_extension(x.get(), "NV-GLX")) return true;
    // Mesa asks for a device this way first, and takes the older way only where this one is missing.
    if (has_extension(x.get(), "DRI3") && has_extension(x.get(), "Present"))
        return hands_out_render_node(x.get(), screen);
    return has_extension(x.get(), "DRI2");
}

}  // namespace platform
