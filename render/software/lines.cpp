// Lines, one pixel wide, shading from one palette colour to another.
#include "render/software/blends.h"
#include "render/software/forms.h"
#include "render/software/line_walk.h"
#include "render/software/placement.h"

// Draws a line from the point in a and b to the one in p1 and p2, both magnified by the software
// scale. LineWalk gives a run of pixels for each row, which is clipped to the picture's columns
// and handed to plot pixel by pixel. Plot needs the steps in rising order, because it carries the
// colour level along.
void plot_line(const DrawEntry& entry) {
    const int times = software_scale();
    const Vec2 from = {unbiased(entry.a) * times, unbiased(entry.b) * times};
    const Vec2 to = {unbiased(entry.p1) * times, unbiased(entry.p2) * times};
    // LineWalk needs ends that differ, and a length of 0 would keep the loop in plot from ending.
    if (from == to) return;

    const LineWalk walk(from, to);
    const int length = vector_length(walk.extent().x, walk.extent().y, 0);
    const platform::Rect bounds = picture_bounds(times);
    const PixelLayout layout = picture_layout();

    // The level only rises along the walk.
    int level = -1;
    Channels colour{};
    const auto plot = [&](u16& pixel, int step) {
        // A loop, since short lines and clipped stretches pass several levels in one step.
        while (step * BLEND_LEVELS >= (level + 1) * length) {
            colour = from_palette(blend_table(++level, static_cast<u8>(entry.c0), static_cast<u8>(entry.c1)));
        }
        const bool adds = entry.kind == DRAW_LINE_ADDITIVE;
        pixel = layout.join(adds ? limited(layout.split(pixel) + halved(colour), layout.maxima()) : colour);
    };
    walk.for_each_row(bounds.bottom, [&](int y, int first_x, int first_step, int last_x, int) {
        const int left = std::max(std::min(first_x, last_x), 0);
        const int right = std::min(std::max(first_x, last_x), bounds.right - 1);
        for (int i = 0; i <= right - left; ++i) {
            // From 10 to 7 this visits 10, 9, 8, 7, so the steps still rise.
            const int x = first_x <= last_x ? left + i : right - i;
            plot(render_surface->row(y)[x], first_step + std::abs(x - first_x));
        }
    });
}
