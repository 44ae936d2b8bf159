// Whether OpenGL on this display would be drawn by a graphics card, asked of the X server alone.
#pragma once

#include <sys/types.h>
#include <xcb/xcb.h>

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// False where that OpenGL could only be a rasteriser on the CPU. True where it cannot be told from here, so
// that the renderer that SDL chooses has the say.
bool has_graphics_card();

// What the X server, and the variable that Mesa reads, tell of how OpenGL would draw.
struct DisplayTraits {
    bool nvidia_glx = false;  // the NV-GLX extension, which only NVIDIA's own driver offers
    bool dri3 = false;
    bool present = false;
    std::string glx_vendors;                       // the server's GLX vendor names, between spaces
    std::optional<std::string> software_variable;  // LIBGL_ALWAYS_SOFTWARE
    bool local_socket = false;
    // The number of the device that DRI3 hands over, when that is a device at all.
    std::optional<dev_t> handed_device;
    // virtio-gpu's own word on whether its host draws in 3D. None for any other device.
    std::optional<bool> virtio_3d;
};

// Leaves the variable unread: that is the environment's, not the server's.
DisplayTraits ask_display(xcb_connection_t* x, int screen);

// The device folder is where Mesa looks for the nodes that it draws through.
bool draws_on_graphics_card(const DisplayTraits& display, const std::filesystem::path& device_folder);

}  // namespace platform
