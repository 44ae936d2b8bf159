// The one loop that mixes pixels into the picture, compiled for each pixel format and instruction set.
#pragma once

#include <algorithm>
#include <array>

#include "render/display.h"
#include "render/pixel_layout.h"

// Rows are mixed in whole groups of this many pixels, so that short ones are vectorised to their end.
constexpr int PIXEL_GROUP = 16;

template <class Item>
using RowOf = std::array<Item, 2 * SCREEN_WIDTH + PIXEL_GROUP>;
using PixelRow = RowOf<u16>;

inline PixelLayout picture_layout() { return layout_of(render_surface->format()); }

// A run of pixels in one row of the picture, and inside it.
struct Run {
    int x, y, count;
};

// A blend is a function (Channels source, Channels picture, Channels maxima) -> Channels.
template <PixelLayout LAYOUT>
struct Painter {
    static constexpr PixelLayout layout = LAYOUT;
    platform::Surface& picture;

    // Leaves the picture as it is where the source is 0.
    template <class Blend>
    void mix_keyed(Run run, const PixelRow& source, Blend blend) const {
        change(run, [&source, blend](std::ptrdiff_t i, u16 old) {
            const u16 pixel = source[i], result = mixed(pixel, old, blend);
            return pixel != 0 ? result : old;
        });
    }

    template <class Blend>
    void mix(Run run, const PixelRow& source, Blend blend) const {
        change(run, [&source, blend](std::ptrdiff_t i, u16 old) { return mixed(source[i], old, blend); });
    }

    // For the blends that read no source.
    template <class Blend>
    void mix(Run run, Blend blend) const {
        change(run, [blend](std::ptrdiff_t, u16 old) { return mixed(0, old, blend); });
    }

    // Each pixel becomes new_pixel(its place in the run, its value).
    template <class NewPixel>
    void change(Run run, NewPixel new_pixel) const {
        // What follows the run is written back as it was. Nothing follows the last row, so that is
        // changed in a copy.
        static PixelRow last_row;
        u16* const first = picture.row(run.y) + run.x;
        const bool has_room = run.y + 1 < picture.height();
        if (!has_room) std::copy_n(first, run.count, last_row.data());
        u16* const pixels = has_room ? first : last_row.data();
        for (std::ptrdiff_t start = 0; start < run.count; start += PIXEL_GROUP) {
            change_group(pixels, start, static_cast<s16>(run.count - start), new_pixel);
        }
        if (!has_room) std::copy_n(last_row.data(), run.count, first);
    }

    template <class NewPixel>
    static void change_group(u16* pixels, std::ptrdiff_t start, s16 count, NewPixel new_pixel) {
        static constexpr std::array<s16, PIXEL_GROUP> PLACES = {0, 1, 2,  3,  4,  5,  6,  7,
                                                                8, 9, 10, 11, 12, 13, 14, 15};
#ifndef __clang__
#pragma GCC ivdep
#pragma GCC unroll 2
#endif
        for (int i = 0; i < PIXEL_GROUP; ++i) {
            const u16 old = pixels[start + i], result = new_pixel(start + i, old);
            const u16 inside = PLACES[i] < count ? 0xFFFF : 0;
            pixels[start + i] = (result & inside) | (old & ~inside);
        }
    }

    template <class Blend>
    static u16 mixed(u16 source, u16 old, Blend blend) {
        return LAYOUT.join(blend(LAYOUT.split(source), LAYOUT.split(old), LAYOUT.maxima()));
    }
};

template <class Job>
[[gnu::flatten]] void run_on_any_processor(Job job) {
    if (render_surface->format() == platform::PixelFormat::RGB565) {
        job(Painter<LAYOUT_565>{*render_surface});
    } else {
        job(Painter<LAYOUT_555>{*render_surface});
    }
}

#ifdef __x86_64__

// It is all integer arithmetic, so the pixels are the same either way.
inline bool use_wide_vectors = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));

template <class Job>
[[gnu::flatten, gnu::target("avx2")]] void run_with_wide_vectors(Job job) {
    run_on_any_processor(job);
}

// Calls job(painter) with the painter for the render surface.
template <class Job>
void paint(Job job) {
    use_wide_vectors ? run_with_wide_vectors(job) : run_on_any_processor(job);
}

#else

inline bool use_wide_vectors = false;

template <class Job>
void paint(Job job) {
    run_on_any_processor(job);
}

#endif

// `area` lies inside the picture.
template <class Blend>
void mix_area(platform::Rect area, Blend blend) {
    if (area.empty()) return;
    paint([=](auto painter) {
        for (int y = area.top; y < area.bottom; ++y) painter.mix({area.left, y, area.width()}, blend);
    });
}
