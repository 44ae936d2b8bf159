// Shows the previous picture, blurred, and keeps this one for the next time.
#include "render/software/blends.h"
#include "render/software/forms.h"
#include "render/software/placement.h"

namespace {

// The pixel itself counts as much as its eight neighbours together.
u16 blurred(const u16* pixel, PixelLayout layout) {
    Channels sum = per_channel([](u16 level) { return 7 * level; }, layout.split(*pixel));
    for (int down = -1; down <= 1; ++down) {
        for (int across = -1; across <= 1; ++across)
            sum = sum + layout.split(pixel[down * SHEET_COPY_STRIDE + across]);
    }
    return layout.join(shifted_down<4>(sum));
}

}  // namespace

void blur_trails() {
    // The previous picture takes the place of this sheet's copy.
    SheetCopy& previous = sheet_memory[SHEET_SHIPS_AND_FONT];
    SheetCopy& scratch = sheet_memory.back();
    if (previous.empty()) return;
    const PixelLayout layout = picture_layout();
    for (int y = 1; y < SHEET_HEIGHT - 1; ++y) {
        for (int x = 1; x < SHEET_WIDTH - 1; ++x) {
            scratch[y * SHEET_COPY_STRIDE + x] = blurred(&previous[y * SHEET_COPY_STRIDE + x], layout);
        }
    }
    const int times = software_scale();
    for (int y = 0; y < SCREEN_HEIGHT; ++y) {
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            previous[y * SHEET_COPY_STRIDE + x] = render_surface->row(y * times)[x * times];
            render_surface->fill(magnified({x, y, x + 1, y + 1}, times), scratch[y * SHEET_COPY_STRIDE + x]);
        }
    }
}
