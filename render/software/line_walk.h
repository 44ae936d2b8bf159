// The walk from one point to another that lines and the edges of polygons share.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "core/data/maths.h"
#include "platform/stepper.h"

// Every step moves one pixel along the longer axis. After n of them the shorter axis has moved
// n * shorter / longer, rounded down. Both ends are part of the walk.
class LineWalk {
public:
    // The ends differ.
    LineWalk(Vec2 from, Vec2 to)
        : from_(from),
          extent_{std::abs(to.x - from.x), std::abs(to.y - from.y)},
          unit_{from.x < to.x ? 1 : -1, from.y < to.y ? 1 : -1} {}

    int steps() const { return std::max(extent_.x, extent_.y); }
    Vec2 extent() const { return extent_; }

    // Calls visit(y, first_x, first_step, last_x, last_step) for each row from 0 up to `height` that it
    // crosses, in the order of the walk. What lies above or below costs nothing.
    template <class Visit>
    void for_each_row(int height, Visit visit) const {
        const int first = std::max(0, unit_.y > 0 ? -from_.y : from_.y - (height - 1));
        const int last = std::min(extent_.y, unit_.y > 0 ? height - 1 - from_.y : from_.y);
        if (first > last) return;
        if (extent_.y == 0) return visit(from_.y, from_.x, 0, x_after(extent_.x), extent_.x);

        const bool flat = extent_.x > extent_.y;
        // How far it has moved across on entering a row.
        platform::Stepper across(s64{first} * extent_.x + (flat ? extent_.y - 1 : 0), extent_.x, extent_.y);
        for (int down = first; down <= last; ++down) {
            const int y = from_.y + down * unit_.y, entered = static_cast<int>(across.next());
            if (flat) {
                const int left_at = std::min(static_cast<int>(across.peek()) - 1, extent_.x);
                visit(y, x_after(entered), entered, x_after(left_at), left_at);
            } else {
                visit(y, x_after(entered), down, x_after(entered), down);
            }
        }
    }

private:
    int x_after(int moved) const { return from_.x + moved * unit_.x; }

    Vec2 from_, extent_, unit_;
};
