// What the update of every enemy craft is made of.
#include "stage/enemies/craft.h"

#include <cstdlib>

#include "core/actors/hits.h"
#include "stage/effects/effects.h"

// Gives craft updates their common start, end and state clock. craft_survives() comes first: it
// sets cur_hit_flash to the craft's own kind before hits are settled, and draw_craft() later draws
// with whatever kind is then in it. A false return means the caller must stop.
bool craft_survives(const Hull& hull) {
    cur_hit_flash = hull.kind;
    if (survives_or_explodes(hull.points, hull.explode)) return true;
    if (hull.bonus != 0) pay_bonus(hull.bonus);
    return false;
}

void draw_craft(const CraftLook& look) {
    project_current_actor();
    draw_sprite({.sprite = look.sprite,
                 .kind = cur_hit_flash,
                 .depth = draw_depth + look.depth_offset,
                 .transparency = damage_tint,
                 .tint = look.tint,
                 .tint_colour = look.tint_colour,
                 .angle = look.angle});
}

void draw_craft_in_haze(CraftLook look, int haze_colour) {
    // The fog is read after this projection; draw_craft() then projects again itself.
    project_current_actor();
    look.tint = draw_fog;
    look.tint_colour = haze_colour;
    draw_craft(look);
}

bool count_out_state(u8& state, u8& clock, int updates) {
    // With 4 updates, three calls return false and the fourth moves on. Only equality counts, so a
    // clock already past the number runs on until the byte wraps.
    if (++clock != updates) return false;
    clock = 0;
    ++state;
    return true;
}

void spawn_exhaust(Vec3 from, int heading) {
    spawn_smoke({.kind = EFFECT_FLARE,
                 .at = from + step_along(heading + HEADING_DOWN, 20),
                 .heading = opposite(heading),
                 .speed = 7});
}

bool beyond_x(int limit) { return std::abs(cur.x) >= limit; }

bool beyond_y(int limit) { return std::abs(cur.y) >= limit; }
