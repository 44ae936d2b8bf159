// Checking bitmap resources and converting them to the display's pixels.
#include "render/bitmap.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "render/pixel_layout.h"

namespace {

struct BitmapHeader {
    u32 header_size;
    s32 width, height;
    u16 planes, bits_per_pixel;
    u32 compression, image_size;
    s32 pixels_per_metre_x, pixels_per_metre_y;
    u32 colours_used, colours_important;
};
// The header is copied straight from the resource's bytes, so the struct must have no padding.
static_assert(sizeof(BitmapHeader) == 40);

constexpr u32 MAX_COLOURS = 256;

}  // namespace

std::optional<SheetBitmap> parse_bitmap(Bytes resource) {
    BitmapHeader header;
    if (resource.size() < sizeof header) return std::nullopt;
    // Copied rather than cast, as the resource need not be aligned for a u32.
    std::memcpy(&header, resource.data(), sizeof header);
    const bool indexed = header.bits_per_pixel == 8;
    // Sizes must be positive before they enter the unsigned arithmetic below, where a negative one
    // would turn huge.
    if (header.header_size != sizeof header || header.compression != 0 || header.width <= 0 ||
        header.height <= 0 || (!indexed && header.bits_per_pixel != 24) ||
        header.colours_used > MAX_COLOURS) {
        return std::nullopt;
    }
    // In 8 bits, zero colours used means a full table of 1024 bytes. A table in a 24-bit bitmap is
    // only stepped over to reach the pixels.
    const size_t table_size = 4 * (indexed && header.colours_used == 0 ? MAX_COLOURS : header.colours_used);
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes and are stored
    // in 16.
    const size_t row_size = (static_cast<size_t>(header.width) * (header.bits_per_pixel / 8) + 3) / 4 * 4;
    const Bytes body = resource.subspan(sizeof header);
    if (body.size() < table_size + row_size * header.height) return std::nullopt;
    // Both the table and the pixels are views into the resource, which must outlive the result.
    return SheetBitmap{.width = header.width,
                       .height = header.height,
                       .colour_table = body.first(indexed ? table_size : 0),
                       .pixels = body.subspan(table_size),
                       .row_size = row_size};
}

void paint_bitmap(const SheetBitmap& bitmap, platform::Surface& surface) {
    const PixelLayout layout = layout_of(surface.format());
    const auto pixel_of = [layout](const u8* bgr) { return layout.from_rgb(bgr[2], bgr[1], bgr[0]); };
    // Has room for every 8-bit index, so one beyond a short table gives pixel 0.
    std::array<u16, MAX_COLOURS> colours{};
    for (size_t i = 0; i < bitmap.colour_table.size() / 4; ++i)
        colours[i] = pixel_of(&bitmap.colour_table[4 * i]);

    const int width = std::min(bitmap.width, surface.width());
    for (int y = 0; y < std::min(bitmap.height, surface.height()); ++y) {
        // The last stored row is the top of the picture.
        const u8* from = &bitmap.pixels[(bitmap.height - 1 - y) * bitmap.row_size];
        u16* to = surface.row(y);
        // An 8-bit bitmap from parse_bitmap has at least one colour, so an empty table means 24
        // bits.
        if (bitmap.colour_table.empty()) {
            for (int x = 0; x < width; ++x) to[x] = pixel_of(from + 3 * x);
        } else {
            for (int x = 0; x < width; ++x) to[x] = colours[from[x]];
        }
    }
}
