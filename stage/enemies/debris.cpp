// Wreckage in orbit: it drifts in a straight line, and the larger sort tumbles.
#include "stage/behaviours.h"
#include "stage/enemies/craft.h"
#include "stage/enemies/enemies.h"

namespace {

// Moves wreckage and draws it, with drift() doing the shared work of hits, motion and bounds for
// both kinds. Its false return means destroyed, and nothing more is drawn.
void shatter() {
    spawn_explosion_coloured();
    spawn_explosion_large_coloured();
}

// False when it has been destroyed.
bool drift(Debris debris, int points, Vec2 bounds) {
    if (!craft_survives({.points = points, .kind = DRAW_KEYED, .explode = shatter})) return false;
    // A frozen piece stays put but can still be shot.
    if (!debris.frozen) fine_move(debris.heading, debris.speed * FINE_UNITS / 2);
    // With a bound of 220 it survives at 220 and goes at 221.
    if (beyond_x(bounds.x + 1) || beyond_y(bounds.y + 1)) remove_self();
    return true;
}

}  // namespace

void update_drifting_object() {
    const Debris debris{cur};
    if (drift(debris, 250, {220, 180})) draw_craft({.sprite = debris.picture});
}

void update_spinning_object() {
    const Debris debris{cur};
    if (!drift(debris, 300, {320, 320})) return;
    project_current_actor();
    draw_sprite({.sprite = SPRITE_ORBIT_TUMBLER + debris.picture,
                 .kind = cur_hit_flash,
                 .scale = {draw_scale_x * 13 / 10, draw_scale_y},
                 .transparency = damage_tint});
    // Advanced after drawing, through twelve pictures, 11 being followed by 0.
    debris.picture = (debris.picture + 1) % 12;
}
