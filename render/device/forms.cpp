// Which form draws which kind.
#include "render/device/forms.h"

#include "render/device/device.h"
#include "render/device/scene.h"
#include "render/display.h"
#include "render/queue.h"

// Decides for each draw entry whether the device draws it and with which form, then runs that form
// inside a scene. A null form leaves the entry to the software forms, and draw_on_device() reports
// that as false. The scene stays open from one entry to the next when the next is of a kind that
// usually follows on the device, so a run of them shares one scene.
DeviceForm device_form_for(const DrawEntry& entry) {
    if (entry.flags & DRAW_FLAG_SOFTWARE) return nullptr;
    switch (entry.kind) {
        case DRAW_KEYED:
        case DRAW_TRANSLUCENT:
        case DRAW_OPAQUE:
        case DRAW_HEAT_HAZE:
        case DRAW_ADDITIVE:
        case DRAW_ADDITIVE_HALF:
        case DRAW_ADDITIVE_FULL: return draw_device_sprite;
        // Only the full 3D renderer tints on the device, and a light mask goes there only while
        // translucency is off.
        case DRAW_TINTED: return save_data.renderer == RENDERER_D3D_FULL ? draw_device_sprite : nullptr;
        case DRAW_LIGHT_MASK: return save_data.translucency_off ? draw_device_sprite : nullptr;

        case DRAW_ROTATED:
        case DRAW_ROTATED_TRANSLUCENT:
        case DRAW_ROTATED_TINTED:
        case DRAW_ROTATED_HALF:
        case DRAW_ROTATED_ADDITIVE: return draw_device_rotated_sprite;

        case DRAW_FILL:
        case DRAW_FILL_TRANSLUCENT:
        case DRAW_FILL_HALF:
        case DRAW_FILL_RGB:
        case DRAW_PIXEL: return draw_device_fill;

        case DRAW_LINE:
        case DRAW_LINE_ADDITIVE: return draw_device_line;

        case DRAW_PIXEL_PARTICLES: return draw_device_particles;

        case DRAW_TRIANGLE_FLAT:
        case DRAW_TRIANGLE_ADDITIVE: return draw_device_triangle;

        case DRAW_QUAD_FLAT:
        case DRAW_QUAD_TRANSLUCENT:
        case DRAW_QUAD_ADDITIVE:
        case DRAW_QUAD_ALPHA:
        case DRAW_QUAD_FAINT: return draw_device_quad;

        case DRAW_QUAD_TEXTURED:
        case DRAW_QUAD_TEXTURED_KEYED:
        case DRAW_QUAD_TEXTURED_GREY:
        case DRAW_QUAD_TEXTURED_GREY_ALT:
        case DRAW_QUAD_TEXTURED_SCREEN: return draw_device_textured_quad;

        default: return nullptr;
    }
}

bool draw_on_device(const DrawEntry& entry, int slot, const DrawEntry* next) {
    const DeviceForm form = d3d_device && draws_in_3d() ? device_form_for(entry) : nullptr;
    if (!form) return false;
    open_scene();
    // Opening fails when the render surface cannot be recovered. The entry then counts as handled
    // all the same, so the software forms do not take it.
    if (scene_open) form(entry, slot);
    end_scene_unless_next_is_3d(next);
    return true;
}
