// Making the sprites' textures from their sheets.
#include "render/device/textures.h"

#include <bit>

#include "render/device/device.h"
#include "render/device/scene.h"
#include "render/display.h"
#include "render/sprites.h"

namespace {

// Keeps one texture for each sprite slot, copied from the sheet or render surface the sprite lies
// on. A sprite that fits is placed unscaled in the middle of a square texture; otherwise it is
// stretched over it. The copies do not follow later changes to a sheet, so the rebuild functions
// must run after its pixels change.
constexpr int SMALLEST_TEXTURE = 16;
constexpr int LARGEST_TEXTURE = 512;

std::array<std::optional<platform::Texture>, SPRITE_SLOT_COUNT> textures;

int texture_size_for(const SpriteSlot& sprite) {
    const int longest = std::max<int>({sprite.width, sprite.height, SMALLEST_TEXTURE});
    if (longest > LARGEST_TEXTURE) return max_texture_size;
    // Rounds up to a power of two: 100 gives 128, and a tiny sprite still gets 16.
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(longest)));
}

const platform::Surface& surface_of(const SpriteSlot& sprite) {
    return sprite.sheet == SHEET_RENDER_SURFACE ? *render_surface : *sheet_surfaces[sprite.sheet];
}

}  // namespace

const platform::Texture* sprite_texture(int slot) { return textures[slot] ? &*textures[slot] : nullptr; }

bool texture_is_centred(int slot) {
    const int size = sprite_table[slot].texture_size;
    // A size of 0 means none has been set. With a limit of 256, a sprite 300 wide asks for 512 and
    // so is not centred.
    return size != 0 && size <= max_texture_size;
}

void make_sprite_texture(int slot) {
    if (!d3d_device || !draws_in_3d()) return;
    SpriteSlot& sprite = sprite_table[slot];
    const int size = texture_size_for(sprite);
    // Has to be stored before texture_is_centred() is asked below, as that reads it from the slot.
    sprite.texture_size = static_cast<u16>(size);
    const platform::Rect from = source_area(sprite);
    textures[slot] = texture_is_centred(slot) ? platform::Texture::centred(size, surface_of(sprite), from)
                                              : platform::Texture::stretched(size, surface_of(sprite), from);
}

void release_sprite_texture(int slot) { textures[slot].reset(); }

void rebuild_surface_textures(int sheet) {
    for (int slot = 0; slot < SPRITE_SLOT_COUNT; ++slot) {
        if (sprite_table[slot].used && sprite_table[slot].sheet == sheet) make_sprite_texture(slot);
    }
}

void rebuild_all_textures() {
    for (int slot = 0; slot < SPRITE_SLOT_COUNT; ++slot) {
        if (sprite_table[slot].used) make_sprite_texture(slot);
    }
}
