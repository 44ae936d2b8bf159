// The scenery of the silver tower, a stage that has no background at present. Nothing spawns these.
#include "core/actors/collision.h"
#include "core/audio/sound.h"
#include "core/data/graphics_level.h"
#include "core/data/random.h"
#include "core/data/scene.h"
#include "render/camera.h"
#include "render/queue.h"
#include "stage/behaviours.h"
#include "stage/boss_entries.h"
#include "stage/effects/effects.h"
#include "stage/effects/explosions.h"
#include "stage/motion.h"
#include "stage/projectiles/chains.h"
#include "stage/scenery/scenery.h"

namespace {

// Runs the pieces of a turning tower, whose angle and section are kept in two borrowed globals,
// boss_phase and ring_angle, so writing either under its usual name also turns the tower or
// changes its section. Each piece except the falling backdrop first asks tower_is_left, which
// removes it once the stage has moved on. Pieces live in world coordinates, while hits and shots
// happen on the playing field, so field_position converts between the two before any collision
// test or laser.
constexpr s32& tower_angle = boss_phase;  // degrees
constexpr s32& tower_section = ring_angle;

constexpr s32 PHASE_TOWER_LEFT = 1;
constexpr s32 SECTION_OF_SEARCHLIGHTS = 3;
constexpr SpriteId WALL_PANELS[] = {198, 199, 216, 217};

enum ColumnShape : u8 { STACKED_IN_DEPTH, STACKED_ALONG };
enum TurretArms : u8 { UNARMED, SPIKED, LASER };

// What these have beyond plain Scenery.
struct TowerPiece {
    Actor& self;
    u8& arms = self.b2;
    // This is the register that Scenery calls sizing, and the flickering light's transparency as
    // well. Pieces that use it in either way are projected through passes_in_sight, because
    // project_scenery would take a 255 here as an order to keep full size.
    u8& hazard_kind = self.b3;   // its DrawKind
    u8& transparency = self.b3;  // of a flickering light
    u8& shape = self.b4;
    u8& cap_sprite = self.b6;
    u8& depth_offset = self.b7;
    u16& was_seen = self.w6;
};

// All of it goes when the tower is left behind.
bool tower_is_left() {
    // The test is for this exact value of stage_progress, not for anything later.
    if (stage_progress == PHASE_TOWER_LEFT) remove_self();
    return !cur_alive;
}

// A piece that has been in sight is removed when it goes out of it.
bool passes_in_sight(Scenery scenery, s32 size) {
    const TowerPiece piece{cur};
    const bool in_sight = project_camera_relative(size, scenery.limit_x, scenery.limit_y);
    // Without this mark a piece that is spawned beyond the limits would be removed before it first
    // came into view.
    if (in_sight) piece.was_seen = true;
    if (!in_sight && piece.was_seen) remove_self();
    return in_sight;
}

// Besides saying whether the light is shown, this moves it, so it must run before the projection.
// Only x swings, between -30000 and 30000; y and z stay put.
bool sweep_searchlight() {
    if (tower_is_left() || scenery_off || tower_section != SECTION_OF_SEARCHLIGHTS) return false;
    cur.x = step_at_angle(tower_angle, 30000).x;
    return true;
}

// Where the current actor is on the playing field, as the camera sees it.
Vec3 field_position() { return {camera_x - cur.x, camera_y - cur.y, cur.z - camera_z + focal_length}; }

Actor* first_within(CollisionBit bit, Vec3 reach) {
    // One actor is returned at most, even when several are in the box.
    const u16 slot = find_actor_in_box({.value = bit, .point = field_position(), .reach = reach});
    return slot == NO_SLOT ? nullptr : &actors[slot];
}

// Takes null, so that a search that found nobody can be passed straight in.
void hurt(Actor* victim) {
    if (victim) mark_hit(*victim, cur_slot);
}

// A boom sweeps the player off, and breaks on the tower's boss.
void swing_boom() {
    hurt(first_within(COLLIDE_HURT_BY_BODY, {30, 30, 140}));
    Actor* struck = first_within(COLLIDE_TARGET, {30, 150, 140});
    // A target of another type is neither hurt nor breaks the boom.
    if (!struck || struck->type != ACTOR_STAGE2_BOSS) return;
    hurt(struck);
    // This overwrites the boom's world position, which does no harm only because the boom is
    // removed at the end of this call.
    cur.set_position(field_position());
    for (int i = 0; i < 2; ++i) spawn_chain({.heading = random_heading(), .body = HARMLESS_CHAIN});
    for (int i = 0; i < 2; ++i) spawn_explosion_large_coloured();
    remove_self();
}

void fire_laser() {
    play_sound(SOUND_SLOT_MG2, 0);
    fire_turret_laser(field_position());
    spawn_fireball({.at = field_position(), .frame = 4, .glow = GLOW_ORANGE});
}

}  // namespace

void update_falling_backdrop() {
    move_by({0, scroll_speed, 1});
    if (cur.y > 400) remove_self();
    project_current_actor();
    if (!scenery_off) draw_sprite({.sprite = SPRITE_TOWER_BACKDROP, .scale = 100});
}

void update_scenery_column() {
    if (tower_is_left() || scenery_off) return;
    const Scenery column{cur};
    const TowerPiece piece{cur};
    const bool in_depth = piece.shape == STACKED_IN_DEPTH;
    if (!in_depth && piece.shape != STACKED_ALONG) return;  // a shape of neither kind shows nothing
    const Vec3 foot = cur.position();
    // Thirteen copies 20 apart reach from 0 to 240 in depth; four copies 72 apart reach from 0 to
    // 216 in y.
    for (int i = 0; i < (in_depth ? 13 : 4); ++i) {
        cur.set_position(foot + (in_depth ? Vec3{0, 0, 20 * i} : Vec3{0, 72 * i, 0}));
        if (!project_scenery(column)) continue;
        const bool is_cap = in_depth && i == 0;
        // The nearest copy is the cap, shrunk after its projection: a scale of 210 becomes 100.
        if (is_cap) draw_scale_x = draw_scale_y = truncated(draw_scale_x / 2.1);
        draw_scenery(is_cap ? piece.cap_sprite : column.sprite, column.kind, piece.depth_offset);
    }
    // The loop moved the actor itself to project each copy; without this the column would creep
    // along at every update.
    cur.set_position(foot);
}

void update_sweep_scenery_flicker() {
    const Scenery light{cur};
    // A new random size at every update makes the light flicker, together with 0 to 3 of added
    // transparency.
    if (!sweep_searchlight() || !passes_in_sight(light, light.size + random_below(100))) return;
    draw_sprite({.sprite = light.sprite,
                 .kind = DRAW_ADDITIVE,
                 .transparency = TowerPiece{cur}.transparency + random_below(4)});
}

void update_sweep_scenery() {
    const Scenery light{cur};
    if (!sweep_searchlight() || !project_scenery(light)) return;
    // Only the width is doubled, and only after the projection has set it.
    draw_scale_x *= 2;
    draw_scenery(light.sprite, light.kind);
}

void update_orbit_hazard() {
    if (tower_is_left()) return;
    const Scenery hazard{cur};
    const auto kind = static_cast<DrawKind>(TowerPiece{cur}.hazard_kind);
    place_on_ring(hazard.angle + tower_angle, hazard.radius * 10);
    // The ring sets z afresh at every update, so this shifts its centre by 400 and does not add
    // up.
    cur.z -= 400;
    if (!passes_in_sight(hazard, hazard.size)) return;

    // Scene pictures are drawn even with the scenery off; only the smaller sprites are hidden
    // then.
    if (hazard.sprite >= SPRITE_SCENE_PICTURE) {
        const bool is_panel = std::ranges::count(WALL_PANELS, hazard.sprite) != 0;
        if (is_panel && uses_3d_renderer()) ++draw_scale_y;  // closes the seams
        draw_sprite({.sprite = hazard.sprite, .kind = kind, .transparency = 30});
    } else if (!scenery_off) {
        draw_sprite({.sprite = hazard.sprite, .kind = kind, .scale = 100, .transparency = 20});
    }
    if (hazard.sprite == SPRITE_TOWER_BOOM || hazard.sprite == SPRITE_TOWER_BOOM + 1) swing_boom();
}

void update_scenery_turret() {
    const Scenery turret{cur};
    const TowerPiece piece{cur};
    // An armed turret stays visible with the scenery off, because it can still hurt. One that is
    // out of sight neither shoots nor stabs.
    if (tower_is_left() || (scenery_off && piece.arms == UNARMED) || !project_scenery(turret)) return;
    draw_scenery(turret.sprite, turret.kind, piece.depth_offset);
    if (piece.arms == LASER && odd_update()) fire_laser();
    if (piece.arms == SPIKED) {
        for (const CollisionBit bit : {COLLIDE_HURT_BY_BODY, COLLIDE_TARGET}) {
            hurt(first_within(bit, {18, 18, 18}));
        }
    }
}
