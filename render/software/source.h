// What the software forms read a sprite from. Both are null for a sprite without a picture.
#pragma once

#include "render/sheets.h"
#include "render/sprites.h"

inline bool is_on_a_sheet(const SpriteSlot& sprite) {
    return sprite.sheet >= 0 && sprite.sheet < SHEET_COUNT;
}

inline platform::Surface* source_surface(const SpriteSlot& sprite) {
    if (!is_on_a_sheet(sprite)) return nullptr;
    std::optional<platform::Surface>& surface = sheet_surfaces[sprite.sheet];
    return surface && make_ready(*surface) ? &*surface : nullptr;
}

inline const u16* source_copy(const SpriteSlot& sprite) {
    return is_on_a_sheet(sprite) && !sheet_memory[sprite.sheet].empty() ? sheet_memory[sprite.sheet].data()
                                                                        : nullptr;
}
