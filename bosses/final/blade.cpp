// The last form's blades.
#include "bosses/final/blade.h"

#include "bosses/behaviours.h"
#include "bosses/final/final_boss.h"
#include "bosses/final/particles.h"
#include "core/actors/hits.h"
#include "core/audio/sound.h"
#include "render/camera.h"
#include "render/queue.h"
#include "stage/effects/explosions.h"

namespace {

// A diver's run is a dive; a cunning one dives only once it has lined up.
enum State : u8 { CONJURED, FORMING, RUNNING, LINING_UP, DIVING, SWINGING = 8, SWINGING_AWAY };

// Also the number of steps given to the particle drawing, so the cloud has closed up just when the
// attack begins.
constexpr int FORMING_TIME = 30;
constexpr int SWING_RADIUS = 40;

// While it lines up it flies on its Steering words.
struct Blade {
    Actor& self;
    u8& state = self.b0;
    u8& facing = self.b4;

    // Until it has formed.
    u8& place_heading = self.b1;
    u8& place_distance = self.b2;
    u8& forming_clock = self.b3;
    u16& tactic = self.w0;

    // Shares its byte with place_heading and swing_clock. Whoever moves on to the next use must
    // clear it first: form() does so before the attack begins, which also starts swing_clock at 0,
    // and swing() does so again before the pivot flies off.
    u8& speed = self.b1;

    // Swinging.
    u8& swing_clock = self.b1;
    u8& pivot_heading = self.b5;
    u16& anticlockwise = self.w1;
    s32& pivot_x = self.fine_x;  // in whole units
    s32& pivot_y = self.fine_y;

    // Wrapping keeps the heading among the 64: two steps clockwise from 63 give 1.
    void turn(int steps) { facing = wrap_heading(facing + (anticlockwise ? -steps : steps)); }
    void move_pivot(Vec3 step) { pivot_x += step.x, pivot_y += step.y; }
};

// What sets the three blades apart. The cloud is built from `picture`, while the finished blade is
// drawn as `sprite`. `begin_attack` must choose the state that follows FORMING, and `dives` turns
// RUNNING into a dive.
struct Design {
    SpriteId sprite;
    SheetRegion picture;
    void (*begin_attack)(Blade blade);
    bool dives = false;
};

void begin_run(Blade blade) { blade.state = RUNNING; }

// A direct diver goes to RUNNING, which its design turns into a dive. The steering speed is
// cleared so that lining up starts from rest.
void begin_dive(Blade blade) {
    blade.state = blade.tactic == BLADE_CUNNING ? LINING_UP : RUNNING;
    Steering{cur}.set_speed({});
}

// Puts the pivot 40 units behind the blade, on the side away from the player. form() then points
// the blade at the player, so the first step of the swing finds it where it formed, give or take
// rounding. The side of the field it is on decides which way it turns.
void begin_swing(Blade blade) {
    if (blade.tactic == BLADE_DIRECT) return begin_run(blade);
    blade.state = SWINGING;
    blade.pivot_x = cur.x, blade.pivot_y = cur.y;
    blade.move_pivot(step_along(opposite(aim_heading()), SWING_RADIUS));
    blade.anticlockwise = cur.x < 0;
}

// Uses the draw position of the last projection, so project_current_actor() must come first.
void draw_cloud(Blade blade) {
    draw_pixel_particles({.owner = cur.serial,
                          .mode = PARTICLE_LERP_ROTATED,
                          .at = {draw_x, draw_y},
                          .depth = draw_depth,
                          .angle = nose_angle(blade.facing),
                          .step = blade.forming_clock,
                          .steps = FORMING_TIME});
}

// The cloud starts around the boss, though the blade is at its own place from the first.
void appear(Blade blade, const Design& design, const Actor& boss) {
    cur.x = boss.x, cur.y = boss.y;
    project_current_actor();
    build_unit_particles(design.picture);
    // Comes after the projection, so this update's cloud is still drawn at the boss. The aim below
    // is taken from the new place.
    move_along(blade.place_heading, blade.place_distance);
    blade.facing = aim_heading();
    blade.forming_clock = 0;
    blade.state = FORMING;
    draw_cloud(blade);
}

void form(Blade blade, const Design& design) {
    if (++blade.forming_clock == FORMING_TIME) {
        // Until now it had CLASS_NONE from conjure_blade().
        cur.collision_class = CLASS_ENEMY;
        blade.speed = 0;
        design.begin_attack(blade);
    }
    // Runs in the update that begins the attack too. For a blade that just runs, this last aim is
    // the heading it keeps.
    blade.facing = aim_heading();
    project_current_actor();
    draw_cloud(blade);
}

// The step grows by one each update, starting from 0: after eight updates it has gone 0 + 1 + ...
// + 7 = 28 units.
void run(Blade blade) { move_along(blade.facing, blade.speed++); }

void dive(Blade blade) {
    // Speeds 0 to 7 still follow the player, which makes eight updates. From then on the heading
    // is fixed and the dive can be dodged.
    if (blade.speed < 8) blade.facing = aim_heading();
    run(blade);
}

void line_up(Blade blade) {
    // Aims 140 above the player but no higher than -100: a player at 60 gives -80, one at 20 gives
    // -100.
    Steering{cur}.set_target({player_x, std::max(player_y - 140, -100)});
    steer_velocity_words({9, 9, 4}, 2, PLAYER_PLANE);
    blade.facing = aim_heading();
    // Only x is tested, so it may dive before it has reached its height.
    if (is_within(cur.x - player_x, -8, 7)) blade.state = DIVING;
}

void hang_on_pivot(Blade blade) {
    cur.set_position(Vec3{blade.pivot_x, blade.pivot_y, cur.z} + step_along(blade.facing, SWING_RADIUS));
}

void swing(Blade blade) {
    hang_on_pivot(blade);
    blade.turn(2);
    // Sixteen updates of two steps make 32 of the 64 headings, which is half a circle. Then the
    // player's direction is taken once, and the pivot keeps to it.
    if (++blade.swing_clock < 16) return;
    blade.pivot_heading = aim_heading();
    blade.speed = 0;
    blade.state = SWINGING_AWAY;
}

// The pivot makes for the player, and the blade swings on until it points the way.
void swing_away(Blade blade) {
    blade.move_pivot(step_along(blade.pivot_heading, blade.speed++));
    hang_on_pivot(blade);
    // Turns in single steps and tests before each, because a turn of two could jump over the
    // heading and send the blade round again.
    for (int i = 0; i < 2 && blade.facing != blade.pivot_heading; ++i) blade.turn(1);
}

void attack(Blade blade, const Design& design) {
    switch (blade.state) {
        case RUNNING: design.dives ? dive(blade) : run(blade); break;
        case LINING_UP: line_up(blade); break;
        case DIVING: dive(blade); break;
        case SWINGING: swing(blade); break;
        case SWINGING_AWAY: swing_away(blade); break;
    }
    if (outside_field(200, 180)) remove_self();
    project_current_actor();
    draw_sprite({.sprite = design.sprite,
                 .kind = DRAW_ROTATED,
                 .depth = draw_depth + 1,
                 .angle = nose_angle(blade.facing)});
}

void update_blade(const Design& design) {
    const Blade blade{cur};
    const Actor* boss = find_parent();
    // The hit is taken first, whether or not the boss is still there. A blade whose parent is gone
    // blows up as if shot down.
    if (!survives_hits(300) || !boss) {
        spawn_explosion_small();
        remove_self();
    } else if (blade.state == CONJURED) {
        appear(blade, design, *boss);
    } else if (blade.state == FORMING) {
        form(blade, design);
    } else {
        attack(blade, design);
    }
    // Every way of being removed above ends here, so the particles held under this serial are
    // given back even if the blade dies while forming.
    if (!cur_alive) release_pixel_particles(cur.serial);
}

}  // namespace

void conjure_blade(const BladeOrder& order) {
    play_sound(SOUND_SLOT_FIRE, -500);
    // carried_box() reads the template before prepare_actor() fills it in, so the box is whatever
    // the spawn before left. The Blade fields must be written after this call and before
    // spawn_actor().
    prepare_actor(order.type, {cur.x, cur.y, PLAYER_PLANE - 2},
                  {.half = carried_box(), .collision_class = CLASS_NONE, .power = 200, .hp = 400});
    Blade blade{spawn};
    blade.state = CONJURED;
    blade.tactic = order.tactic;
    blade.place_heading = order.heading;
    blade.place_distance = order.distance;
    spawn_actor();
}

void update_pixel_diver() {
    update_blade({SPRITE_MIDDLE_BLADE, {.left = 96, .width = 16, .height = 72}, begin_dive, true});
}

void update_pixel_swinger() {
    update_blade({SPRITE_LARGE_BLADE, {.left = 64, .width = 32, .height = 96}, begin_swing});
}

// begin_run ignores the tactic, so a dart flies straight whatever its order says.
void update_pixel_dart() {
    update_blade({SPRITE_SMALL_BLADE, {.left = 112, .width = 16, .height = 48}, begin_run});
}
