// Where a sprite-like entry lands on the render surface.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "core/data/maths.h"
#include "render/draw_list.h"
#include "render/sheets.h"
#include "render/sprites.h"

// Pixels of the render surface to a pixel of the game. Only some forms heed it.
inline int software_scale() { return uses_3d_renderer() ? render_surface->width() / SCREEN_WIDTH : 1; }

// Nothing as far away as this reaches the picture, and sums with it still fit.
constexpr int within_reach(s32 coordinate) { return std::clamp(coordinate, -(1 << 28), 1 << 28); }

constexpr platform::Rect magnified(platform::Rect area, int times) {
    return {area.left * times, area.top * times, area.right * times, area.bottom * times};
}

// What a form that magnifies `times` may touch.
inline platform::Rect picture_bounds(int times) {
    return platform::intersection(magnified({0, 0, SCREEN_WIDTH, SCREEN_HEIGHT}, times),
                                  render_surface->bounds());
}

struct Placement {
    Vec2 centre;
    Vec2 scale;  // percent
    int times;   // the magnification that both have had

    explicit Placement(const DrawEntry& entry, int magnification = 1)
        : centre{within_reach(entry.x) * magnification, within_reach(entry.y) * magnification},
          scale{entry.a * magnification, entry.b * magnification},
          times(magnification) {}

    // Just over full size counts as full size, which spares a sprite a single doubled row or column.
    Placement snapped() const {
        const auto snap = [](int percent) { return percent > 100 && percent < 105 ? 100 : percent; };
        Placement result = *this;
        result.scale = {snap(scale.x), snap(scale.y)};
        return result;
    }

    Vec2 size_of(const SpriteSlot& sprite) const {
        return {static_cast<s32>(s64{sprite.width} * scale.x / 100),
                static_cast<s32>(s64{sprite.height} * scale.y / 100)};
    }

    platform::Rect around(Vec2 half) const {
        return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
    }

    platform::Rect area_of(const SpriteSlot& sprite) const {
        const Vec2 size = size_of(sprite);
        return around({size.x / 2, size.y / 2});
    }

    platform::Rect clipped(platform::Rect area) const {
        return platform::intersection(area, picture_bounds(times));
    }

    // How far from the sprite's centre the pixel shown in a column or row of the picture lies.
    s64 source_x(int x) const { return unscaled(x - centre.x, scale.x); }
    s64 source_y(int y) const { return unscaled(y - centre.y, scale.y); }

    // Dividing is much quicker in 32 bits, which all but absurd offsets fit.
    static s64 unscaled(int offset, int percent) {
        return std::abs(offset) < (1 << 24) ? offset * 100 / percent : s64{offset} * 100 / percent;
    }
};
