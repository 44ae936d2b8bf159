// Hands each entry of the draw list, in order, to the 3D device or to its software form.
#include "render/frame.h"

#include "render/device/device.h"
#include "render/display.h"
#include "render/draw_order.h"
#include "render/queue.h"
#include "render/software/forms.h"
#include "render/sprites.h"

namespace {

void draw_entry(const DrawEntry& entry, const DrawEntry* next) {
    if (entry.kind == DRAW_POLYGON_BATCH) return draw_polygon_batch(entry);
    for (int slot = find_sprite_slot(entry.sprite_id); slot < SPRITE_SLOT_COUNT; ++slot) {
        const SpriteSlot& sprite = sprite_table[slot];
        if (!sprite.used || sprite.id != entry.sprite_id) continue;
        if (!draw_on_device(entry, slot, next)) draw_in_software(entry, sprite);
        if (!(entry.flags & DRAW_FLAG_ALL_SLOTS)) return;
    }
}

}  // namespace

void render_frame() {
    if (!render_surface || !make_ready(*render_surface)) return;
    const std::span<const u16> order = sort_draw_list();
    begin_device_frame();
    for (size_t position = 0; position < order.size(); ++position) {
        if (!render_surface) return;  // recovering a lost sheet can take the display down
        const DrawEntry& entry = draw_list[order[position]];
        if (entry.flags == 0) continue;
        draw_entry(entry, position + 1 < order.size() ? &draw_list[order[position + 1]] : nullptr);
    }
    end_device_frame();
}
