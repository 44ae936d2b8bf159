// Fits a picture to a larger area on the CPU, and keeps it sharp.
#include "platform/enlarger.h"

#include <algorithm>

namespace platform {
namespace {

// Works out once, for each column and row of the area, which picture pixel it shows and how much
// of the next one to blend in, then uses those taps for every picture drawn. Each needed row is
// converted and widened once, and neighbouring widened rows are mixed into the window. Two kept
// rows are enough because rows are asked for in rising order.
constexpr int WHOLE = 256;
constexpr int NO_ROW = -2;  // nor next to one

// Red and blue lie far enough apart to share a multiplication.
u32 mixed(u32 from, u32 to, u32 share) {
    const auto channels = [=](u32 mask) {
        // Blue's product needs at most 16 bits and so stays below red's, which ends within 32. The
        // mask then drops the fractions: 0 to 255 at share 64 gives 63.
        return ((from & mask) * (WHOLE - share) + (to & mask) * share) / WHOLE & mask;
    };
    return channels(0xFF00FF) | channels(0x00FF00);
}

// Taken byte by byte, this is work for the vector unit.
void mix_lines(std::span<const u32> upper, std::span<const u32> lower, u8 share, u32* target) {
    const auto bytes = [](const u32* pixels) { return reinterpret_cast<const u8*>(pixels); };
    std::transform(bytes(upper.data()), bytes(upper.data() + upper.size()), bytes(lower.data()),
                   reinterpret_cast<u8*>(target), [share](u8 from, u8 to) {
                       // The sum stays between 0 and 65280 and so fits 16 bits: from 200 to 100 at
                       // share 64 it is 44800, which gives 175.
                       return static_cast<u16>(from * WHOLE + (to - from) * share) / WHOLE;
                   });
}

}  // namespace

Rect fitted_area(Rect picture, Rect window) {
    const int width = std::min(window.width(), window.height() * picture.width() / picture.height());
    const int height = std::min(window.height(), window.width() * picture.height() / picture.width());
    const int left = window.left + (window.width() - width) / 2;
    const int top = window.top + (window.height() - height) / 2;
    return {left, top, left + width, top + height};
}

Enlarger::Enlarger(Rect picture, Rect area)
    : area_(area),
      columns_(taps(picture.width(), area.width())),
      rows_(taps(picture.height(), area.height())),
      colours_(picture.width() + 1) {
    for (Line& kept : lines_) kept.pixels.resize(columns_.size());
}

void Enlarger::draw(const Surface& picture, u32* window, std::ptrdiff_t stride) {
    // The picture may have changed since the last draw, so no kept row can be reused.
    for (Line& kept : lines_) kept.row = NO_ROW;
    for (int y = 0; y < area_.height(); ++y) {
        u32* target = window + (area_.top + y) * stride + area_.left;
        const Tap tap = rows_[y];
        const std::span<const u32> upper = line(picture, tap.first);
        if (tap.share == 0) {
            std::ranges::copy(upper, target);
        } else {
            // The next row has the other parity, so fetching it leaves `upper` intact. It exists,
            // as the last row's share is 0.
            mix_lines(upper, line(picture, tap.first + 1), tap.share, target);
        }
    }
}

std::vector<Enlarger::Tap> Enlarger::taps(int from, int to) {
    const s64 repeats = std::max(to / from, 1);
    const s64 repeated = from * repeats;
    std::vector<Tap> result;
    for (int step = 0; step < to; ++step) {
        // Where this pixel's middle falls among the middles of the repeated ones.
        const s64 middle = (2 * step + 1) * repeated * WHOLE / (2 * to) - WHOLE / 2;
        const s64 place = std::clamp<s64>(middle, 0, (repeated - 1) * WHOLE);
        // Blending happens only between copies of different pixels. Widening 2 to 5 repeats each
        // pixel twice, and the steps give first pixel, first, an even mix (share 128), second,
        // second.
        const bool on_a_seam = (place / WHOLE + 1) % repeats == 0;
        result.push_back({.first = static_cast<int>(place / WHOLE / repeats),
                          .share = on_a_seam ? static_cast<u32>(place % WHOLE) : 0});
    }
    return result;
}

std::span<const u32> Enlarger::line(const Surface& picture, int row) {
    Line& wanted = lines_[row % 2];
    if (wanted.row == row) return wanted.pixels;
    wanted.row = row;

    // Most pictures have been doubled already.
    const std::span source(picture.row(row), picture.width());
    const Line& other = lines_[1 - row % 2];
    // Comparing the row numbers first keeps NO_ROW from being looked up in the picture.
    if (other.row == row - 1 && std::equal(source.begin(), source.end(), picture.row(other.row))) {
        return wanted.pixels = other.pixels;
    }
    std::ranges::transform(source, colours_.begin(), true_colour);
    std::ranges::transform(columns_, wanted.pixels.begin(), [colours = colours_.data()](Tap tap) {
        return mixed(colours[tap.first], colours[tap.first + 1], tap.share);
    });
    return wanted.pixels;
}

}  // namespace platform
