// The flagship's drone: comes up to the player's depth, then aims, fires and dashes off, over and over.
#include "bosses/behaviours.h"
#include "bosses/ocean/flagship.h"
#include "bosses/parts.h"
#include "bosses/shots/fan.h"
#include "bosses/wreckage.h"
#include "core/audio/sound.h"
#include "core/data/random.h"
#include "stage/effects/effects.h"
#include "stage/enemies/craft.h"

namespace {

// Each update the drone takes its hits, checks on its boss, runs one state and draws itself.
// ARRIVING comes once; then AIMING, TURNING and DASHING go round. aim() ends by planning a dash,
// whose heading and length the next two states carry out. The clock times a state and also gives
// the speed in thirds of a unit. A drone that is shot down updates the flagship's counts.
enum State : u8 { ARRIVING, AIMING, TURNING, DASHING };

constexpr int TOP_SPEED = 21;  // thirds of a unit
constexpr u8 MOOD_TRIGGER_HAPPY = 1;

struct Drone {
    Actor& self;
    u8& state = self.b0;
    u8& clock = self.b1;  // and its speed
    u8& dash_time = self.b2;
    u8& heading = self.b3;
    u8& turn_sense = self.b4;
    u8& dash_heading = self.b5;
    u8& mood = self.b7;
    s32& aims_taken = self.d2;
};

void begin(Drone drone, State state) {
    drone.state = state;
    drone.clock = 0;
}

// Returns whether it faces the player.
bool track_player(Drone drone) {
    const u8 toward_player = aim_heading();
    turn_toward_heading(drone.heading, toward_player, drone.turn_sense, 2);
    return drone.heading == toward_player;
}

void fire(Drone drone, int speed, std::initializer_list<int> turns) {
    spawn_fan({.heading = drone.heading,
               .speed = speed,
               .quarter_speed = true,
               .look = LOOK_PELLET,
               .body = PELLET_BODY},
              turns);
    spawn_muzzle_flash();
}

void arrive(Drone drone) {
    constexpr s32 FIGHTING_DEPTH = PLAYER_PLANE - 2;
    move_by({0, -2, -drone.clock / 3});
    if (drone.clock < TOP_SPEED) ++drone.clock;
    // The depth is set exactly, because the last step, up to 7 units, may overshoot it.
    if (cur.z < FIGHTING_DEPTH) {
        cur.z = FIGHTING_DEPTH;
        begin(drone, AIMING);
    }
    track_player(drone);
}

void plan_dash(Drone drone) {
    begin(drone, TURNING);
    drone.dash_time = 13 + random_below(9);
    // Inside this box a random heading will do. Outside it one could carry the drone farther off,
    // so it aims with regard to the player and dashes for 20 to 28 updates instead of 13 to 21.
    if (is_within(cur.x, -130, 129) && is_within(cur.y, -90, 19)) {
        drone.dash_heading = random_heading();
    } else {
        drone.dash_heading = aim_heading({0, -30});
        drone.dash_time = 20 + random_below(9);
    }
}

// Every other aim ends in a burst. In the ones between, it may fire wildly as it turns.
void aim(Drone drone) {
    const bool on_target = track_player(drone);
    // Taken before the count goes up, so aims 0, 2 and 4 end in a burst and 1 and 3 do not.
    const bool burst_due = drone.aims_taken % 2 == 0;
    if (!burst_due && !on_target && drone.mood == MOOD_TRIGGER_HAPPY) fire(drone, 21, {0});
    // The clock also runs while the drone is still turning. An aim lasts at least 11 updates, and
    // longer if it does not yet face the player.
    if (++drone.clock <= 10 || !on_target) return;

    ++drone.aims_taken;
    if (burst_due) {
        play_launch_sound();
        fire(drone, 23, {-1, 1, 0});
    }
    plan_dash(drone);
}

void turn(Drone drone) {
    turn_toward_heading(drone.heading, drone.dash_heading, drone.turn_sense, 3);
    // The clock is still 0 from plan_dash(), so the dash starts from rest.
    if (drone.heading == drone.dash_heading) drone.state = DASHING;
}

void dash(Drone drone) {
    // Dividing by 3.0 keeps the fractions. A dash of 13 updates runs through 0 to 12 thirds, 26
    // units in all; from clock 21 on the speed holds at 7.
    move_along(drone.dash_heading, std::min<int>(drone.clock, TOP_SPEED) / 3.0);
    if (++drone.clock != drone.dash_time) return;
    begin(drone, AIMING);
    drone.dash_time = 0;
    // One draw in five makes it trigger-happy, unless the dash has ended within 90 of the player.
    drone.mood = random_below(5);
    if (distance_to_player() < 90) drone.mood = 0;
}

void be_shot_down() {
    part_burst();
    // Without a parent there are no counts to keep. The guard on drones_to_lose matters because a
    // u8 lowered below 0 would wrap to 255, and the flagship waits for 0 to catch fire.
    if (Actor* boss = find_parent()) {
        const Flagship ship{{*boss}};
        --ship.drones_out;
        if (ship.drones_to_lose != 0) --ship.drones_to_lose;
    }
}

}  // namespace

void spawn_flagship_drone(Vec3 at) {
    prepare_actor(ACTOR_STAGE1_BOSS_DRONE, at, enemy_body({6, 6, 4}, 80, 1000));
    begin(Drone{spawn}, ARRIVING);
    spawn_actor();
    spawn_muzzle_flash();
}

void update_stage1_boss_drone() {
    if (!craft_survives({.points = 500, .explode = be_shot_down}) || !boss_or_perish()) return;
    const Drone drone{cur};
    switch (drone.state) {
        case ARRIVING: arrive(drone); break;
        case AIMING: aim(drone); break;
        case TURNING: turn(drone); break;
        case DASHING: dash(drone); break;
    }
    draw_craft({.sprite = SPRITE_INTERCEPTOR + (drone.state == DASHING), .angle = nose_angle(drone.heading)});
}
