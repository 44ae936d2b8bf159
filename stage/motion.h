// Headings, moves, aiming and steering, as every craft and shot uses them on the current actor.
#pragma once

#include "core/actors/actors.h"
#include "core/data/stage_state.h"

// A heading is one of 64 steps, clockwise from straight up the screen.
constexpr int HEADING_UP = 0;
constexpr int HEADING_RIGHT = 16;
constexpr int HEADING_DOWN = 32;
constexpr int HEADING_LEFT = 48;
constexpr int HEADING_COUNT = 64;
constexpr double DEGREES_PER_HEADING = 360.0 / HEADING_COUNT;

// Yaws and pitches in space take twice as many steps to the turn.
constexpr int FINE_HEADING_COUNT = 2 * HEADING_COUNT;
constexpr double DEGREES_PER_FINE_HEADING = 360.0 / FINE_HEADING_COUNT;

constexpr u8 wrap_heading(int heading) { return heading & (HEADING_COUNT - 1); }
constexpr u8 opposite(int heading) { return wrap_heading(heading + HEADING_DOWN); }
u8 random_heading();

// The angle to draw a sprite at, by the way its picture points: up, down as enemy craft do, or left.
constexpr int heading_angle(int heading) { return truncated(wrap_heading(heading) * DEGREES_PER_HEADING); }
constexpr int nose_angle(int heading) { return heading_angle(heading + HEADING_DOWN); }
constexpr int bolt_angle(int heading) { return heading_angle(heading + HEADING_RIGHT); }

// A step in the screen's plane; each axis is truncated.
Vec3 step_at_angle(double degrees, double length);
inline Vec3 step_along(int heading, double length) {
    return step_at_angle(heading * DEGREES_PER_HEADING, length);
}

void move_by(Vec3 step);
// In whole units; the fine position is left behind.
inline void move_along(int heading, double length) { move_by(step_along(heading, length)); }

// Both in thousandths of a unit. x and y follow the fine position.
void fine_move_by(Vec3 step);
inline void fine_move(int heading, double length) { fine_move_by(step_along(heading, length)); }
// The same in depth too, for things thrown out of the plane. Yaw and pitch are fine headings.
void fine_move_3d(int yaw, int pitch, double length, Vec3 drift = {});

// Puts the actor somewhere, fine position and all.
void jump_to(Vec3 position);

u8 heading_between(Vec3 from, Vec3 to);
inline u8 aim_heading(Vec3 target = player_position()) { return heading_between(cur.position(), target); }
inline u8 aim_from(Vec3 muzzle) { return heading_between(muzzle, player_position()); }
// In the screen's plane.
double distance_to_player();

// One step a time, the shorter way round. `sense` remembers the last turn, which decides an about-face.
void turn_toward_heading(u8& heading, int target, u8& sense, int steps = 1);
void home_in_depth();

// The words that craft and bosses steer by. All but target_z are biased.
struct Steering {
    Actor& self;
    u16& speed_x = self.w0;
    u16& speed_y = self.w1;
    u16& speed_z = self.w2;
    u16& target_x = self.w3;
    u16& target_y = self.w4;
    u16& target_z = self.w5;

    void set_speed(Vec3 speed) {
        speed_x = biased(speed.x), speed_y = biased(speed.y), speed_z = biased(speed.z);
    }
    void set_target(Vec2 target) { target_x = biased(target.x), target_y = biased(target.y); }
};

// Changes a speed word by one toward the target's side, within the limit.
void steer_word(u16& speed, s32 position, s32 target, int limit);
// Steers all three words, then moves by them over `divisor`.
void steer_velocity_words(Vec3 limits, int divisor, s32 target_z = Steering{cur}.target_z);

// True unless -half <= position < half on both axes.
bool outside_field(int half_width, int half_height);
// The same for the last projection, against the screen and a margin around it.
bool outside_screen(int margin);

// A random point: on each axis in turn, `centre` - `reach` + one draw / `divisor`.
Vec3 scatter(Vec3 centre, Vec3 reach, Vec3 divisor);
// Two draws, x then y: a point at most `reach` from `centre` on each.
Vec3 jittered(Vec3 centre, int reach);
