// Laser bolts, which fly out of the depth at the player, and the twin guns that fire them.
#include "bosses/shots/laser.h"

#include "bosses/behaviours.h"
#include "bosses/boss.h"
#include "core/actors/hits.h"
#include "core/data/scene.h"
#include "render/camera.h"
#include "render/palette.h"
#include "render/queue.h"
#include "stage/boss_entries.h"
#include "stage/motion.h"

namespace {

// A bolt is pink once it has passed the player, orange where it can hurt, and red on its way there.
constexpr s32 DANGER_NEAREST = PLAYER_PLANE - 3, DANGER_FARTHEST = PLAYER_PLANE + 2;
constexpr int COLOUR_PINK = palette_colour(7, 3, 3);
constexpr int COLOUR_DARK_RED = palette_colour(5, 0, 0);
constexpr int COLOUR_ORANGE = palette_colour(7, 4, 2);
constexpr int COLOUR_RED = palette_colour(7, 0, 0);
constexpr int COLOUR_GLINT = palette_colour(7, 7, 0);

// yaw is the direction across the screen and pitch the angle away from the line to the viewer.
// Both are in fine heading steps.
struct Bolt {
    Actor& self;
    u8& yaw = self.b0;
    u8& speed = self.b1;
    // Set as for any bullet, though a bolt is drawn as a line.
    u8& look = self.b2;
    u8& size = self.b3;
    u8& pitch = self.b4;  // 0: straight at the viewer
    s32& age = self.d0;
};

int angle_in_steps(s32 across, s32 ahead) {
    // The mask wraps the step into 0 to FINE_HEADING_COUNT - 1, so -1 becomes the last step. This
    // holds only while the count is a power of two.
    return truncated(atan2_degrees(across, ahead) / DEGREES_PER_FINE_HEADING) & (FINE_HEADING_COUNT - 1);
}

int tilt_in_steps(s32 across, s32 ahead) {
    const int angle = angle_in_steps(across, ahead);
    // Folds the two sides together: one step to the left, which is FINE_HEADING_COUNT - 1, gives 1
    // just as one to the right does.
    return std::min(angle, FINE_HEADING_COUNT - angle);
}

void fire_laser(Vec3 from, int power) {
    const Vec3 gap = player_position() - from;
    prepare_actor(ACTOR_LASER_BOLT, from, bullet_body({3, 3, 3}, power));
    Bolt bolt{spawn};
    bolt.yaw = angle_in_steps(gap.x, -gap.y);
    // The larger tilt stands in for the true angle. With the player 30 across, 10 down and 100
    // nearer, the tilts are about 17 and 6 degrees, and the 17 is used.
    bolt.pitch = std::max(tilt_in_steps(gap.y, -gap.z), tilt_in_steps(gap.x, -gap.z));
    bolt.speed = 10;
    bolt.look = 0;
    bolt.size = 100;
    spawn_actor();
}

bool in_danger_zone(s32 z) { return is_within(z, DANGER_NEAREST, DANGER_FARTHEST); }

void draw_streak(Vec3 tail) {
    project_view_point(tail);
    LineRequest line = {.to = {draw_x, draw_y},
                        .from_colour = COLOUR_WHITE,
                        .to_colour = in_danger_zone(tail.z) ? COLOUR_ORANGE : COLOUR_RED};
    if (tail.z < DANGER_NEAREST) {
        line.kind = DRAW_LINE_ADDITIVE;
        line.from_colour = COLOUR_PINK;
        line.to_colour = COLOUR_DARK_RED;
    }
    // Projected after the tail, so that draw_x and draw_y are left at the head for draw_glint,
    // which names no place of its own.
    project_current_actor();
    line.from = {draw_x, draw_y};
    draw_line(line);
}

void draw_glint() {
    draw_sprite({.sprite = SPRITE_WARNING_MARK,
                 .kind = DRAW_TINTED,
                 .depth = 0,
                 .transparency = 20,
                 .tint = 100,
                 .tint_colour = COLOUR_GLINT});
}

}  // namespace

// The caller owns clock and must step it. From 0 to 11 both guns glow, from 12 to 55 one bolt
// leaves per call, and from 56 on nothing happens.
void run_laser_burst(int clock, const LaserGun& right, const LaserGun& left) {
    if (clock < 12) {
        spawn_gun_glow(cur.position() + right.glow);
        spawn_gun_glow(cur.position() + left.glow);
    } else if (clock < 56) {
        const LaserGun& gun = odd_update() ? right : left;
        play_sound(gun.sound, gun.volume, gun.pan);
        fire_laser(cur.position() + gun.muzzle, gun.power);
        spawn_gun_glow(cur.position() + gun.muzzle);
    }
}

void fire_turret_laser(Vec3 from) { fire_laser(from, 50); }

void update_laser_bolt() {
    if (!survives_hits(0)) return remove_self();
    const Bolt bolt{cur};
    // Taken before the move, so the streak covers the stretch flown in this update.
    const Vec3 tail = cur.position();
    fine_move_3d(bolt.yaw, bolt.pitch, bolt.speed * FINE_UNITS, {.z = bolt.age * 50});
    project_current_actor();
    // Tested before age is raised, so ages 0 to 40 are drawn, 41 updates at most.
    if (outside_screen(10) || cur.z <= focal_length || bolt.age > 40) return remove_self();
    ++bolt.age;
    draw_streak(tail);
    if (in_danger_zone(cur.z)) draw_glint();
}
