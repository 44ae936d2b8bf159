// The two small gauges under the ship: the gun's heat, and the second button's charge.
#include "core/data/run_state.h"
#include "core/data/scene.h"
#include "render/camera.h"
#include "render/palette.h"
#include "render/queue.h"
#include "stage/player/ship.h"

namespace {

// Draws two short bars below the ship from its heat, hold and lock level. The ship is projected
// first, since every bar is placed from the resulting draw_x and draw_y. Each gauge lays down a
// dim full-width bar, then adds brighter ones over it for the current value.
constexpr int GAUGE_WIDTH = 24;
constexpr int HEAT_ROW = 22, LOCK_ROW = 24;  // pixels below the ship's centre

// The bars add up, so one drawn twice is twice as bright.
void draw_bar(int row, int length, int left_colour, int right_colour = COLOUR_BLACK) {
    const Vec2 left = {draw_x - GAUGE_WIDTH / 2, draw_y + row};
    draw_line({.flags = DRAW_FLAG_EVERY_TICK,
               .kind = DRAW_LINE_ADDITIVE,
               .from = left,
               .to = {left.x + length, left.y},
               .from_colour = left_colour,
               .to_colour = right_colour});
}

void draw_full_bar(int row, int colour) { draw_bar(row, GAUGE_WIDTH, colour, colour); }

void draw_heat(int heat) {
    draw_full_bar(HEAT_ROW, palette_colour(2, 0, 2));
    // Heat 96 is halfway from 16 to 176, so 12 of the 24 pixels are spent and the bar is 12 long.
    // Below HEAT_WARM only the dim background shows.
    const int spent = (heat - HEAT_WARM) * GAUGE_WIDTH / (HEAT_OVERHEATED - HEAT_WARM);
    for (int pass = 0; pass < 2; ++pass) {
        if (heat >= HEAT_OVERHEATED) {
            draw_full_bar(HEAT_ROW, palette_colour(7, 0, 0));
        } else if (heat >= HEAT_WARM) {
            draw_bar(HEAT_ROW, GAUGE_WIDTH - spent, palette_colour(5, 0, 2));
        }
    }
}

void draw_charge(int hold, int lock_level) {
    draw_full_bar(LOCK_ROW, palette_colour(0, 1, 2));
    if (hold >= HOLD_LOCKS_ON) {
        draw_full_bar(LOCK_ROW, palette_colour(4, odd_update() ? 4 : 0, 3));
        // The charge is full by now, so the white bar measures the lock instead: level 80 of 160
        // reaches 12 pixels.
        draw_bar(LOCK_ROW, lock_level * GAUGE_WIDTH / FULL_LOCK_LEVEL, COLOUR_WHITE);
    } else if (hold > 0) {
        for (const int green : {3, 4}) {
            // A hold of 30 ticks, half of what a lock needs, also gives 12 pixels.
            draw_bar(LOCK_ROW, hold * GAUGE_WIDTH / HOLD_LOCKS_ON, palette_colour(0, green, 3));
        }
    }
}

}  // namespace

void draw_gauges(PlayerShip ship) {
    project_current_actor();
    draw_heat(ship.heat);
    if (!ship_no_lockon) draw_charge(ship.hold, ship.lock_level);
}
