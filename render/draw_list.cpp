// Finding room in the queues, and emptying them.
#include "render/draw_list.h"

#include <algorithm>

#include "core/data/save_data.h"
#include "render/device/device.h"
#include "render/queue.h"

namespace {

// Hands out places in two fixed arrays, one of draw entries and one of polygon records, where
// flags of 0 mark a place as free. A request searches from its list's cursor on, fills the place
// it finds and marks it used. Clearing frees places by their flags and sends both cursors back to
// the start.
constexpr auto is_free = [](const auto& item) { return item.flags == 0; };

DrawKind permitted(DrawKind kind) {
    return kind == DRAW_ROTATED_TRANSLUCENT && save_data.translucency_off ? DRAW_ROTATED : kind;
}

// The first free item from `start` on, to which the cursor moves; null when there is none.
template <class List>
typename List::value_type* take_free(List& list, s32 start, s32& cursor) {
    const auto found = std::find_if(list.begin() + start, list.end(), is_free);
    if (found == list.end()) return nullptr;
    cursor = static_cast<s32>(found - list.begin());
    return &*found;
}

// Tries the places from the cursor on, then the whole list again. When the list is full both
// searches fail and the cursor stays where it was.
template <class List>
typename List::value_type* take_any_free(List& list, s32& cursor) {
    auto* place = take_free(list, cursor, cursor);
    return place ? place : take_free(list, 0, cursor);
}

void store(DrawEntry& place, const DrawEntry& entry) {
    place = entry;
    // An entry queued with flags of 0 would otherwise still count as free, and the next request
    // would overwrite it.
    place.flags |= DRAW_FLAG_USED;
    place.kind = permitted(entry.kind);
}

// A plain copy is quicker in software than through the 3D device.
bool is_plain_copy(const DrawEntry& entry) {
    return entry.kind == DRAW_KEYED && entry.a == 100 && entry.b == 100;
}

void clear_those_with(u16 flags) {
    const auto clear = [flags](auto& list) {
        for (auto& item : list) {
            // A fresh item also gets DEPTH_OF_FREE_ENTRY back, which sorts it behind entries of
            // ordinary depth.
            if (item.flags & flags) item = {};
        }
    };
    clear(draw_list);
    clear(polygon_list);
    draw_list_cursor = polygon_list_cursor = 0;
    clear_depth_buffer();
}

}  // namespace

void queue_sprite_entry(const DrawEntry& entry) {
    if (DrawEntry* place = take_free(draw_list, draw_list_cursor, draw_list_cursor)) {
        store(*place, entry);
        if (is_plain_copy(entry) && save_data.renderer != RENDERER_D3D_FULL)
            place->flags |= DRAW_FLAG_SOFTWARE;
        return;
    }
    // Takes the first reusable entry in the list and leaves the cursor alone. Unless the new entry
    // is reusable itself, the next sprite to come here takes another.
    const auto reusable = std::ranges::find_if(
        draw_list, [](const DrawEntry& other) { return (other.flags & DRAW_FLAG_REUSABLE) != 0; });
    if (reusable != draw_list.end()) store(*reusable, entry);
}

void queue_quad_entry(const DrawEntry& entry) {
    if (DrawEntry* place = take_any_free(draw_list, draw_list_cursor)) store(*place, entry);
}

void draw_polygon(const PolygonRecord& record) {
    PolygonRecord* place = take_any_free(polygon_list, polygon_list_cursor);
    if (!place) return;
    *place = record;
    place->flags |= DRAW_FLAG_USED;
    place->subkind = permitted(record.subkind);
}

void clear_draw_lists() { clear_those_with(0xFFFF); }

void clear_tick_draw_entries() { clear_those_with(DRAW_FLAG_EVERY_TICK); }
