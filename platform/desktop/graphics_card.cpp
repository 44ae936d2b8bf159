// Loading OpenGL only to read its renderer's name would cost more than it saves: Mesa's software rasteriser
// brings its compiler into memory with it, for good. So the X server is asked instead. OpenGL reaches a
// graphics card through NVIDIA's own GLX, or through Mesa's DRI3 path, where the server hands over a node of
// its device and Mesa draws through that node or through a render node beside it.
#include "platform/desktop/graphics_card.h"

#include <SDL.h>
#include <libdrm/drm.h>
#include <libdrm/virtgpu_drm.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <xcb/dri3.h>
#include <xcb/glx.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <sstream>
#include <string_view>

#include "platform/desktop/owned.h"

namespace platform {
namespace {

void free_reply(void* reply) { std::free(reply); }

using Connection = Owned<xcb_connection_t, xcb_disconnect>;
template <class Reply>
using Answer = Owned<Reply, free_reply>;

constexpr unsigned DRM_MAJOR = 226;
constexpr uint32_t GLX_VENDOR_NAMES_EXT = 0x20F6;  // the server string of the GLX vendor-library extension

bool has_extension(xcb_connection_t* x, std::string_view name) {
    const Answer<xcb_query_extension_reply_t> reply(
        xcb_query_extension_reply(x, xcb_query_extension(x, name.size(), name.data()), nullptr));
    return reply && reply->present;
}

// xcb ends the connection when it is made to send a request of an extension that the server lacks.
bool has_extension(xcb_connection_t* x, xcb_extension_t& extension) {
    const xcb_query_extension_reply_t* reply = xcb_get_extension_data(x, &extension);
    return reply && reply->present;
}

xcb_window_t root_of(xcb_connection_t* x, int screen) {
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (; screens.rem && screen > 0; --screen) xcb_screen_next(&screens);
    return screens.rem ? screens.data->root : XCB_NONE;
}

// Empty where the server's GLX predates vendor names.
std::string glx_vendors(xcb_connection_t* x, int screen) {
    if (!has_extension(x, xcb_glx_id)) return {};
    const Answer<xcb_glx_query_version_reply_t> version(xcb_glx_query_version_reply(
        x, xcb_glx_query_version(x, XCB_GLX_MAJOR_VERSION, XCB_GLX_MINOR_VERSION), nullptr));
    const Answer<xcb_glx_query_server_string_reply_t> names(
        version ? xcb_glx_query_server_string_reply(
                      x, xcb_glx_query_server_string(x, screen, GLX_VENDOR_NAMES_EXT), nullptr)
                : nullptr);
    if (!names) return {};
    return {xcb_glx_query_server_string_string(names.get()),
            static_cast<size_t>(xcb_glx_query_server_string_string_length(names.get()))};
}

bool is_local_socket(int socket) {
    sockaddr_storage address = {};
    socklen_t size = sizeof address;
    return getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
           address.ss_family == AF_UNIX;
}

// Only virtio-gpu is asked its own question: another driver would take the same request number for one of
// its own requests.
std::optional<bool> virtio_3d(int device) {
    char name[16] = {};
    drm_version version = {.name_len = sizeof name - 1, .name = name};
    if (ioctl(device, DRM_IOCTL_VERSION, &version) != 0 || std::string_view(name) != "virtio_gpu")
        return std::nullopt;
    int features = 0;
    drm_virtgpu_getparam question = {.param = VIRTGPU_PARAM_3D_FEATURES,
                                     .value = reinterpret_cast<uintptr_t>(&features)};
    if (ioctl(device, DRM_IOCTL_VIRTGPU_GETPARAM, &question) != 0) return std::nullopt;
    return features != 0;
}

// Only the number of the device is kept, and whether it draws in 3D where it is a virtual machine's. Every
// descriptor that the server hands over is closed, whatever their count.
void learn_handed_device(xcb_connection_t* x, int screen, DisplayTraits& display) {
    const xcb_window_t root = root_of(x, screen);
    if (root == XCB_NONE) return;
    const Answer<xcb_dri3_query_version_reply_t> version(xcb_dri3_query_version_reply(
        x, xcb_dri3_query_version(x, XCB_DRI3_MAJOR_VERSION, XCB_DRI3_MINOR_VERSION), nullptr));
    const Answer<xcb_dri3_open_reply_t> opened(
        version ? xcb_dri3_open_reply(x, xcb_dri3_open(x, root, XCB_NONE), nullptr) : nullptr);
    if (!opened) return;
    const std::span<const int> devices(xcb_dri3_open_reply_fds(x, opened.get()), opened->nfd);
    struct stat status;
    if (devices.size() == 1 && fstat(devices[0], &status) == 0 && S_ISCHR(status.st_mode)) {
        display.handed_device = status.st_rdev;
        if (major(status.st_rdev) == DRM_MAJOR) display.virtio_3d = virtio_3d(devices[0]);
    }
    for (const int device : devices) close(device);
}

bool names_vendor(const std::string& vendors, std::string_view wanted) {
    std::istringstream names(vendors);
    for (std::string name; names >> name;)
        if (name == wanted) return true;
    return false;
}

// As Mesa reads its own switches.
bool is_true(std::string value) {
    std::ranges::transform(value, value.begin(), [](unsigned char c) { return std::tolower(c); });
    return value == "1" || value == "y" || value == "yes" || value == "t" || value == "true";
}

// Found by name alone: opening the render node of a second card would wake it from its sleep.
bool holds_render_node(const std::filesystem::path& device_folder) {
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator(device_folder, failed))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
}

}  // namespace

DisplayTraits ask_display(xcb_connection_t* x, int screen) {
    DisplayTraits display;
    display.nvidia_glx = has_extension(x, "NV-GLX");
    display.glx_vendors = glx_vendors(x, screen);
    display.local_socket = is_local_socket(xcb_get_file_descriptor(x));
    display.dri3 = has_extension(x, xcb_dri3_id);
    display.present = has_extension(x, "Present");
    // No descriptor crosses a network connection.
    if (display.local_socket && display.dri3 && display.present) learn_handed_device(x, screen, display);
    return display;
}

// A wrong "card" costs Mesa's rasteriser on the CPU, several cores' worth; a wrong "none" costs only the
// enlarging of the picture on the CPU. So where the answer is in doubt, it is "none".
bool draws_on_graphics_card(const DisplayTraits& display, const std::filesystem::path& device_folder) {
    if (display.nvidia_glx || names_vendor(display.glx_vendors, "nvidia")) return true;
    if (display.software_variable && is_true(*display.software_variable)) return false;
    if (!display.local_socket) return false;
    // Mesa takes its older DRI2 path only where it is built with it, which it no longer is by default.
    if (!display.dri3 || !display.present || !display.handed_device) return false;
    // Either node of the card will do, as Mesa never asks which it holds. The server may also hand over a
    // device that only shows pictures, beside another that draws them: Mesa then draws through the render
    // node of that other one. A device alone without a render node can show pictures but not draw them.
    if (major(*display.handed_device) != DRM_MAJOR) return false;
    if (display.virtio_3d == false) return false;
    return holds_render_node(device_folder);
}

bool has_graphics_card() {
    if (SDL_GetCurrentVideoDriver() != std::string_view("x11")) return true;
    int screen = 0;
    const Connection x(xcb_connect(nullptr, &screen));
    if (xcb_connection_has_error(x.get())) return true;
    DisplayTraits display = ask_display(x.get(), screen);
    if (const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE")) display.software_variable = software;
    return draws_on_graphics_card(display, "/dev/dri");
}

}  // namespace platform
