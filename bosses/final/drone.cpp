// The shell's drones: they come up behind the player, lurk there, and break up into four missiles.
#include "bosses/behaviours.h"
#include "bosses/final/final_boss.h"
#include "bosses/final/weapons.h"
#include "render/display.h"
#include "stage/effects/effects.h"
#include "stage/enemies/craft.h"
#include "stage/projectiles/missiles.h"

namespace {

// It always faces up the screen.
struct Drone {
    Actor& self;
    // Stored with a bias because the words are unsigned. Read them through unbiased() and write
    // them through biased(), or negative values go wrong.
    u16& speed_x = self.w2;  // these four are biased
    u16& speed_y = self.w1;
    u16& target_x = self.w5;
    u16& target_y = self.w4;
    s32& leg_clock = self.d0;
    s32& age = self.d2;
    u8& rest = self.b1;  // biased; it never moves by it
};

// From -140 to 139 across. The heights below run from 20 to 79, in the lower half.
s32 roll_x() { return random_below(280) - 140; }
s32 roll_y() { return random_below(60) + 20; }

void fly(Drone drone) {
    steer_word(drone.speed_y, cur.y, unbiased(drone.target_y), 9);
    steer_word(drone.speed_x, cur.x, unbiased(drone.target_x), 6);
    // The speeds count in half units, so the steering can build up more finely than the drone
    // moves.
    move_by({unbiased(drone.speed_x) / 2, unbiased(drone.speed_y) / 2});
    ++drone.age;
    // The limit is drawn again in every update, so a leg lasts from 36 to 55 updates, and the draw
    // is used up even when the leg goes on.
    if (++drone.leg_clock > 35 + random_below(20)) {
        drone.leg_clock = 0;
        drone.target_x = biased(roll_x());
        drone.target_y = biased(roll_y());
    }
}

// Two draws, whatever it decides. It has an eye only for a player ahead and to its right.
bool decides_to_strike(Drone drone) {
    const bool has_settled = drone.leg_clock > 23 + random_below(20);
    const bool is_old = drone.age > 120 + random_below(40);
    const bool has_a_shot = aim_heading() <= 7 && distance_to_player() < 150;
    return (has_settled && has_a_shot) || is_old || stage_progress != MOON_CRUISE;
}

void break_up() {
    struct Launch {
        int heading, speed;
    };
    spawn_explosion_coloured();
    play_launch_sound();
    // The launch headings lie evenly about 32, at 8 and 2 steps to either side. All four noses
    // point up, whatever way the missile is thrown.
    for (const Launch launch : {Launch{24, 10}, {30, 12}, {34, 10}, {40, 12}}) {
        spawn_guided_missile({.nose = HEADING_UP,
                              .launch_heading = launch.heading,
                              .speed = launch.speed,
                              .look = GUIDED_GLOWING});
    }
    spawn_muzzle_flash();
    remove_self();
}

void draw() {
    project_current_actor();
    draw_sprite({.sprite = SPRITE_MISSILE_POD, .kind = DRAW_ROTATED, .angle = nose_angle(HEADING_UP)});
    // While the drone is still below the bottom edge, a mark 8 units above that edge shows the x
    // at which it will come up.
    if (draw_y > SCREEN_HEIGHT) {
        draw_sprite({.sprite = SPRITE_WARNING_MARK, .at = {draw_x, SCREEN_HEIGHT - 8}, .depth = 0});
    }
}

}  // namespace

// Starts at a height of 180, well below the targets it is given, so its first leg carries it up
// into view.
void spawn_final_boss_drone() {
    prepare_actor(ACTOR_FINAL_BOSS_DRONE, {roll_x(), 180, PLAYER_PLANE}, enemy_body({6, 8, 4}, 150, 300));
    Drone drone{spawn};
    drone.rest = biased_byte(0);
    drone.speed_x = drone.speed_y = biased(0);
    drone.target_y = biased(roll_y());
    drone.target_x = biased(roll_x());
    spawn_actor();
}

void update_final_boss_drone() {
    const Fate fate = take_hits(250);
    if (fate == Fate::DYING) return remove_self();
    // Shooting it down launches the same four missiles as its own decision to strike.
    if (fate == Fate::KILLED) return break_up();

    const Drone drone{cur};
    fly(drone);
    const bool strikes = decides_to_strike(drone);
    spawn_exhaust(cur.position(), HEADING_UP);
    if (strikes) break_up();
    // Reached after break_up() as well, so the drone is drawn once more in the update in which it
    // strikes.
    draw();
}
