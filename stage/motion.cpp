// Headings, moves, aiming and steering, as every craft and shot uses them on the current actor.
#include "stage/motion.h"

#include <cstdlib>

#include "core/data/random.h"
#include "render/display.h"
#include "render/draw_state.h"

// Moves and steers the current actor. Headings become steps through sine and cosine, and the steps
// are added either to the whole position or to the fine one, from which the whole one is then
// derived. Steering changes a heading or a biased speed word by one at a time, so turns and
// changes of speed are gradual. Callers must keep to one kind of position, or call jump_to, which
// sets both.
u8 random_heading() { return wrap_heading(next_random()); }

Vec3 step_at_angle(double degrees, double length) {
    return {truncated(sin_degrees(degrees) * length), -truncated(cos_degrees(degrees) * length), 0};
}

void move_by(Vec3 step) { cur.set_position(cur.position() + step); }

// The fine position is the master here: x and y are overwritten from it, so an earlier whole-unit
// move is lost at the next fine one.
void fine_move_by(Vec3 step) {
    cur.fine_x += step.x;
    cur.fine_y += step.y;
    cur.x = cur.fine_x / FINE_UNITS;
    cur.y = cur.fine_y / FINE_UNITS;
}

void fine_move_3d(int yaw, int pitch, double length, Vec3 drift) {
    const double pitch_degrees = pitch * DEGREES_PER_FINE_HEADING;
    fine_move_by(step_at_angle(yaw * DEGREES_PER_FINE_HEADING, sin_degrees(pitch_degrees) * length) + drift);
    // Pitch 0 points straight along falling z with no movement in the plane; a quarter turn puts
    // the whole length into the plane.
    cur.fine_z += drift.z - truncated(cos_degrees(pitch_degrees) * length);
    cur.z = cur.fine_z / FINE_UNITS;
}

void jump_to(Vec3 position) {
    cur.set_position(position);
    cur.fine_x = position.x * FINE_UNITS;
    cur.fine_y = position.y * FINE_UNITS;
    cur.fine_z = position.z * FINE_UNITS;
}

u8 heading_between(Vec3 from, Vec3 to) {
    // A target directly to the right gives 90 degrees, and 90 / 5.625 is heading 16.
    return wrap_heading(truncated(atan2_degrees(to.x - from.x, from.y - to.y) / DEGREES_PER_HEADING));
}

double distance_to_player() {
    const double dx = player_x - cur.x, dy = player_y - cur.y;
    return std::sqrt(dx * dx + dy * dy);
}

void turn_toward_heading(u8& heading, int target, u8& sense, int steps) {
    constexpr u8 CLOCKWISE = 255, ANTICLOCKWISE = 0;
    constexpr int HALF_TURN = HEADING_COUNT / 2;
    for (; steps > 0; --steps) {
        const int gap = target - heading;
        int turn = (gap > 0) - (gap < 0);
        // From 60 to 4 the gap is -56, more than half a turn, so the step is flipped to +1 and
        // passes through 63 to 0.
        if (std::abs(gap) > HALF_TURN) turn = -turn;
        if (std::abs(gap) == HALF_TURN) turn = sense == CLOCKWISE ? 1 : -1;
        const u8 turned = wrap_heading(heading + turn);
        sense = turned < heading ? ANTICLOCKWISE : CLOCKWISE;
        heading = turned;
    }
}

void home_in_depth() { cur.z = approach(cur.z, player_z); }

void steer_word(u16& speed, s32 position, s32 target, int limit) {
    // A speed already beyond the limit on this side is left as it is, not pulled back.
    if (position > target && unbiased(speed) > -limit) --speed;
    if (position < target && unbiased(speed) < limit) ++speed;
}

void steer_velocity_words(Vec3 limits, int divisor, s32 target_z) {
    Steering words{cur};
    steer_word(words.speed_x, cur.x, unbiased(words.target_x), limits.x);
    steer_word(words.speed_y, cur.y, unbiased(words.target_y), limits.y);
    steer_word(words.speed_z, cur.z, target_z, limits.z);
    move_by({unbiased(words.speed_x) / divisor, unbiased(words.speed_y) / divisor,
             unbiased(words.speed_z) / divisor});
}

bool outside_field(int half_width, int half_height) {
    return cur.x >= half_width || cur.x < -half_width || cur.y >= half_height || cur.y < -half_height;
}

bool outside_screen(int margin) {
    return draw_x >= SCREEN_WIDTH + margin || draw_x < -margin || draw_y >= SCREEN_HEIGHT + margin ||
           draw_y < -margin;
}

Vec3 scatter(Vec3 centre, Vec3 reach, Vec3 divisor) {
    Vec3 point = centre - reach;
    point.x += next_random() / divisor.x;
    point.y += next_random() / divisor.y;
    point.z += next_random() / divisor.z;
    return point;
}

Vec3 jittered(Vec3 centre, int reach) {
    // A reach of 5 draws from 0 to 10 and so shifts by -5 to 5.
    centre.x += random_below(2 * reach + 1) - reach;
    centre.y += random_below(2 * reach + 1) - reach;
    return centre;
}
