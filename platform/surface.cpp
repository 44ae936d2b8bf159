// A rectangle of 16-bit pixels in memory.
#include "platform/surface.h"

#include <algorithm>
#include <cstring>

#include "platform/stepper.h"

namespace platform {
namespace {

// The source coordinates under the middles of the target's pixels, from number `skipped` on, when `from`
// pixels that start at `first` are spread over `to`.
Stepper samples(int first, s64 from, s64 to, s64 skipped) {
    // Target pixel n has its middle at first + (n + 1/2) * from / to. Doubling both sides of the
    // fraction keeps it in whole numbers: 2 pixels spread over 4 give 2/8, 6/8, 10/8 and 14/8, so
    // columns 0, 0, 1, 1.
    return {first * 2 * to + (2 * skipped + 1) * from, 2 * from, 2 * to};
}

void copy_row(u16* to, const u16* from, int count, Keying keying) {
    if (keying == Keying::OPAQUE) {
        std::memmove(to, from, count * sizeof(u16));
        return;
    }
    // A zero pixel in the source leaves the target's pixel as it was.
    for (int x = 0; x < count; ++x) to[x] = from[x] != 0 ? from[x] : to[x];
}

void copy(Surface& target, Rect to, const Surface& source, Rect from, Keying keying) {
    const int dx = to.left - from.left, dy = to.top - from.top;
    // The whole source, moved into the target's coordinates. One intersection then clips to both
    // surfaces, and target pixels whose source would lie outside are left alone.
    const Rect reach = {dx, dy, source.width() + dx, source.height() + dy};
    const Rect area = intersection(intersection(to, target.bounds()), reach);
    if (area.empty()) return;
    for (int y = area.top; y < area.bottom; ++y) {
        copy_row(target.row(y) + area.left, source.row(y - dy) + (area.left - dx), area.width(), keying);
    }
}

// The commonest stretch by far: every picture goes through it on its way to a 640x480 screen.
void double_row(u16* to, const u16* from, std::size_t count) {
    for (std::size_t x = 0; x < count; ++x) to[2 * x] = to[2 * x + 1] = from[x];
}

void stretch(Surface& target, Rect to, const Surface& source, Rect from, Keying keying) {
    const Rect area = intersection(to, target.bounds());
    if (area.empty()) return;

    // Kept from call to call, because every glyph and shot is stretched in a 640x480 picture.
    thread_local std::vector<int> columns;
    thread_local std::vector<u16> line;
    columns.clear();
    int left = area.left;
    Stepper across = samples(from.left, from.width(), to.width(), area.left - to.left);
    for (int x = area.left; x < area.right; ++x) {
        const s64 column = across.next();
        if (column < 0) {
            // Columns rise from left to right, so the negative ones all come first. Moving `left`
            // past them keeps the rest in one unbroken run, and columns beyond the source's right
            // edge just end it.
            ++left;
        } else if (column < source.width()) {
            columns.push_back(static_cast<int>(column));
        }
    }
    const int count = static_cast<int>(columns.size());
    // A count equal to the full width means that neither surface clipped anything. At exactly
    // twice the size the columns are then each source pixel twice, in order, and need no lookup.
    const bool doubles_whole_rows = count == to.width() && count == 2 * from.width();
    // The buffer only grows, so it may be longer than this row; `count` says how much of it is
    // valid.
    if (line.size() < columns.size()) line.resize(count);

    s64 line_row = -1;
    Stepper down = samples(from.top, from.height(), to.height(), area.top - to.top);
    for (int y = area.top; y < area.bottom && count > 0; ++y) {
        // Must be taken for each y, even where the row is then skipped, to keep the stepper level
        // with the target.
        const s64 row = down.next();
        if (row < 0 || row >= source.height()) continue;
        // When stretching to a greater height, neighbouring target rows often share a source row,
        // and the line already built is used again.
        if (row != line_row) {
            const u16* pixels = source.row(static_cast<int>(row));
            if (doubles_whole_rows) {
                double_row(line.data(), pixels + from.left, count / 2);
            } else {
                std::ranges::transform(columns, line.begin(),
                                       [pixels](int column) { return pixels[column]; });
            }
            line_row = row;
        }
        copy_row(target.row(y) + left, line.data(), count, keying);
    }
}

}  // namespace

// Rectangles that do not meet give a width or height of zero or less, so test empty() before using
// the result.
Rect intersection(Rect a, Rect b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

Surface::Surface(int width, int height, PixelFormat format)
    : width_(width), height_(height), format_(format), pixels_(static_cast<std::size_t>(width) * height) {}

void Surface::fill(Rect area, u16 pixel) {
    area = intersection(area, bounds());
    if (area.empty()) return;
    for (int y = area.top; y < area.bottom; ++y) std::fill_n(row(y) + area.left, area.width(), pixel);
}

void Surface::blit(Rect to, const Surface& source, Rect from, Keying keying) {
    if (to.empty() || from.empty()) return;
    // Reading from a copy keeps rows already written from being read as source. The copy has
    // another address, so this calls itself only once.
    if (&source == this) return blit(to, Surface(source), from, keying);  // the rectangles may overlap
    const bool same_size = to.width() == from.width() && to.height() == from.height();
    (same_size ? copy : stretch)(*this, to, source, from, keying);
}

void Surface::lose() {
    // The size and format stay. restore() only takes back the mark, so the pixels remain zero
    // until someone refills them.
    lost_ = true;
    fill(bounds(), 0);
}

}  // namespace platform
