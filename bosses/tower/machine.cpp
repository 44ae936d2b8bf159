// The boss of the tower: a tall machine that paces to and fro at one of three depths.
#include "bosses/behaviours.h"
#include "bosses/boss.h"
#include "bosses/damage_smoke.h"
#include "bosses/hit_zone.h"
#include "bosses/tower/weapons.h"
#include "bosses/wreckage.h"
#include "core/data/random.h"
#include "core/data/run_state.h"
#include "core/data/save_data.h"
#include "render/camera.h"
#include "render/queue.h"
#include "stage/boss_entries.h"
#include "stage/director.h"
#include "stage/motion.h"

namespace {

// Runs a boss as a state machine, with all its progress held in the actor's registers. An update
// takes hits first, then either fights, which moves by the current state and draws, or plays the
// death. The entry leads to pacing; from there it may return to the middle, or climb away, wait
// out of sight and come back. One clock serves as both timer and speed, so a state has to be
// entered through begin() or its wrappers, which restart it.
enum State : u8 { ENTERING, PACING, RETURNING, CLIMBING, OUT_OF_SIGHT };
enum Lane : u8 { LANE_FAR, LANE_MIDDLE, LANE_NEAR };

constexpr int SPEED_UNIT = 150;  // thousandths
constexpr int TOP_SPEED = 30;
constexpr int ATTACK_CHANCE = 1400;

struct Machine {
    Actor& self;
    u8& state = self.b0;
    u8& clock = self.b1;       // and its speed
    u8& drop_speed = self.b1;  // while it enters; biased
    u8& heading = self.b2;
    u8& turn_sense = self.b3;
    u8& run_time = self.b5;  // a hit zone that is destroyed sets its lowest bit
    u8& lane = self.b7;
    s32& entry_clock = self.d0;
    s32& sink_speed = self.d6;  // thirds of a unit
};

// The clock shares its byte with the drop speed of the entry, so this also wipes the biased value
// before the byte is read as a plain count.
void begin(Machine boss, State state) {
    boss.state = state;
    boss.clock = 0;
}

void start_run(Machine boss, State state, int heading) {
    begin(boss, state);
    boss.heading = wrap_heading(heading);
    // 10 to 33 updates.
    boss.run_time = 10 + random_below(24);
}

void set_off_sideways(Machine boss, State state) {
    start_run(boss, state, one_in(2) ? HEADING_RIGHT : HEADING_LEFT);
}

// Drops in fast, slows down, and bobs up again.
void enter(Machine boss) {
    // The speed runs from 99 down to -32 over 132 updates. That adds up to 4422 steps of 0.15,
    // about 663 units, so a start at y -720 ends near -57.
    fine_move(boss.heading, unbiased_byte(--boss.drop_speed) * SPEED_UNIT);
    cur.z -= 3;
    // The entry clock passes 1 once, so the two hit zones are made a single time.
    if (++boss.entry_clock == 1) {
        for (const Flank flank : {RIGHT, LEFT}) {
            spawn_hit_zone({.offset = {45 * flank, -60, 0}, .half = {20, 140, 32}, .hp = 11000});
        }
    }
    if (boss.drop_speed != biased_byte(-32)) return;
    set_off_sideways(boss, PACING);
    boss.lane = LANE_MIDDLE;
}

// The heading is first snapped to a plain side and then scattered by up to 2 either way, so the
// scatter does not build up from run to run.
void turn_about(Machine boss) {
    int side = boss.heading;
    if (side != HEADING_DOWN) side = side < HEADING_DOWN ? HEADING_RIGHT : HEADING_LEFT;
    start_run(boss, PACING, opposite(side) - 2 + random_below(5));
}

// Both draws are made whatever the first one says, so the count of random numbers used stays the
// same. The odds are 4 in 8 for the middle, 3 for far and 1 for near.
Lane random_lane() {
    const bool far = one_in(2);
    const bool bold = one_in(4);
    return !far ? LANE_MIDDLE : bold ? LANE_NEAR : LANE_FAR;
}

// A choice whose condition fails is simply lost for this update. Lane choices are ignored during a
// change of lane, and the near lane rules out returning and climbing.
void choose_move(Machine boss, bool changing_lane) {
    const bool keeps_back = boss.lane != LANE_NEAR;
    switch (random_below(9)) {
        case 0:
            if (!changing_lane) boss.lane = random_lane();
            break;
        case 1:
        case 7:
            if (!changing_lane) boss.lane = LANE_NEAR;
            break;
        case 4:
            if (keeps_back && cur.z > PLAYER_PLANE + 32) begin(boss, RETURNING);
            break;
        case 6:
            if (keeps_back && cur.z > PLAYER_PLANE + 96) begin(boss, CLIMBING);
            break;
        case 5:
        case 8: launch_missile_pods(); break;
        case 2:
        case 3: fire_tower_guns(); break;
    }
}

void pace(Machine boss) {
    // Set again on each update near the end of the stage, so it overrides a lane picked by
    // choose_move().
    if (stage_time_left < 450) boss.lane = stage_time_left < 200 ? LANE_MIDDLE : LANE_FAR;
    const Vec3 step = step_along(boss.heading, boss.clock * SPEED_UNIT);
    fine_move_by(step);

    // The near lane lies on the player's plane, the middle one 184 behind it and the far one 368.
    // At 2 units an update, a change to the next lane takes 92 updates.
    const s32 lane_z = PLAYER_PLANE + 184 * (LANE_NEAR - boss.lane);
    const bool changing_lane = cur.z != lane_z;
    cur.z = approach(cur.z, lane_z, 2);

    if (++boss.clock == boss.run_time || !is_within(cur.x, -130, 129)) {
        // The step has to be undone before turning. Left past the edge, the boss would turn again
        // on the next update, with its clock back at 0 and so a step of no length, and would never
        // get away.
        fine_move_by(Vec3{} - step);
        turn_about(boss);
    } else if (difficulty_roll(ATTACK_CHANCE)) {
        choose_move(boss, changing_lane);
    }
}

void fly_toward(Machine boss, s32 y) {
    turn_toward_heading(boss.heading, aim_heading({0, y}), boss.turn_sense, 2);
    // The speed tops out at 30 steps of 0.15, or 4.5 units an update, even when the clock runs on.
    fine_move(boss.heading, std::min<int>(boss.clock, TOP_SPEED) * SPEED_UNIT);
}

bool in_the_middle(s32 top, s32 bottom) { return is_within(cur.x, -10, 9) && is_within(cur.y, top, bottom); }

void return_to_middle(Machine boss) {
    fly_toward(boss, -60);
    // The count ends the flight if the boss keeps missing the small box around the middle.
    if (++boss.clock > 90 || in_the_middle(-50, -11)) set_off_sideways(boss, PACING);
    if (difficulty_roll(ATTACK_CHANCE)) launch_missile_pods();
}

void climb(Machine boss) {
    fly_toward(boss, -400);
    // The climb has no time limit, so the clock is held here. Left to run, its byte would wrap to
    // 0 and the boss would stall.
    if (boss.clock < TOP_SPEED) ++boss.clock;
    if (!in_the_middle(-430, -371)) return;
    call_strike();
    begin(boss, OUT_OF_SIGHT);
}

void wait_out_of_sight(Machine boss) {
    if (++boss.clock == 30) set_off_sideways(boss, RETURNING);
}

// The lower half is placed by the upper one's height on the screen, so that rounding opens no seam.
void draw_halves(s32 depth_offset, int overlap) {
    const auto draw_half = [depth_offset](SpriteId sprite) {
        draw_sprite({.sprite = sprite,
                     .kind = cur_hit_flash,
                     .depth = draw_depth + depth_offset,
                     .transparency = 50});
    };
    project_view_point(offset_by(0, -160));
    draw_half(SPRITE_TOWER_BOSS_TOP);
    // At a scale of 100 the lower half goes 240 below the upper one, or 238 when the boss is near
    // the player's plane.
    draw_y += draw_scale_y * (cur.z < PLAYER_PLANE + 8 ? 240 : 238) / 100;
    draw_scale_y += overlap;
    draw_half(SPRITE_TOWER_BOSS_BOTTOM);
}

void fight(Machine boss) {
    if (cur.hp < 5000) smoke_from({muzzle(0, 40)});
    if (cur.hp < 3000) smoke_from({muzzle(30, -20), muzzle(-30, -20)});
    switch (boss.state) {
        case ENTERING: enter(boss); break;
        case PACING: pace(boss); break;
        case RETURNING: return_to_middle(boss); break;
        case CLIMBING: climb(boss); break;
        case OUT_OF_SIGHT: wait_out_of_sight(boss); break;
    }
    draw_halves(1, uses_3d_renderer() ? 1 : 0);
}

void die(Machine boss, bool just_killed) {
    const int clock = ++Death{cur}.clock;
    if (just_killed) spawn_end_ring({.at = offset_by(0, 0, -5), .radius = 120, .style = RING_PLAIN});
    if (clock <= 90) {
        boss_debris_burst();
        // Whole division makes the sinking gain one unit of speed every three updates.
        if (!just_killed) cur.y += boss.sink_speed++ / 3;
        draw_halves(0, 0);
    }
    if (clock == 90) last_blast();
    // The boss is no longer drawn after update 90, but the actor stays for 60 more before the
    // stage is cleared.
    if (clock > 150) {
        remove_self();
        clear_stage();
    }
}

}  // namespace

void spawn_stage2_boss() {
    prepare_actor(ACTOR_STAGE2_BOSS, {0, -720, focal_length + 480}, enemy_body({25, 96, 40}, 130, 17500));
    Machine boss{spawn};
    boss.drop_speed = biased_byte(100);
    boss.heading = HEADING_DOWN;
    spawn_root_actor();
}

void update_stage2_boss() {
    time_out_at(190);
    const Fate fate = take_hits(35000);
    fate == Fate::ALIVE ? fight({cur}) : die({cur}, fate == Fate::KILLED);
}
