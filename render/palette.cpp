// The default palette, and palettes taken from bitmaps.
#include "render/palette.h"

#include "core/data/ending.h"
#include "core/data/packs.h"
#include "render/bitmap.h"
#include "render/display.h"

namespace {

// Fills palette_entries, either by formula or from the colour table of a bitmap resource. The two
// loaders differ only in where they look the resource up, and share load_palette, which reports a
// failure before it has changed an entry.
constexpr u8 DEFAULT_ENTRY_FLAGS = 5;

bool load_palette(Bytes resource, std::string_view name) {
    if (resource.empty()) return abort_display(resource_complaint(name, "is missing"));
    const std::optional<SheetBitmap> bitmap = parse_bitmap(resource);
    if (!bitmap || bitmap->colour_table.empty()) {
        return fail_display_setup(resource_complaint(name, "has no colour table"));
    }
    for (size_t i = 0; i < bitmap->colour_table.size() / 4; ++i) {
        // Each colour takes four bytes, in the order blue, green, red, with the fourth ignored. A
        // table of 64 bytes sets 16 entries and leaves the others as they were.
        const Bytes colour = bitmap->colour_table.subspan(4 * i);
        palette_entries[i] = {.red = colour[2], .green = colour[1], .blue = colour[0], .flags = 0};
    }
    return true;
}

}  // namespace

void make_default_palette() {
    constexpr std::array<u8, 8> eight_levels = {0, 36, 72, 109, 145, 182, 218, 255};
    constexpr std::array<u8, 4> four_levels = {0, 92, 173, 255};
    for (size_t i = 0; i < palette_entries.size(); ++i) {
        // The index must be split just as palette_colour joins it. Entry 227 is 111 000 11 in
        // binary: green 7, red 0, blue 3, so the levels are 255, 0 and 255.
        palette_entries[i] = {.red = eight_levels[i >> 2 & 7],
                              .green = eight_levels[i >> 5],
                              .blue = four_levels[i & 3],
                              .flags = DEFAULT_ENTRY_FLAGS};
    }
}

bool load_palette_from_bitmap(std::string_view name) {
    return load_palette(find_resource_in(gfx_pack_module, name, RESOURCE_BITMAP), name);
}

bool load_exe_palette(std::string_view name) {
    return load_palette(find_builtin_resource(name, RESOURCE_BITMAP), name);
}
