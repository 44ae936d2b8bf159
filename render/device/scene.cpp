// Making and releasing the device, and opening and closing its scenes.
#include "render/device/scene.h"

#include "render/device/device.h"
#include "render/device/forms.h"
#include "render/display.h"
#include "render/sprites.h"

bool open_3d_device() {
    const auto& abilities = platform::device3d_abilities;
    if (!abilities || !render_surface) return false;
    d3d_device.emplace(render_surface->width(), render_surface->height());
    max_texture_size = abilities->max_texture_size >= 512 ? 512 : 256;
    gouraud_failed = !abilities->gouraud;
    return true;
}

void close_3d_device() {
    for (int slot = 0; slot < SPRITE_SLOT_COUNT; ++slot) release_sprite_texture(slot);
    close_scene();
    d3d_device.reset();
}

void clear_depth_buffer() {
    if (d3d_device) d3d_device->clear_depth();
}

void begin_device_frame() {
    if (!d3d_device) return;
    d3d_device->set_shading(gouraud_failed ? platform::Shading::FLAT : platform::Shading::GOURAUD);
}

void end_device_frame() { close_scene(); }

void open_scene() {
    if (scene_open || !make_ready(*render_surface) || !d3d_device) return;
    d3d_device->begin_scene(*render_surface);
    scene_open = true;
}

void close_scene() {
    if (scene_open) d3d_device->end_scene();
    scene_open = false;
}

void end_scene_unless_next_is_3d(const DrawEntry* next) {
    if (!next || !device_form_for(*next)) close_scene();
}
