// The lock-on: a cone that holds one enemy, and the blast that is let loose on it.
#include <cstdlib>

#include "core/actors/collision.h"
#include "core/audio/sound.h"
#include "core/data/scene.h"
#include "render/geometry.h"
#include "stage/effects/effects.h"
#include "stage/lock_sight.h"
#include "stage/motion.h"
#include "stage/player/ship.h"

namespace {

// Finds an enemy in a cone ahead of the ship, builds up a lock on it while the button is held, and
// turns the lock into a cluster of blasts on release. The target is remembered as a slot and a
// serial and looked up again on each use, so no pointer to an actor is kept between updates. The
// lock level decides the colours, the shake of the sight and the strength of the blast.
constexpr int CONE_RANGE = 200;

struct Blast {
    int from_level;
    int count;
    int power;
    int reach, divisor;  // of the scatter
    int delays;          // each goes off within so many updates
};
// Searched from the top for the first row whose from_level is reached, so the rows must run from
// high to low. The last row, at 0, makes sure that one is found.
constexpr Blast BLASTS[] = {
    {.from_level = FULL_LOCK_LEVEL, .count = 10, .power = 250, .reach = 14, .divisor = 1170, .delays = 6},
    {.from_level = 90, .count = 12, .power = 175, .reach = 20, .divisor = 819, .delays = 12},
    {.from_level = 40, .count = 8, .power = 125, .reach = 12, .divisor = 1365, .delays = 8},
    {.from_level = 0, .count = 6, .power = 100, .reach = 8, .divisor = 2048, .delays = 8},
};

Vec3 cone_tip() { return cur.position() - Vec3{5, 0, 0}; }

// The two slots are made to differ, so that a target found next does not pass for the one held
// before.
void lose_lock(PlayerShip ship) {
    ship.lock_level = 0;
    ship.target_slot = 0;
    ship.previous_target_slot = ACTOR_SLOT_COUNT - 1;
    ship.target_serial = 1'000'000'000;  // no actor's
}

const Actor* locked_target(PlayerShip ship) {
    const Actor* target = find_actor(ship.target_slot, ship.target_serial);
    return target && can_collide(*target) ? target : nullptr;
}

bool is_target(const Actor& actor) { return can_collide(actor) && (actor.collision_class & COLLIDE_TARGET); }

// Its distance, or CONE_RANGE when it lies outside the cone.
int range_in_cone(const Actor& actor) {
    const Vec3 gap = actor.position() - cone_tip();
    const auto near_axis = [&](s32 aside) {
        // Dividing by 5.625 and truncating accepts less than 22.5 degrees to either side. At 100
        // units ahead, 30 aside gives 2 and passes, while 50 aside gives 4 and fails. An enemy
        // behind the ship gives a large angle and fails too.
        return std::abs(truncated(atan2_degrees(aside, -gap.y) / DEGREES_PER_HEADING)) < 4;
    };
    if (!near_axis(gap.x) || !near_axis(gap.z)) return CONE_RANGE;
    return std::min(vector_length(gap.x, gap.y, gap.z), CONE_RANGE);
}

// Starting from CONE_RANGE drops everything outside the cone without a separate test. On equal
// ranges the lower slot wins, and with no candidate the ship's target fields stay untouched.
const Actor* take_nearest_target(PlayerShip ship) {
    const Actor* nearest = nullptr;
    int least_range = CONE_RANGE;
    for (int slot = 0; slot < ACTOR_SLOT_COUNT; ++slot) {
        const int range = is_target(actors[slot]) ? range_in_cone(actors[slot]) : CONE_RANGE;
        if (range >= least_range) continue;
        least_range = range;
        nearest = &actors[slot];
        ship.target_slot = slot;
        ship.target_serial = nearest->serial;
    }
    return nearest;
}

// A target is kept for as long as it stays in the cone; only one that is gone is replaced at once.
const Actor* keep_or_take_target(PlayerShip ship) {
    const Actor* target = locked_target(ship);
    if (!target || !is_target(*target)) return take_nearest_target(ship);
    // Returning null here, without looking for another enemy, makes track_target drop the lock; a
    // new search waits for its next call.
    return range_in_cone(*target) < CONE_RANGE ? target : nullptr;
}

// From green through yellow and orange to red.
int cone_colour(int level) {
    if (level == FULL_LOCK_LEVEL) return palette_colour(7, 0, 0);
    if (level > 90) return palette_colour(7, 4, 0);
    return level > 40 ? palette_colour(7, 7, 0) : palette_colour(0, 7, 1);
}

void draw_cone(int level) {
    // One rib and one edge of the rim; 43 is about 60 times the cosine of 45 degrees, so eight
    // turns of 45 degrees close the ring.
    constexpr Vec3 RIM = {-60, -180, 0}, NEXT_ON_RIM = {-43, -180, 43};
    for (int rib = 0; rib < 8; ++rib) {
        // The cone spins once in 120 ticks: at tick 130 the first rib stands at 30 degrees.
        const Rotation turn = {.y = (scene_tick % 120 * 3 + rib * 45) % 360};
        for (const auto& [from, to] : {std::pair{Vec3{}, RIM}, {RIM, NEXT_ON_RIM}}) {
            queue_line_3d({.flags = DRAW_FLAG_EVERY_TICK,
                           .from = from,
                           .to = to,
                           .rotation = turn,
                           .from_colour = cone_colour(level)});
        }
    }
}

void draw_lock(const Actor& target, int level) {
    // The end point is relative to the cone's tip, which track_target has set as the origin.
    queue_line_3d({.flags = DRAW_FLAG_EVERY_TICK,
                   .to = target.position() - cone_tip(),
                   .from_colour = lock_line_colour(level / 40),
                   .to_colour = COLOUR_WHITE});
    if (!first_of_pair()) return;
    const Vec3 shake = level < STEADY_LOCK_LEVEL ? lock_sight_shake(level) : Vec3{};
    // The tint grows with the lock, up to 80 percent at level 160.
    draw_lock_sight(target.position() + shake, level / 2, DRAW_FLAG_SOFTWARE);
}

void detonate(Vec3 centre, int level) {
    play_sound(SOUND_SLOT_EXP, -300);
    play_sound(SOUND_SLOT_EXP2, -500);
    const Blast& blast =
        *std::ranges::find_if(BLASTS, [level](const Blast& b) { return level >= b.from_level; });
    const Vec3 reach = {blast.reach, blast.reach, blast.reach};
    const Vec3 divisor = {blast.divisor, blast.divisor, blast.divisor};
    for (int i = 0; i < blast.count; ++i) {
        const Vec3 at = scatter(centre, reach, divisor);
        spawn_blast({.kind = EFFECT_BLAST,
                     .at = at,
                     .delay = 1 + random_below(blast.delays),
                     .glow = GLOW_PALE,
                     .half = {8, 8, 7},
                     .power = blast.power});
    }
}

}  // namespace

void track_target(PlayerShip ship) {
    // The origin has to be set before the cone and the line to the target are queued, as both are
    // given relative to it.
    set_origin(cone_tip());
    draw_cone(ship.lock_level);
    const Actor* target = keep_or_take_target(ship);
    if (!target) return lose_lock(ship);

    const bool same_as_before = ship.target_slot == ship.previous_target_slot;
    // The level rises only if the same slot was held at the last call; a change of slot starts
    // again from 0.
    ship.lock_level = same_as_before ? approach(ship.lock_level, FULL_LOCK_LEVEL) : 0;
    ship.previous_target_slot = ship.target_slot;
    lock_on_active = true;
    lock_on_serial = ship.target_serial;
    draw_lock(*target, ship.lock_level);
}

void release_lock(PlayerShip ship) {
    // Letting go cools the gun even when there is no target left to blast.
    ship.heat = std::min<int>(ship.heat, HEAT_WARM);
    if (const Actor* target = locked_target(ship)) {
        detonate(target->position(), ship.lock_level);
        lose_lock(ship);
    }
}
