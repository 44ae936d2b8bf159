// The dart: enters anywhere along the top, flies at where the player was, and at speed streams bullets.
#include "core/data/graphics_level.h"
#include "core/data/random.h"
#include "core/data/scene.h"
#include "stage/behaviours.h"
#include "stage/enemies/craft.h"
#include "stage/enemies/enemies.h"
#include "stage/projectiles/bullets.h"

namespace {

// Places a dart above the screen, aims it once at the player and lets it fly straight while it
// gathers speed. ENTERING lasts a single update, and the dart is drawn at its new place in that
// same update. The speed decides the rest: the early bonus, the step, and whether bullets are
// fired.
enum State : u8 { ENTERING, FLYING };

// Over the ocean it is a jet.
bool is_jet() { return stage_number == STAGE_OCEAN; }

void enter(Dart dart) {
    cur.collision_class = CLASS_ENEMY;
    jump_to({random_below(320) - 160, -150, PLAYER_PLANE});
    // Aimed after the jump, so that the heading is taken from the place of entry.
    dart.heading = aim_heading();
    dart.speed = 8 + random_below(8);
    dart.state = FLYING;
}

void fly(Dart dart) {
    const Vec3 start = cur.position();
    if (is_jet()) spawn_exhaust(start, dart.heading);
    // Speed counts in fifths of a unit: 10 moves 2 units per update.
    fine_move(dart.heading, dart.speed * FINE_UNITS / 5);
    if (is_jet() && effects_on(EFFECTS_ENEMY)) spawn_exhaust(midpoint(start, cur.position()), dart.heading);
    // A dart that enters at 8 gets here after 18 speed steps. The bullets' speed then runs from 26
    // / 5 + 10 = 15 to 46 / 5 + 10 = 19, as the dart's own stops at 46.
    if (dart.speed > 25) {
        spawn_bullet({.heading = dart.heading,
                      .speed = dart.speed / 5 + 10,
                      .every_tick = true,
                      .look = LOOK_PELLET,
                      .body = bullet_body({2, 2, 2}, 30)});
    }
    if (dart.speed <= 45) ++dart.speed;
}

}  // namespace

void update_dart() {
    const Dart dart{cur};
    if (!craft_survives({.points = 150, .bonus = dart.speed < 10 ? EARLY_KILL_BONUS : 0})) return;
    switch (dart.state) {
        case ENTERING: enter(dart); break;
        case FLYING: fly(dart); break;
    }
    if (cur.y >= 320) remove_self();
    draw_craft({.sprite = is_jet() ? SPRITE_JET_DART + scene_tick % 3 : SPRITE_DART + scene_tick % 2,
                .angle = nose_angle(dart.heading)});
}
