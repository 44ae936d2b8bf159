// Requests that cover the whole picture: fades, flashes and the cloud haze.
#include "render/overlays.h"

#include "core/actors/actors.h"
#include "render/display.h"
#include "render/draw_list.h"
#include "render/palette.h"
#include "render/queue.h"

namespace {

// Turns effects that cover the picture into draw-queue requests, except for the fade to white,
// which rewrites display_palette. draw_haze sends an Overlay to draw_overlay when drawing in 3D
// and to draw_screen_filter otherwise: the first builds quads or a grid of cloud cells, the second
// packs the overlay's fields into one entry. Both fades take a percentage that runs down from 100,
// no fade, to 0, full black or white.
constexpr s32 DEPTH_OF_FADE = -10000000;
constexpr int FULL_GREY = 255;
constexpr int FLASH_ALPHA = 50;  // of 255
constexpr int CLOUD_ROWS = 31;
constexpr int CLOUD_CELL_HEIGHT = 8;

// For DRAW_QUAD_ALPHA the colour fields are not a colour: red carries the opacity and green the
// grey level.
void queue_flash(s32 depth, int alpha) {
    draw_quad({.sprite = SPRITE_UNTEXTURED,
               .kind = DRAW_QUAD_ALPHA,
               .depth = depth,
               .corners = {{{0, 0}, {SCREEN_WIDTH, 0}, {SCREEN_WIDTH, SCREEN_HEIGHT}, {0, SCREEN_HEIGHT}}},
               .rgb = {.red = alpha, .green = FULL_GREY}});
}

struct CloudLayer {
    int cell_width;
    int map_stride;
    int first_map_row;
    int shift;  // pixels down the screen
};

void queue_cloud_layer(const Overlay& overlay, const CloudLayer& layer) {
    for (int column = 0; column < SCREEN_WIDTH / layer.cell_width; ++column) {
        for (int row = 0; row < CLOUD_ROWS; ++row) {
            // The modulo keeps the index inside the map once the scroll runs past its last row.
            // With a stride of 80, first_map_row 5, row 0 and column 3 give cell 403, which is
            // column 3 of map row 10.
            const auto cell = static_cast<u32>((row + layer.first_map_row) * layer.map_stride + column);
            const int density = brightness_map[cell % brightness_map.size()];
            draw_x = column * layer.cell_width;
            // Rows start one cell above the screen: 31 rows of 8 reach from -8 to 240, and a shift
            // of 4 moves them to -4 to 244, so the top edge stays covered.
            draw_y = (row - 1) * CLOUD_CELL_HEIGHT + layer.shift;
            const u16 left = biased(draw_x), right = biased(draw_x + layer.cell_width);
            const u16 top = biased(draw_y), bottom = biased(draw_y + CLOUD_CELL_HEIGHT);
            draw_polygon({.subkind = DRAW_QUAD_ALPHA,
                          .link_key = overlay.depth,
                          .x = {left, right, right, left},
                          .y = {top, top, bottom, bottom},
                          .red = static_cast<u16>(density * (100 - overlay.dim) / 100),
                          .green = FULL_GREY});
        }
    }
}

// Two layers, the coarse one scrolling twice as fast as the fine one.
void queue_cloud(const Overlay& overlay) {
    // The batch entry has the overlay's depth, and the polygons of both layers repeat that depth
    // as their link_key, so the two must stay equal.
    queue_sprite_entry({.sprite_id = SPRITE_UNTEXTURED,
                        .kind = DRAW_POLYGON_BATCH,
                        .depth = overlay.depth,
                        .c0 = DRAW_QUAD_ALPHA});
    // An offset of 4 gives a scroll of 10. The fine layer then starts at its row 5 and the coarse
    // one at its row 10, both being map row 10, because the fine layer's doubled stride takes
    // every other map row.
    const int scroll = truncated(overlay.offset * 2.5);
    queue_cloud_layer(overlay, {.cell_width = 8,
                                .map_stride = 2 * BRIGHTNESS_MAP_WIDTH,
                                .first_map_row = scroll / 2,
                                .shift = scroll % 2 * 4});
    queue_cloud_layer(
        overlay, {.cell_width = 16, .map_stride = BRIGHTNESS_MAP_WIDTH, .first_map_row = scroll, .shift = 0});
}

}  // namespace

void fade_black(int percent) {
    const int size = request_scale();
    // The every-tick flag is copied from cur, so this has to be called while cur is the actor that
    // asks for the fade.
    draw_sprite({.flags = cur.has(ACTOR_FLAG_EVERY_TICK) ? DRAW_FLAG_EVERY_TICK : 0,
                 .sprite = SPRITE_SCREEN,
                 .kind = DRAW_FILL_TRANSLUCENT,
                 .at = {SCREEN_CENTRE_X * size, SCREEN_CENTRE_Y * size},
                 .depth = DEPTH_OF_FADE,
                 .scale = 100,
                 .transparency = percent});
}

void fade_white(int percent) {
    // Shrinks the distance to 255: a level of 100 at 50 percent gives 255 - 77 = 178. It reads
    // palette_entries and writes display_palette, so calls on successive frames do not add up.
    const auto faded = [percent](u8 level) { return static_cast<u8>(255 - (255 - level) * percent / 100); };
    std::ranges::transform(palette_entries, display_palette.begin(), [&](PaletteEntry entry) {
        return PaletteEntry{faded(entry.red), faded(entry.green), faded(entry.blue), entry.flags};
    });
}

void draw_overlay(const Overlay& overlay) {
    switch (overlay.type) {
        case OVERLAY_FLASH: return queue_flash(overlay.depth, FLASH_ALPHA);
        case OVERLAY_FAINT_FLASH: return queue_flash(overlay.depth, FLASH_ALPHA / 2);
        case OVERLAY_CLOUD: return queue_cloud(overlay);
    }
}

void draw_screen_filter(const Overlay& overlay) {
    queue_sprite_entry({.sprite_id = SPRITE_SCREEN,
                        .kind = DRAW_SCREEN_FILTER,
                        .x = SCREEN_CENTRE_X,
                        .y = SCREEN_CENTRE_Y,
                        .depth = overlay.depth,
                        .a = 100,
                        .b = 100,
                        .p1 = static_cast<u16>(overlay.type),
                        .c0 = static_cast<u16>(overlay.dim),
                        .c2 = static_cast<u16>(overlay.offset)});
}

void draw_haze(const Overlay& overlay) {
    draws_in_3d() ? draw_overlay(overlay) : draw_screen_filter(overlay);
}
