// Filling and searching the sprite table.
#include "render/sprites.h"

#include <algorithm>

#include "render/device/device.h"
#include "render/sheets.h"

namespace {

// Where each id was first defined. Never cleared: an entry counts only while that slot still has the id.
std::array<u16, 0x10000> slot_of_id;

}  // namespace

// An id never defined leads to slot 0, and one from before a reset to a slot since emptied or
// reused. Comparing the slot's own id turns both away.
int find_sprite_slot(SpriteId id) {
    const int slot = slot_of_id[id];
    return sprite_table[slot].used && sprite_table[slot].id == id ? slot : SPRITE_SLOT_COUNT;
}

void define_sprite(const SpriteCell& cell) { define_sprite_with_extra(cell, 0); }

void define_sprite_with_extra(const SpriteCell& cell, s32 extra) {
    const auto free = std::ranges::find(sprite_table, false, &SpriteSlot::used);
    if (free == sprite_table.end()) return;
    const int slot = static_cast<int>(free - sprite_table.begin());
    const auto id = static_cast<SpriteId>(cell.id);
    // The first definition wins: a later one with the same id takes up a slot, but searches go on
    // finding the earlier.
    if (find_sprite_slot(id) == SPRITE_SLOT_COUNT) slot_of_id[id] = static_cast<u16>(slot);
    *free = {.used = true,
             .id = id,
             .centre_x = static_cast<u16>(cell.centre_x),
             .centre_y = static_cast<u16>(cell.centre_y),
             .width = static_cast<u16>(cell.width),
             .height = static_cast<u16>(cell.height),
             .sheet = cell.sheet,
             .extra = extra};
    // Comes after the slot is filled, since only its number is passed on.
    if (draws_in_3d()) make_sprite_texture(slot);
}

void reset_sprite_table() {
    // Every slot is released, used or not, before the table is emptied.
    for (int slot = 0; slot < SPRITE_SLOT_COUNT; ++slot) release_sprite_texture(slot);
    sprite_table = {};
    const int size = request_scale();
    // The table is empty at this point, so the whole screen takes slot 0. Its size follows the
    // request scale.
    define_sprite({.id = SPRITE_SCREEN,
                   .sheet = SHEET_SYSTEM,
                   .centre_x = SCREEN_CENTRE_X * size,
                   .centre_y = SCREEN_CENTRE_Y * size,
                   .width = SCREEN_WIDTH * size,
                   .height = SCREEN_HEIGHT * size});
}
