// Bitmaps, the palette and the sprite table.
#include "render/sheets.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/data/ending.h"
#include "core/data/run_state.h"
#include "render/bitmap.h"
#include "render/palette.h"
#include "tests/support/canvas.h"

namespace {

// One pixel wide and two high.
std::vector<u8> bitmap_resource(u32 bits, u32 colours, const std::vector<u8>& body) {
    // The words form a 40-byte bitmap header: its own size, width, height, then the plane count in
    // the low half of a word and the bits per pixel in the high half. A positive height means that
    // the bottom row is stored first.
    const std::array<u32, 10> header = {40, 1, 2, 1 | bits << 16, 0, 0, 0, 0, colours, 0};
    std::vector<u8> resource(sizeof header + body.size());
    std::memcpy(resource.data(), header.data(), sizeof header);
    std::ranges::copy(body, resource.begin() + sizeof header);
    return resource;
}

// Both bodies hold the blue bottom row first, padded to four bytes. The 24-bit one stores blue,
// green, red. The 8-bit one has a table of two colours, red as 0 and blue as 1, so its rows begin
// with 1 and then 0.
TEST(Bitmaps, ArePaintedBottomRowLastInEitherFormatAndRefusedWhenShort) {
    // Red above blue.
    for (std::vector<u8> resource :
         {bitmap_resource(24, 0, {255, 0, 0, 0, 0, 0, 255, 0}),
          bitmap_resource(8, 2, {0, 0, 255, 0, 255, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0})}) {
        for (const auto format : {platform::PixelFormat::RGB565, platform::PixelFormat::RGB555}) {
            platform::Surface surface(2, 2, format);
            paint_bitmap(parse_bitmap(resource).value(), surface);
            EXPECT_EQ(surface.row(0)[0], format == platform::PixelFormat::RGB565 ? 0xF800 : 0x7C00);
            EXPECT_EQ(surface.row(1)[0], 0x001F);
        }
        // The byte removed is mere padding of the last row, yet the resource must be refused.
        resource.pop_back();
        EXPECT_FALSE(parse_bitmap(resource));
    }
}

TEST(Sheets, AMissingBitmapEndsTheGame) {
    open_canvas();
    // Cleared first, so that a true value afterwards can come from the failed load alone.
    display_setup_failed = false;
    EXPECT_FALSE(load_exe_bitmap(2, "NO_SUCH_PICTURE"));
    EXPECT_TRUE(display_setup_failed);
}

TEST(Palette, PacksGreenRedAndBlueAndBlendsEachOnItsOwn) {
    make_default_palette();
    // The fields are green 3, red 6 and blue 1. Green gives 3 * 255 / 7 = 109 and red 6 * 255 / 7
    // = 218. The bit at 0x100 lies above the packed colour and changes nothing.
    const PaletteEntry entry = palette_entry(0x100 | 0b011'110'01);
    EXPECT_EQ((std::array<int, 3>{entry.red, entry.green, entry.blue}), (std::array{218, 109, 92}));
    EXPECT_EQ(blend_table(0, 0x5A, 0xC3), 0x5A);
    EXPECT_EQ(blend_table(20, 0x5A, 0xC3), 0xC3);
    // Weights run from 0 to 20, so 10 is halfway: 7 and 0 give 3 in green and in red, 3 and 0 give
    // 1 in blue. Averaging the packed bytes as whole numbers would give 0b011'111'11.
    EXPECT_EQ(blend_table(10, 0b111'000'11, 0b000'111'00), 0b011'011'01);
}

TEST(SpriteTable, HoldsTheSystemSpritesAndDropsWhatDoesNotFit) {
    open_canvas();
    save_data.ship = SHIP_YF23J;
    define_system_sprites();
    const SpriteCell cells[] = {{SPRITE_SCREEN, 0, 160, 120, 320, 240},
                                {2004, 1, 208, 100, 32, 40},
                                {351, 1, 315, 168, 10, 16},
                                {1288, 1, 5, 200, 10, 16},
                                {55, 0, 310, 44, 20, 16},
                                {80, 0, 20, 192, 40, 32},
                                {4087, 0, 150, 232, 20, 16},
                                {3249, 7, 304, 144, 32, 32},
                                {3309, 7, 140, 224, 40, 32},
                                {514, 0, 160, 120, 320, 2},
                                {4017, 8, 240, 48, 32, 32}};
    for (const SpriteCell& cell : cells) {
        // An id that is not found yields SPRITE_SLOT_COUNT, which at() is there to catch instead
        // of reading past the table.
        const SpriteSlot slot = sprite_table.at(find_sprite_slot(static_cast<SpriteId>(cell.id)));
        EXPECT_EQ((std::array<int, 5>{slot.sheet, slot.centre_x, slot.centre_y, slot.width, slot.height}),
                  (std::array{cell.sheet, cell.centre_x, cell.centre_y, cell.width, cell.height}))
            << cell.id;
    }
    EXPECT_EQ(find_sprite_slot(2005), SPRITE_SLOT_COUNT);

    reset_sprite_table();
    EXPECT_EQ(find_sprite_slot(2004), SPRITE_SLOT_COUNT);
    // Filling starts at slot 1, so id 639 lands in slot 639 and the last id finds no room.
    for (int id = 1; id <= SPRITE_SLOT_COUNT; ++id) define_sprite({id, 2, 4, 4, 8, 8});
    EXPECT_EQ(find_sprite_slot(639), 639);
    EXPECT_EQ(find_sprite_slot(640), SPRITE_SLOT_COUNT);
}

}  // namespace
