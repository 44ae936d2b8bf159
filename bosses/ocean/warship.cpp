// A warship of the fleet. It sails in the world, and takes part in the fight only while the camera sees it.
#include "bosses/behaviours.h"
#include "bosses/boss.h"
#include "bosses/ocean/rocket_drone.h"
#include "bosses/shots/laser.h"
#include "bosses/wreckage.h"
#include "core/actors/hits.h"
#include "core/data/random.h"
#include "core/data/run_state.h"
#include "stage/boss_entries.h"
#include "stage/enemies/craft.h"

namespace {

// Moves a warship in world coordinates and runs its fight: take hits, drift, project, then draw
// and fire. sail changes the world position, and come_into_view turns that into the field position
// the later steps use. Out of view the update ends there, so the reload and burst clocks stand
// still. Far off the ship launches rockets, and closer in it opens laser bursts; is_far decides
// which.
constexpr int ROCKETS_CARRIED = 6;
constexpr int ARMOUR_MASK = 5;
// Added when an anchor is stored and taken off in tethered: a start at x = -300 is kept as 99700.
constexpr s32 ANCHOR_BIAS = 100000;

constexpr LaserGun RIGHT_LASER = {
    .muzzle = {42, -18, -2}, .glow = {43, -18, -2}, .power = 50, .sound = SOUND_SLOT_MG2, .volume = 900};
constexpr LaserGun LEFT_LASER = {
    .muzzle = {-43, -18, -2}, .power = 60, .sound = SOUND_SLOT_MG2, .volume = 900};

struct Warship {
    Actor& self;
    u8& sprite = self.b0;   // the next one shows it from afar
    u8& drift_y = self.b2;  // all three are biased
    u8& drift_x = self.b3;
    u8& drift_z = self.b4;
    s32& anchor_x = self.d0;  // biased by ANCHOR_BIAS
    s32& anchor_z = self.d1;  // likewise
    s32& reload_time = self.d5;
    s32& burst_clock = self.d6;  // 0: not firing
    s32& rockets_launched = self.d7;
};

// One draw. Returns the new drift, -20..20.
int wander(u8& drift) {
    drift = biased_byte(std::clamp(unbiased_byte(drift) - 1 + random_below(3), -20, 20));
    return unbiased_byte(drift);
}

s32 tethered(s32 position, s32 anchor) {
    return std::clamp(position, anchor - ANCHOR_BIAS - 30, anchor - ANCHOR_BIAS + 30);
}

void sail(Warship ship) {
    // Whole division gives 0 until the drift reaches 20 either way, so the ship gains 4, 5 or 6.
    // Across and in depth the step is -2 to 2, held within 30 of the anchor.
    cur.world_y += 5 + wander(ship.drift_y) / 20;
    cur.world_x = tethered(cur.world_x + wander(ship.drift_x) / 10, ship.anchor_x);
    cur.world_z = tethered(cur.world_z + wander(ship.drift_z) / 10, ship.anchor_z);
}

// Projects the ship and, if it is in view, gives it its place on the playing field.
bool come_into_view() {
    if (!project_world_point(100, 240, 200)) return false;
    // World x and y run against those of the field, hence the reversed subtraction. A ship at the
    // camera's own depth gets z = focal_length.
    cur.set_position({camera_x - cur.world_x, camera_y - cur.world_y, cur.world_z - camera_z + focal_length});
    return true;
}

bool well_in_view() { return project_world_point(100, 160, 90); }

bool is_far() { return cur.world_z - camera_z >= 250; }

void work_silos(Warship ship) {
    const bool loaded = ship.reload_time == 0 && ship.rockets_launched < ROCKETS_CARRIED;
    if (loaded && difficulty_roll(180) && is_far() && well_in_view()) {
        launch_rocket_drones({42, -18, 4});
        ship.rockets_launched += 2;
        // Counted down from this same update, so the next launch comes 24 to 47 updates in view
        // later at the earliest.
        ship.reload_time = 24 + random_below(24);
    }
    if (ship.reload_time != 0) --ship.reload_time;
}

bool opens_fire() { return one_in(40) && !is_far() && cur.z > player_z + 16 && well_in_view(); }

void work_lasers(Warship ship) {
    // The roll to open fire is made only between bursts. A burst that has begun runs on even if
    // the ship gets far.
    if (ship.burst_clock == 0 && !opens_fire()) return;
    run_laser_burst(ship.burst_clock, RIGHT_LASER, LEFT_LASER);
    // Counts 0 to 70, then returns to 0. run_laser_burst does nothing from 56 on, so the last 15
    // counts are a pause.
    if (++ship.burst_clock > 70) ship.burst_clock = 0;
}

void blow_up() {
    // craft_survives runs before the ship is projected, so the position is brought up to date here
    // for the blast. Out of view there is none.
    if (!come_into_view()) return;
    spawn_end_ring({.radius = 100, .style = RING_RIMMED});
    spawn_explosion_coloured();
    spawn_explosion_large_coloured();
}

}  // namespace

void spawn_fleet_warship(Vec3 world_position) {
    prepare_actor(
        ACTOR_FLEET_WARSHIP, spawn.position(),
        {.half = {50, 25, 8}, .collision_class = CLASS_NONE, .power = ARMOUR_MASK << 8 | 200, .hp = 1200});
    spawn.world_x = world_position.x;
    spawn.world_y = world_position.y;
    spawn.world_z = world_position.z;
    Warship ship{spawn};
    ship.sprite = SPRITE_WARSHIP;
    ship.drift_x = ship.drift_y = ship.drift_z = biased_byte(0);
    ship.anchor_x = world_position.x + ANCHOR_BIAS;
    ship.anchor_z = world_position.z + ANCHOR_BIAS;
    spawn_root_actor();
}

void update_fleet_warship() {
    if (!craft_survives({.points = 2000, .kind = DRAW_KEYED, .explode = blow_up})) return;
    const Warship ship{cur};
    sail(ship);
    const bool in_view = come_into_view();
    cur.collision_class = in_view ? CLASS_ENEMY : CLASS_NONE;
    if (!in_view) return;
    draw_sprite({.sprite = ship.sprite + is_far(), .kind = cur_hit_flash, .transparency = damage_tint});
    work_silos(ship);
    work_lasers(ship);
}
