// Lines that shade from one colour to another.
#include <algorithm>
#include <cmath>

#include "platform/raster/blenders.h"
#include "platform/raster/shapes.h"
#include "platform/stepper.h"

namespace platform::raster {

// Draws one pixel for each step along the line's longer axis, both ends included, while steppers
// carry the position across it and the three colour channels. The ends are put in ascending order
// and the walk is cut to the target before it starts. Each pixel then goes through the paint's
// blender as a block with a single lane unmasked.
void draw_line(Surface& target, const Vertex& from, const Vertex& to, const Paint& paint) {
    // The walk goes along the longer axis, and over the part that lies within the target only.
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    const auto along = [&](const Vertex& v) { return std::llrint(steep ? v.y : v.x); };
    const auto across = [&](const Vertex& v) { return std::llrint(steep ? v.x : v.y); };
    const Vertex& head = along(from) <= along(to) ? from : to;
    const Vertex& tail = along(from) <= along(to) ? to : from;
    const s64 first = std::max<s64>(along(head), 0);
    // A line wholly before or beyond the target gets a last below first, and the loop does not
    // run.
    const s64 last = std::min<s64>(along(tail), (steep ? target.height() : target.width()) - 1);
    const s64 breadth = steep ? target.width() : target.height();

    // At least 1, since a line whose ends round to the same pixel would otherwise divide by 0.
    const s64 length = std::max<s64>(along(tail) - along(head), 1);
    const auto between = [&](s64 start, s64 end) {
        // Starts at the value the line has at first, with half a divisor added to round. From
        // (-10, 0) to (10, 20), first is 0 and y starts at (0 + 10 * 20 + 10) / 20 = 10.
        return Stepper(start * length + (first - along(head)) * (end - start) + length / 2, end - start,
                       length);
    };
    Stepper sideways = between(across(head), across(tail));
    Stepper red = between(head.colour.red, tail.colour.red);
    Stepper green = between(head.colour.green, tail.colour.green);
    Stepper blue = between(head.colour.blue, tail.colour.blue);

    const Layout layout(target.format());
    with_blender(layout, paint, Colour{}, [&](const auto& blender) {
        for (s64 step = first; step <= last; ++step) {
            const s64 side = sideways.next();
            const Colour colour = {static_cast<u8>(red.next()), static_cast<u8>(green.next()),
                                   static_cast<u8>(blue.next())};
            // Tested after all four steppers have moved, so the colours stay in step when the line
            // re-enters the target.
            if (side < 0 || side >= breadth) continue;
            const int x = static_cast<int>(steep ? side : step), y = static_cast<int>(steep ? step : side);
            const Lanes mask = columns_between(block_start(x), x, x + 1);
            blend_block(blender, blender.prepare(layout.pack(colour), mask), target.row(y) + block_start(x));
        }
    });
}

}  // namespace platform::raster
