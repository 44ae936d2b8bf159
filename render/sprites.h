// The sprite table: which rectangle of which sheet each id names.
#pragma once

#include <array>

#include "platform/surface.h"
#include "render/sprite_ids.h"

// In place of a sheet, for the sprites that show no picture.
constexpr int SHEET_RENDER_SURFACE = -1;

struct SpriteCell {
    int id;
    int sheet;
    int centre_x, centre_y;
    int width, height;
};

// A full table drops the definition.
void define_sprite(const SpriteCell& cell);
void define_sprite_with_extra(const SpriteCell& cell, s32 extra);
void reset_sprite_table();
void define_system_sprites();

struct SpriteSlot {
    bool used;
    u16 id;
    u16 centre_x, centre_y;
    u16 width, height;
    int sheet;
    u16 texture_size;  // 0: no texture
    s32 extra;
};

// On its sheet. An odd width or height loses its last column or row.
inline platform::Rect source_area(const SpriteSlot& sprite) {
    return {sprite.centre_x - sprite.width / 2, sprite.centre_y - sprite.height / 2,
            sprite.centre_x + sprite.width / 2, sprite.centre_y + sprite.height / 2};
}

constexpr int SPRITE_SLOT_COUNT = 640;
using SpriteTable = std::array<SpriteSlot, SPRITE_SLOT_COUNT>;
inline SpriteTable sprite_table{};

// The first slot that carries `id`, or SPRITE_SLOT_COUNT.
int find_sprite_slot(SpriteId id);
