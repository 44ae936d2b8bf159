// The flight that the ocean's rocket drones and the fortress's pods share.
#include "bosses/shots/rocket.h"

#include "core/data/random.h"
#include "render/camera.h"
#include "stage/motion.h"

namespace {

// Carries a rocket from its toss to the start of its dive, keeping speed, state and heading in the
// actor's own registers. Each step moves the rocket and sets the next state when its part is done.
// None of them checks the state, so the caller must pick the one that matches.
constexpr int DIVE_HEIGHT = 200;

}  // namespace

void prepare_rocket(ActorType type, Vec3 at, Flank toward, int hp) {
    prepare_actor(type, at, enemy_body({6, 20, 6}, 100, hp));
    Rocket rocket{spawn};
    rocket.state = Rocket::TOSSED;
    rocket.speed = 20;
    rocket.heading = HEADING_DOWN - 4 * toward;
}

void tumble_out(Rocket rocket) {
    fine_move(rocket.heading, rocket.speed * 750);
    cur.z += 3;
    // The falling speed doubles as the timer: from 20 the toss lasts 20 updates, and the climb
    // starts from speed 0.
    if (--rocket.speed != 0) return;
    rocket.state = Rocket::CLIMBING;
    const int lean = 4 - random_below(4);
    rocket.heading = wrap_heading(rocket.heading < HEADING_DOWN ? lean : -lean);
}

void climb_away(Rocket rocket) {
    fine_move(rocket.heading, rocket.speed++ * 450);
    project_current_actor();
    if (draw_y >= -40) return;
    rocket.state = Rocket::CROSSING;
    cur.collision_class = CLASS_NONE;
}

bool cross_to_player(Rocket rocket, int speed, int half_width) {
    cur.z -= speed;
    if (cur.z >= PLAYER_PLANE) return false;
    jump_to({random_below(2 * half_width) - half_width, -DIVE_HEIGHT, PLAYER_PLANE});
    cur.collision_class = CLASS_ENEMY;
    rocket.state = Rocket::DIVING;
    return true;
}

bool dived_out_of_sight() { return outside_field(180, DIVE_HEIGHT); }
