// Scenery made of sprites: fixed in the world, on a ring, far below, or drifting by.
#include "core/actors/collision.h"
#include "core/data/graphics_level.h"
#include "core/data/stage_state.h"
#include "render/camera.h"
#include "render/display.h"
#include "render/queue.h"
#include "stage/behaviours.h"
#include "stage/motion.h"
#include "stage/scenery/scenery.h"

namespace {

// Draws sprite scenery in two steps: a projection sets the shared draw position and scale, then
// draw_scenery queues the sprite with them, so a failed projection must end the drawing. The
// spawners write registers of the spawn template, and the update functions read the same ones back
// from the current actor. While scenery_off is set nothing here is drawn, but ring pieces and
// drift particles still move.
constexpr int RING_UNIT = 100;

struct Speck {
    Actor& self;
    u8& variant = self.b0;
};

// The returned Scenery refers to the shared template itself, so the caller must fill in the
// remaining registers before it spawns.
Scenery prepare_scenery(ActorType type, Vec3 at, int size, Vec2 limits) {
    const Scenery scenery{spawn};
    spawn.type = type;
    spawn.collision_class = CLASS_NONE;
    spawn.set_position(at);
    scenery.size = size;
    scenery.limit_x = limits.x;
    scenery.limit_y = limits.y;
    return scenery;
}

// The new y stays with the actor, so the last call decides where it is left.
bool project_at_y(Scenery scenery, s32 y) {
    cur.y = y;
    return project_scenery(scenery);
}

}  // namespace

bool project_scenery(Scenery scenery) {
    if (!project_camera_relative(scenery.size, scenery.limit_x, scenery.limit_y)) return false;
    // The override has to follow the projection, which sets the scale for the distance.
    if (scenery.sizing == Scenery::KEEPS_ITS_SIZE) draw_scale_x = draw_scale_y = 100;
    return true;
}

void draw_scenery(int sprite, int kind, s32 depth_offset) {
    draw_sprite({.sprite = sprite,
                 .kind = static_cast<DrawKind>(kind),
                 .depth = draw_depth + depth_offset,
                 .transparency = damage_tint});
}

// The circle lies flat: the step's y becomes z, and the actor's own y is left alone.
void place_on_ring(int degrees, s32 radius) {
    const Vec3 on_circle = step_at_angle(degrees, radius);
    cur.x = on_circle.x;
    cur.z = on_circle.y;
}

void update_scenery_sprite() {
    const Scenery scenery{cur};
    if (!scenery_off && project_scenery(scenery)) draw_scenery(scenery.sprite, scenery.kind);
}

void update_ring_scenery() {
    const Scenery piece{cur};
    // The registers are only 16 bits wide, so radius and size are kept in hundreds: a radius of
    // 300 puts the piece 30000 away.
    place_on_ring(piece.angle + ring_angle, piece.radius * RING_UNIT);
    cur.y -= ring_drift;
    if (scenery_off || !project_camera_relative(piece.size * RING_UNIT, piece.limit_x, piece.limit_y)) return;
    if (piece.sprite < SPRITE_SCENE_PICTURE) draw_scale_x = draw_scale_y = 100;  // stars stay points
    draw_scenery(piece.sprite, DRAW_KEYED);
}

// The lower half hangs under the upper one for as long as the start of the flight is in sight.
void update_backdrop_planes() {
    constexpr s32 UPPER_Y = -28880, START_Y = -50000;
    if (scenery_off) return;
    const Scenery planes{cur};
    if (project_at_y(planes, UPPER_Y)) draw_scenery(SPRITE_OCEAN_HIGH_VIEW, DRAW_KEYED);
    // This projection only asks whether the start is in sight. The next one goes back to the upper
    // half's place, so that the lower half can be put exactly one screen height beneath it.
    if (!project_at_y(planes, START_Y)) return;
    project_at_y(planes, UPPER_Y);
    draw_y += SCREEN_HEIGHT;
    draw_scenery(SPRITE_OCEAN_HIGH_VIEW + 1, DRAW_KEYED);
}

void update_drift_particle() {
    cur.y += scroll_speed;
    if (cur.y > 130) remove_self();
    if (scenery_off) return;
    project_current_actor();
    draw_scenery(SPRITE_SPECK + Speck{cur}.variant, DRAW_KEYED);
}

void spawn_scenery_sprite(const SceneryOrder& order) {
    const Scenery scenery =
        prepare_scenery(ACTOR_SCENERY_SPRITE, order.at, order.size, {SCREEN_CENTRE_X, order.limit_y});
    scenery.sprite = order.sprite;
    scenery.kind = order.kind;
    spawn_root_actor();
}

void spawn_ring_scenery(const RingOrder& order) {
    const Scenery piece =
        prepare_scenery(ACTOR_RING_SCENERY, {0, order.y, 0}, order.size, {order.limit_x, 320});
    piece.sprite = order.sprite;
    piece.radius = order.radius;
    piece.angle = order.angle;
    spawn_root_actor();
}

void spawn_backdrop_planes() {
    prepare_scenery(ACTOR_BACKDROP_PLANES, {0, 0, 16000}, 8800, {SCREEN_CENTRE_X, 21120});
    spawn_root_actor();
}

void spawn_drift_particle(int variant, Vec3 at) {
    spawn.type = ACTOR_DRIFT_PARTICLE;
    spawn.flags = 0;
    spawn.collision_class = CLASS_NONE;
    spawn.set_position(at);
    Speck{spawn}.variant = variant;
    spawn_actor();
}
