// The raider's entry, its cruise between attacks, and its swoop into the depth to throw a pod.
#include <array>

#include "bosses/fortress/raider.h"
#include "core/audio/sound.h"
#include "core/data/random.h"
#include "core/data/scene.h"
#include "render/bezier.h"
#include "stage/motion.h"

namespace {

using enum Raider::State;
using enum Raider::SwoopStage;

// Moves the raider whenever it is not attacking from the front. enter() brings it in along a curve
// and hands over to cruise(), which sways from side to side and calls choose_attack each time it
// comes to rest. One of the choices is the swoop, whose stages next_stage takes in order: rise,
// turn tail, dive, throw a pod, leave. The last calls prepare_entry, so a swoop ends in a new
// entry. Both curves are followed by raider.step, which must be 0 when one begins.
constexpr s32 FAR_Z = Raider::ENTRY.z;
constexpr s32 ENTRY_Y = Raider::ENTRY.y;

// Its points are (z, y). Only its shape counts: the raider follows it from wherever it is.
using Curve = std::array<Vec2, 4>;

// Adds the difference between two neighbouring points of the curve to the fine position. Past
// `steps` both points are the end of the curve, so the raider stays put while the step goes on
// counting, and callers use those extra counts for timing.
void follow(Raider raider, const Curve& curve, int steps) {
    const auto fine_point = [&](int step) {
        const Vec2 point = bezier_point(curve, std::min(step, steps), steps);
        return Vec2{point.x / (BEZIER_UNITS / FINE_UNITS), point.y / (BEZIER_UNITS / FINE_UNITS)};
    };
    // Both points are rounded before they are subtracted, so the roundings cancel from step to
    // step and do not add up.
    const Vec2 from = fine_point(raider.step), to = fine_point(raider.step + 1);
    cur.fine_z += to.x - from.x;
    cur.fine_y += to.y - from.y;
    cur.z = cur.fine_z / FINE_UNITS;
    cur.y = cur.fine_y / FINE_UNITS;
    ++raider.step;
}

void begin_for(Raider raider, Raider::State state, int least_duration = 10) {
    raider.state = state;
    raider.duration = least_duration + random_below(40);
    // An earlier swoop leaves the stage at SWOOP_LEAVING, so the next one needs it set back.
    raider.swoop_stage = SWOOP_RISING;
}

void begin_gun_burst(Raider raider, bool player_ahead) {
    raider.state = LINING_UP_GUN;
    raider.duration = 0;
    raider.player_was_ahead = player_ahead;
    // From -90 to -31 with the player ahead, otherwise from -60 to 19.
    raider.burst_y = biased(player_ahead ? random_below(60) - 90 : random_below(80) - 60);
}

void choose_attack(Raider raider) {
    // A draw of 0 matches no case: the raider stays in CRUISING and heads for the new target that
    // cruise() has just set.
    switch (random_below(9)) {
        case 1: return begin_for(raider, RISING_FOR_FANS);
        case 2: return begin_for(raider, MISSILE_PAIRS);
        case 3:
        case 4: return begin_gun_burst(raider, std::abs(player_x - cur.x) < 60);
        case 5: return begin_gun_burst(raider, false);
        case 6: return begin_for(raider, RISING_FOR_SALVO, 13);
        case 7: return begin_for(raider, SWOOPING);
        case 8: return begin_for(raider, cur.hp < 10000 ? SWOOPING : RISING_FOR_FANS);
    }
}

void next_stage(Raider raider) {
    ++raider.swoop_stage;
    raider.step = 0;
}

void rise_to_middle(Raider raider) {
    const s32 start_y = cur.y;
    cur.y = approach(cur.y, Raider::HIGH_Y, 3);
    cur.x = approach(cur.x, 0, 2);
    draw_nodding(raider, start_y - cur.y);
    if (cur.y != Raider::HIGH_Y) return;
    raider.yaw = Raider::YAW_AHEAD;
    next_stage(raider);
}

void turn_tail(Raider raider) {
    cur.x = approach(cur.x, 0, 2);
    // Half a turn, from 90 to 270, takes 26 updates. Both ways are equally long, so turn_yaw goes
    // by the sense of its last turn.
    const bool turned = turn_yaw(raider, Raider::YAW_AHEAD + 180, 7);
    draw_banking(raider);
    if (!turned) return;
    raider.pitch = Raider::PITCH_LEVEL;
    // The same facing in the other pose: tail to the player is yaw 270 when rolled and 0 when not.
    // Without roll, the pitch can tip the nose during the dive.
    raider.yaw = raider.roll = 0;
    raider.swoop_x = biased(cur.x);
    raider.swoop_z = biased(cur.z);
    // The stages so far have moved the whole coordinates, while follow() carries on from the fine
    // ones.
    jump_to(cur.position());
    next_stage(raider);
}

// The step is already 1 at the first call. The pitch goes from 270 down to 241 by step 14, up to
// 256 by step 29, holds, and climbs from step 72 to reach 270 again at step 85.
int pitch_rate_of_dive(Raider raider) {
    if (raider.step < 15) return -1 - raider.step / 5;
    return raider.step < 30 || (raider.step > 71 && raider.pitch < Raider::PITCH_LEVEL) ? 1 : 0;
}

// The farther to the left it starts, the lower it ends up.
void dive(Raider raider) {
    // The start in x serves as the curve's first y, so the fall is 224 less that: 224 from the
    // middle, 264 from x = -40.
    const s32 start = unbiased(raider.swoop_x);
    const Curve curve = {{{unbiased(raider.swoop_z), start},
                          {focal_length + 80, start + (224 + start) / 4},
                          {focal_length + 192, 128},
                          {FAR_Z, 224}}};
    follow(raider, curve, 72);
    raider.pitch += pitch_rate_of_dive(raider);
    if (raider.step == 90) next_stage(raider);
    draw_raider(raider);
}

void throw_and_wait(Raider raider) {
    bob_at(FAR_Z);
    if (++raider.step == 6) {
        throw_raider_pod();
        play_sound(SOUND_SLOT_SHOT1, 0);
    }
    if (raider.step == 130) next_stage(raider);
    draw_raider(raider);
}

void leave(Raider raider) {
    // Picks up speed from nothing to 20 an update, where the step stops at 40.
    cur.y -= raider.step / 2;
    if (raider.step < 40) ++raider.step;
    if (cur.y < ENTRY_Y) prepare_entry(raider);
    draw_raider(raider);
}

}  // namespace

void bob_at(s32 z) {
    constexpr std::array BOB = {0, 1, 2, 2, 1, 0, 0, 1, 2, 1, 0, 0, 1, 0, 1, 0};
    cur.z = z + BOB[scene_tick % BOB.size()];
}

void prepare_entry(Raider raider) {
    // Goes through raider.self and not cur, because the boss is first prepared in the spawn
    // template, before it is an actor.
    raider.self.fine_x = 0;
    raider.self.fine_y = ENTRY_Y * FINE_UNITS;
    raider.self.fine_z = FAR_Z * FINE_UNITS;
    raider.state = ENTERING;
    raider.step = 0;
    raider.player_was_ahead = biased(0);  // a resting word, like other bosses' targets; a burst sets it
    raider.pitch = Raider::PITCH_LEVEL;
    raider.yaw = 2 * Raider::YAW_AHEAD;
    raider.roll = 0;
}

// Rears up as it comes out of the depth, then levels off.
void enter(Raider raider) {
    constexpr Curve CURVE = {
        {{FAR_Z, ENTRY_Y}, {focal_length + 160, -128}, {focal_length + 96, -48}, {PLAYER_PLANE, -24}}};
    follow(raider, CURVE, 85);
    // The pitch gains 49 and then 20, reaching 339 at step 59, and sinks by one an update after
    // that. The curve itself ends at step 85.
    if (raider.step < 60) {
        raider.pitch += raider.step < 50 ? 1 : 2;
    } else if (raider.pitch > Raider::PITCH_LEVEL) {
        --raider.pitch;
    }
    if (raider.step <= 112) return draw_raider(raider);

    raider.state = CRUISING;
    raider.target_x = random_below(120) - 60;
    raider.speed_x = 0;
    raider.passed_target = false;
    raider.yaw = Raider::YAW_AHEAD;
    draw_banking(raider);
}

// Swings past its target, and makes up its mind where the swing comes to rest.
void cruise(Raider raider) {
    bob_at(PLAYER_PLANE);
    cur.y = approach(cur.y, -40);
    cur.x += raider.speed_x;
    if (cur.x != raider.target_x) raider.speed_x = approach(raider.speed_x, cur.x < raider.target_x ? 5 : -5);
    if (std::abs(cur.x - raider.target_x) < 9) raider.passed_target = true;
    // The speed is also 0 when a cruise begins, so rest counts only once the target has been
    // passed.
    if (raider.passed_target && raider.speed_x == 0) {
        raider.target_x = random_below(240) - 120;
        // Must be cleared before the choice: the missile pairs count in this same byte and start
        // from what they find.
        raider.passed_target = false;
        choose_attack(raider);
    }
    // Missile pairs end with the yaw at 180, the value for flying without roll.
    raider.yaw = Raider::YAW_AHEAD;
    draw_banking(raider);
}

void swoop(Raider raider) {
    switch (raider.swoop_stage) {
        case SWOOP_RISING: return rise_to_middle(raider);
        case SWOOP_TURNING: return turn_tail(raider);
        case SWOOP_DIVING: return dive(raider);
        case SWOOP_THROWING: return throw_and_wait(raider);
        case SWOOP_LEAVING: return leave(raider);
    }
}
