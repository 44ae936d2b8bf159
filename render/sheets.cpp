// Loading the sprite sheets and keeping their copies.
#include "render/sheets.h"

#include <algorithm>

#include "core/data/ending.h"
#include "core/data/packs.h"
#include "render/bitmap.h"
#include "render/device/device.h"
#include "render/palette.h"

namespace {

// Loads bitmaps into the sheet surfaces and keeps copies of them in ordinary memory for reading
// single pixels. Loading changes only the surface; copy_surface_to_memory must follow before
// sheet_pixel sees the new picture, and swap_sheet does both and then renews the textures. An
// empty copy marks memory that is not allocated, and the readers and writers here test for it.
bool load_sheet(int sheet, Bytes resource, std::string_view name) {
    // Undoes whatever fade_white left in display_palette, even when the load then fails.
    display_palette = palette_entries;
    if (resource.empty()) return abort_display(resource_complaint(name, "is missing"));
    const std::optional<SheetBitmap> bitmap = parse_bitmap(resource);
    if (!bitmap) {
        show_game_message("画像のローディングに失敗");
        return abort_display(resource_complaint(name, "is damaged"));
    }
    // Only this surface: a full recovery would come back here to reload it.
    sheet_surfaces[sheet]->restore();
    paint_bitmap(*bitmap, *sheet_surfaces[sheet]);
    return true;
}

}  // namespace

void allocate_sheet_memory() {
    for (SheetCopy& copy : sheet_memory) copy.assign(SHEET_COPY_STRIDE * SHEET_HEIGHT, 0);
}

void free_sheet_memory() {
    // Assigning a new vector gives the memory back, where clear() would keep it reserved.
    for (SheetCopy& copy : sheet_memory) copy = SheetCopy();
}

u16 sheet_pixel(int sheet, int x, int y) {
    // The scratch copy at index SHEET_COUNT is refused as well.
    if (sheet < 0 || sheet >= SHEET_COUNT || sheet_memory[sheet].empty()) return 0;
    if (x < 0 || x >= SHEET_WIDTH || y < 0 || y >= SHEET_HEIGHT) return 0;
    return sheet_memory[sheet][y * SHEET_COPY_STRIDE + x];
}

bool load_bitmap_to_surface(int sheet, std::string_view name) {
    // Without a surface this returns false and reports nothing.
    return sheet_surfaces[sheet] &&
           load_sheet(sheet, find_resource_in(gfx_pack_module, name, RESOURCE_BITMAP), name);
}

bool load_exe_bitmap(int sheet, std::string_view name) {
    return sheet_surfaces[sheet] && load_sheet(sheet, find_builtin_resource(name, RESOURCE_BITMAP), name);
}

void copy_surface_to_memory(int sheet) {
    std::optional<platform::Surface>& surface = sheet_surfaces[sheet];
    if (!surface || sheet_memory[sheet].empty() || !make_ready(*surface)) return;
    for (int y = 0; y < SHEET_HEIGHT; ++y) {
        // Rows are copied one by one because the copy's rows are 512 pixels apart. The 192 pixels
        // after each row's 320 are not touched.
        std::copy_n(surface->row(y), SHEET_WIDTH, &sheet_memory[sheet][y * SHEET_COPY_STRIDE]);
    }
}

void swap_sheet(int sheet, std::string_view name) {
    // After a failed load the old copy and textures stay as they are.
    if (!load_bitmap_to_surface(sheet, name)) return;
    copy_surface_to_memory(sheet);
    rebuild_surface_textures(sheet);
}
