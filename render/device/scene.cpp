// Making and releasing the device, and opening and closing its scenes.
#include "render/device/scene.h"

#include "render/device/device.h"
#include "render/device/forms.h"
#include "render/display.h"
#include "render/queue.h"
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

namespace {

// The kinds that are mostly drawn on the device. Whether this entry will be is not asked: one that goes to
// software after all, such as a tint outside the full 3D renderer, simply draws inside the open scene.
bool usually_follows_on_device(const DrawEntry& entry) {
    if (entry.flags & DRAW_FLAG_SOFTWARE) return false;
    switch (entry.kind) {
        case DRAW_KEYED:
        case DRAW_FILL:
        case DRAW_TRANSLUCENT:
        case DRAW_OPAQUE:
        case DRAW_ROTATED_TRANSLUCENT:
        case DRAW_ROTATED:
        case DRAW_TINTED:
        case DRAW_ROTATED_TINTED:
        case DRAW_LINE:
        case DRAW_HEAT_HAZE:
        case DRAW_FILL_TRANSLUCENT:
        case DRAW_PIXEL:
        case DRAW_ADDITIVE:
        case DRAW_ADDITIVE_HALF:
        case DRAW_ADDITIVE_FULL:
        case DRAW_LINE_ADDITIVE:
        case DRAW_ROTATED_HALF:
        case DRAW_FILL_HALF:
        case DRAW_QUAD_TEXTURED:
        case DRAW_TRIANGLE_FLAT:
        case DRAW_QUAD_FLAT:
        case DRAW_TRIANGLE_ADDITIVE:
        case DRAW_QUAD_TEXTURED_KEYED:
        case DRAW_QUAD_TEXTURED_GREY:
        case DRAW_QUAD_TRANSLUCENT:
        case DRAW_QUAD_ADDITIVE:
        case DRAW_QUAD_ALPHA:
        case DRAW_QUAD_FAINT:
        case DRAW_QUAD_TEXTURED_GREY_ALT:
        case DRAW_QUAD_TEXTURED_SCREEN:
        case DRAW_FILL_RGB: return true;
        case DRAW_LIGHT_MASK: return save_data.translucency_off != 0;
        default: return false;
    }
}

}  // namespace

// The next entry is looked at whether it is in use or not.
void end_scene_unless_next_is_3d(const DrawEntry* next) {
    if (!next || !usually_follows_on_device(*next)) close_scene();
}
