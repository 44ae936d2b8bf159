// The crossing diver: comes in from one side, and drops on the player when it is overhead.
#include "stage/behaviours.h"
#include "stage/effects/effects.h"
#include "stage/enemies/craft.h"

namespace {

enum State : u8 { CROSSING, DIVING };

struct Diver {
    Actor& self;
    u8& state = self.b0;
    u8& dive_speed = self.b1;  // half units
    u8& climb_clock = self.b2;
    u8& frame_clock = self.b4;
};

// Crosses the screen in a shallow climb until it is over the player.
void cross(Diver diver, int direction) {
    cur.x += 2 * direction;
    diver.climb_clock = (diver.climb_clock + 1) % 4;
    if (diver.climb_clock == 1) --cur.y;
    if ((cur.x - player_x) * direction > 0) {
        diver.state = DIVING;
        diver.dive_speed = 0;
    }
}

void dive(Diver diver) {
    spawn_fireball({.at = cur.position() - Vec3{0, 8, 0}, .frame = 5});
    cur.y += diver.dive_speed++ / 2;
}

void update_crossing_diver(int direction) {
    if (!craft_survives({.points = 50, .kind = DRAW_KEYED, .explode = spawn_explosion_small})) return;
    const Diver diver{cur};
    switch (diver.state) {
        case CROSSING: cross(diver, direction); break;
        case DIVING: dive(diver); break;
    }
    if (cur.x >= 160 || cur.x < -160 || cur.y >= 128) remove_self();
    project_current_actor();
    // It never flashes. The one from the right asks for 20 percent, which the keyed kind does not show.
    draw_sprite(
        {.sprite = SPRITE_CROSSING_DIVER + ++diver.frame_clock % 2, .transparency = direction > 0 ? 0 : 20});
}

}  // namespace

void update_crossing_diver_right() { update_crossing_diver(1); }

void update_crossing_diver_left() { update_crossing_diver(-1); }
