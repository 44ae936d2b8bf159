// The waves that several stages send in.
#include "stage/scripts/waves.h"

#include "core/actors/collision.h"
#include "core/actors/script_reader.h"
#include "core/data/play_field.h"
#include "core/data/random.h"
#include "stage/caption.h"
#include "stage/motion.h"

namespace {

// Builds the waves that stages share and runs the script commands they have in common. Commands
// fall through in layers: a stage passes what it does not know to exec_patrol_command or directly
// to exec_closing_command, which ignores whatever is left. Each sender writes type, place and
// strength into the shared spawn template, adds the registers of that type, and spawns last. The
// template is written through references, so views such as Steering and Dasher are two ways of
// naming registers of the same actor.
constexpr s32 FAR_AWAY = focal_length + 320;

// It starts at `start`, deep below the player, and makes for a random point in the upper half.
void send_from_depth(ActorType type, Vec2 start, Strength strength) {
    prepare_enemy(type, start, strength);
    spawn.z = FAR_AWAY;
    Steering steering{spawn};
    const s32 target_x = random_below(240) - 120;
    // The target lies between -120 and 119 in x, and between -59 and -20 in y.
    steering.set_target({target_x, -20 - random_below(40)});
    steering.set_speed({0, -5, 0});
    Dasher{spawn}.heading = HEADING_DOWN;
    spawn_root_actor();
}

void send_diver(ActorType type, s32 x, Strength strength) {
    prepare_enemy(type, {x, -56}, strength);
    spawn_root_actor();
}

}  // namespace

void exec_closing_command(u8 command) {
    if (command == SCRIPT_AREA_CLEARED) spawn_caption(CAPTION_AREA_CLEARED);
    // Only raises the flag; nothing is torn down here.
    if (command == SCRIPT_END) stage_end_flag = true;
}

void exec_patrol_command(u8 command) {
    switch (command) {
        case SCRIPT_GUNSHIP_RIGHT: return send_drop_gunship(120, 30, SIDE_LEFT);
        case SCRIPT_GUNSHIP_LEFT: return send_drop_gunship(-120, 34, SIDE_RIGHT);
        case SCRIPT_GUNSHIP_FAR_RIGHT: return send_drop_gunship(135, 32, SIDE_LEFT);
        case SCRIPT_GUNSHIP_FAR_LEFT: return send_drop_gunship(-135, 32, SIDE_RIGHT);
        case SCRIPT_SQUAD_RIGHT: return send_squadron(ACTOR_PATH_FOLLOWER_A, 5, {120, -120});
        case SCRIPT_SQUAD_LEFT: return send_squadron(ACTOR_PATH_FOLLOWER_B, 5, {-120, -120});
        case SCRIPT_SQUAD_PAIR:
            send_squadron(ACTOR_PATH_FOLLOWER_A, 7, {80, -120});
            return send_squadron(ACTOR_PATH_FOLLOWER_B, 7, {-80, -120});
        case SCRIPT_CLIMBING_PAIR: return send_climbing_pair();
        default: return exec_closing_command(command);
    }
}

// Depth, half sizes and collision class are not touched, so a sender that needs other values than
// the template's must set them itself.
void prepare_enemy(ActorType type, Vec2 at, Strength strength) {
    spawn.type = type;
    spawn.x = at.x;
    spawn.y = at.y;
    spawn.power = strength.power;
    spawn.hp = strength.hp;
}

// It chooses its own place and heading, and cannot be touched until it has.
void send_dart() {
    spawn.type = ACTOR_DART;
    Dart{spawn}.heading = 7;  // as its command gives it, though it takes aim before it first moves
    spawn.collision_class = CLASS_NONE;
    spawn.power = 80;
    spawn.hp = 130;
    spawn_root_actor();
}

void send_drop_gunship(s32 x, int drop, Side exit_side) {
    prepare_enemy(ACTOR_DROP_GUNSHIP, {x, -180}, {100, 200});
    spawn.half_x = 10;
    const DropGunship gunship{spawn};
    gunship.drop_left = drop;
    gunship.exit_side = exit_side;
    spawn_root_actor();
}

// Enters at the left edge, x = -159, and its counterpart at 159, both at y = -56.
void send_diver_rightward(Strength strength) { send_diver(ACTOR_CROSSING_DIVER_RIGHT, -159, strength); }

void send_diver_leftward(Strength strength) { send_diver(ACTOR_CROSSING_DIVER_LEFT, 159, strength); }

void send_diver_pair(Strength strength) {
    send_diver_rightward(strength);
    send_diver_leftward(strength);
}

// Starts at y = 400, on the opposite side from the dashers, which start between -439 and -400.
void send_charger() { send_from_depth(ACTOR_CHARGER, {random_below(160) - 80, 400}, {80, 200}); }

void send_dasher(ActorType type, Strength strength) {
    const s32 x = random_below(160) - 80;
    send_from_depth(type, {x, -400 - random_below(40)}, strength);
}

void send_kamikaze() { send_dasher(ACTOR_KAMIKAZE_FIGHTER, {200, 400}); }

void send_burst_gunship() {
    const s32 x = random_below(260) - 130;
    // Its place is already final in x and y, -130 to 129 and -40 to 19, and it is given no target,
    // so send_from_depth is not used.
    prepare_enemy(ACTOR_BURST_GUNSHIP, {x, random_below(60) - 40}, {80, 250});
    spawn.z = FAR_AWAY;
    spawn.half_x = 10;
    spawn.half_y = 8;
    const BurstGunship gunship{spawn};
    gunship.heading = HEADING_DOWN;
    spawn_root_actor();
}

void send_interceptor_ring(int count) {
    // The count must lie between 1 and HEADING_COUNT: a larger one makes the spacing 0, and the
    // loop would never end. It should also divide HEADING_COUNT evenly, since a spacing that was
    // rounded down can let extra interceptors in.
    const int spacing = HEADING_COUNT / count;
    const Interceptor interceptor{spawn};
    prepare_enemy(ACTOR_INTERCEPTOR, {}, {80, 80});
    interceptor.fire_mode = Interceptor::ON_EVERY_OTHER_PASS;
    // The random start, less than one spacing, turns the whole ring without changing the gaps or
    // the number of members.
    for (int heading = random_below(spacing); heading < HEADING_COUNT; heading += spacing) {
        // The template is reused for each member, so only what depends on the heading is set anew;
        // type, strength and fire mode carry over from above.
        start_interceptor_run(interceptor, heading);
        spawn_root_actor();
    }
}

// Spawns a single controller rather than the members; it carries their type and number, and its
// place and strength are the ones given here.
void send_squadron(ActorType member, int count, Vec2 at, Strength strength) {
    prepare_enemy(ACTOR_SQUADRON, at, strength);
    const Squadron squadron{spawn};
    // A background that spawned in this update has left its own values in the controller's books.
    squadron.gone = squadron.shot_down = squadron.clock = squadron.released = 0;
    squadron.member_type = member;
    squadron.member_count = count;
    spawn.group_bonus = 120;
    spawn_root_actor();
}

// Both squads start low, at y = 120, mirrored about the centre at x = 87 and -87.
void send_climbing_pair() {
    send_squadron(ACTOR_PATH_FOLLOWER_C, 7, {87, 120});
    send_squadron(ACTOR_PATH_FOLLOWER_D, 7, {-87, 120});
}
