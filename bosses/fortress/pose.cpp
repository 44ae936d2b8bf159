// How the raider turns, and how it is drawn.
#include <cstdlib>

#include "bosses/fortress/raider.h"
#include "render/models.h"
#include "stage/motion.h"

namespace {

// Clockwise from straight up the screen, plus a turn.
int nose_degrees(Raider raider) { return 630 - raider.yaw; }

}  // namespace

// The inverse of nose_degrees, in steps of 1/512 of a turn; the mask brings negative angles into
// range. A player straight below gives 256 steps, 180 degrees, and so yaw 90, which is YAW_AHEAD.
// The result is from 0 to 359, as turn_yaw needs to meet it exactly.
int yaw_toward_player() {
    constexpr int STEPS = 512;
    const double turns = std::atan2(player_x - cur.x, cur.y - player_y) / (2 * std::numbers::pi);
    const int degrees = (truncated(turns * STEPS) & (STEPS - 1)) * 360 / STEPS;
    return (630 - degrees) % 360;
}

bool turn_yaw(Raider raider, int target, int degrees) {
    constexpr u8 RISING = 255, FALLING = 0;
    // Goes degree by degree so that it stops on the target and never swings past it.
    for (; degrees > 0 && raider.yaw != target; --degrees) {
        const int gap = target - raider.yaw;
        // From 350 to 20 the gap is -330, which wraps to 30, so the yaw rises through 0. At
        // exactly 180 neither way is shorter, and the last sense decides.
        const bool upward = std::abs(gap) == 180 ? raider.turn_sense == RISING : (gap + 360) % 360 < 180;
        const int turned = (raider.yaw + (upward ? 1 : 359)) % 360;
        raider.turn_sense = turned < raider.yaw ? FALLING : RISING;
        raider.yaw = turned;
    }
    return raider.yaw == target;
}

u8 facing_heading(Raider raider) { return truncated(nose_degrees(raider) % 360 / DEGREES_PER_HEADING); }

Vec3 step_off_nose(Raider raider, int degrees, int length) {
    return step_at_angle(nose_degrees(raider) + degrees, length);
}

// Clearing the clock lets the next state count from 0. As passed_target shares that byte, it also
// gives CRUISING a fresh start. The target yaw overwrites the step.
void turn_then(Raider raider, int target_yaw, Raider::State next, int duration) {
    raider.state = Raider::TURNING;
    raider.target_yaw = target_yaw;
    raider.state_after_turn = next;
    raider.clock = 0;
    raider.duration = duration;
}

void draw_plated_model(int slot, Rotation rotation, s32 scale, SpriteId launchers) {
    draw_model_actor_relative(model_table[slot], {.rotation = rotation,
                                                  .scale = scale,
                                                  .flags = POLY_TWO_SIDED | POLY_FLIP_LIT | POLY_FIXED_FACING,
                                                  .sprite = SPRITE_BOSS_PLATING,
                                                  .sprite_for_0001 = SPRITE_BOSS_TRIM,
                                                  .sprite_for_0800 = launchers,
                                                  .sprite_for_0020 = SPRITE_BOSS_TRIM});
}

// Draws the pose as it stands. The fans and the gun burst rely on the one their turn left behind.
void draw_raider(Raider raider, SpriteId launchers) {
    draw_plated_model(MODEL_DEATH, {raider.pitch, raider.yaw, raider.roll}, Raider::SCALE, launchers);
}

void draw_banking(Raider raider, SpriteId launchers) {
    // A speed of 5 gives a pitch of 245. The raider attacks from rest, so there this comes out
    // level.
    raider.pitch = Raider::PITCH_LEVEL - 5 * raider.speed_x;
    raider.roll = 90;
    draw_raider(raider, launchers);
}

void draw_nodding(Raider raider, s32 rise, SpriteId launchers) {
    raider.pitch = Raider::PITCH_LEVEL + 3 * rise;
    // Overwrites the yaw, so a caller that goes on to a rolled pose must put YAW_AHEAD back.
    raider.yaw = 2 * Raider::YAW_AHEAD;
    raider.roll = 0;
    draw_raider(raider, launchers);
}
