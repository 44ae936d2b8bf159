// The interceptor: crosses the field, and stops to shoot whenever the player is near and ahead.
#include <cstdlib>

#include "stage/behaviours.h"
#include "stage/effects/effects.h"
#include "stage/enemies/craft.h"
#include "stage/enemies/enemies.h"
#include "stage/projectiles/bullets.h"

namespace {

// Flies a craft across the field, and halts it to turn and shoot when the player comes within
// reach. enter puts it on the edge circle through start_interceptor_run; from then on fly and
// turn_and_shoot hand the state back and forth until fly finds it outside the field and removes
// it. The aim is fixed at the moment it halts, so a player who moves on is not tracked.
void enter(Interceptor interceptor) {
    start_interceptor_run(interceptor, random_heading());
    jump_to(cur.position());
}

void fly(Interceptor interceptor) {
    fine_move(interceptor.heading, interceptor.speed * FINE_UNITS / 6.0);
    // Sixths of a unit, so it tops out at 26 / 6, about 4.3 units an update.
    if (interceptor.speed < 26) ++interceptor.speed;
    if (outside_field(180, 180)) remove_self();

    const u8 toward_player = aim_heading();
    if (interceptor.cool_down != 0) {
        --interceptor.cool_down;
    } else if (std::abs(toward_player - interceptor.heading) <= 7 && distance_to_player() < 150) {
        interceptor.state = Interceptor::SHOOTING;
        interceptor.attack_heading = toward_player;
    }
}

bool fires_on_this_pass(Interceptor interceptor) {
    if (interceptor.fire_mode == Interceptor::ON_EVERY_OTHER_PASS) return interceptor.passes % 2 == 1;
    return interceptor.fire_mode == Interceptor::ON_EVERY_PASS;
}

void turn_and_shoot(Interceptor interceptor) {
    turn_toward_heading(interceptor.heading, interceptor.attack_heading, interceptor.turn_sense, 2);
    if (interceptor.heading != interceptor.attack_heading) return;
    if (fires_on_this_pass(interceptor)) {
        spawn_bullet({.type = ACTOR_SPIN_BULLET,
                      .heading = interceptor.heading,
                      .speed = 27,
                      .quarter_speed = true,
                      .look = LOOK_PLAIN_BOLT,
                      .body = bullet_body({6, 6, 3}, 60)});
        spawn_muzzle_flash();
    }
    // A pass without a shot counts too; otherwise an interceptor that fires on every other pass
    // would stay on an even count and hold its fire for good.
    ++interceptor.passes;
    interceptor.state = Interceptor::FLYING;
    interceptor.speed = 0;
    // It sets off again from rest and has 16 updates to fly clear before it can halt again.
    interceptor.cool_down = 16;
}

}  // namespace

void start_interceptor_run(Interceptor interceptor, int heading) {
    // Starting opposite the heading makes the run lead through the centre. Writing through self,
    // not cur, lets this set up an actor other than the current one.
    const Vec3 on_circle = step_along(opposite(heading), 180);
    interceptor.self.x = on_circle.x;
    interceptor.self.y = on_circle.y;
    interceptor.heading = heading;
    interceptor.speed = 10;
    interceptor.cool_down = 10;
    interceptor.state = Interceptor::FLYING;
}

void update_interceptor() {
    if (!craft_survives({.points = 150})) return;
    const Interceptor interceptor{cur};
    const int frame = interceptor.state == Interceptor::SHOOTING ? 0 : 1;
    switch (interceptor.state) {
        case Interceptor::ENTERING: enter(interceptor); break;
        case Interceptor::FLYING: fly(interceptor); break;
        case Interceptor::SHOOTING: turn_and_shoot(interceptor); break;
    }
    draw_craft({.sprite = SPRITE_INTERCEPTOR + frame, .angle = nose_angle(interceptor.heading)});
}
