// Whole explosions at the current actor.
#include "stage/effects/explosions.h"

#include <optional>

#include "core/actors/hits.h"
#include "core/audio/sound.h"
#include "core/data/graphics_level.h"
#include "core/data/random.h"
#include "core/input/force_feedback.h"
#include "stage/effects/effects.h"
#include "stage/effects/sparks.h"
#include "stage/motion.h"
#include "stage/projectiles/chains.h"

namespace {

// Builds whole explosions at the current actor out of sparks, fireballs, flames and debris. The
// public functions choose a recipe, and explode_medium and explode_large carry out the bigger
// ones: sparks first, then the sound, then the fire, which inherits its glow from the template
// that throw_sparks leaves behind. survives_or_explodes ties a recipe to the actor's hits.
struct Fragments {
    int rarity;  // one spark in so many
    int smallest, size_spread;
};

void roll_fragment(Spark spark, Fragments fragments) {
    // The kind is set on both outcomes because the template still holds the previous spark's.
    spark.kind = one_in(fragments.rarity) ? SPARK_FRAGMENT : SPARK_TWINKLING;
    roll_fragment_shape(fragments.smallest, fragments.size_spread);
}

// One template serves all 22 sparks: position, colour and class are set once, while the flight,
// and the shape if fragments are wanted, is rolled anew for each.
void throw_sparks(std::optional<Fragments> fragments) {
    Spark spark = prepare_spark(cur.position());
    spark.kind = SPARK_TWINKLING;
    spark.colour = SPARK_WHITE;
    roll_spark_class();
    for (int i = 0; i < 22; ++i) {
        roll_spark_flight(FAN_ALL_ROUND);
        if (fragments) roll_fragment(spark, *fragments);
        spawn_actor();
    }
    if (fragments) spark.size = 0;  // the fireballs that follow would take it for their glow
}

void bang() { play_sound(SOUND_SLOT_EXP, -500); }

void explode_medium(std::optional<Fragments> fragments) {
    throw_sparks(fragments);
    bang();
    for (int i = 0; i < 5 + explosion_detail(); ++i) {
        spawn_burst_fireball(scatter(cur.position(), {10, 10, 8}, {1638, 1638, 2048}));
    }
}

void explode_large(std::optional<Fragments> fragments) {
    const auto point_in_burst = [] { return scatter(cur.position(), {12, 12, 9}, {1365, 1365, 1820}); };
    rumble();
    throw_sparks(fragments);
    bang();
    // With a detail of 2 this makes 6 fireballs, and the next loop 5 pieces of debris.
    for (int i = 0; i < 2 + 2 * explosion_detail(); ++i) spawn_burst_fireball(point_in_burst());
    for (int i = 0; i < 3 + explosion_detail(); ++i) {
        spawn_burning_debris(EFFECT_BURNING_DEBRIS_SHORT, point_in_burst(), 14, 3);
    }
}

}  // namespace

// The explosion runs before the removal because it reads the current actor's position. After false
// the caller should do nothing more with the actor.
bool survives_or_explodes(s32 points, void (*explode)()) {
    if (survives_hits(points)) return true;
    explode();
    remove_self();
    return false;
}

Vec3 point_in_small_burst() { return scatter(cur.position(), {8, 8, 5}, {2048, 2048, 3276}); }

void spawn_explosion_tiny() {
    start_force_feedback(FF_SINE_SOFT_EAST);
    start_force_feedback(FF_SINE_SOFT_NORTH);
    bang();
    for (int i = 0; i < 2; ++i) spawn_burst_fireball(scatter(cur.position(), {8, 8, 4}, {2048, 2048, 4096}));
}

void spawn_explosion_small() {
    bang();
    for (int i = 0; i < 3; ++i) spawn_flame({.at = point_in_small_burst()});
}

void spawn_explosion() { explode_medium(std::nullopt); }

void spawn_explosion_large() { explode_large(std::nullopt); }

void spawn_explosion_coloured() { explode_medium(Fragments{.rarity = 4, .smallest = 2, .size_spread = 4}); }

void spawn_explosion_large_coloured() {
    explode_large(Fragments{.rarity = 3, .smallest = 3, .size_spread = 6});
}

void spawn_wreck_sparks(int fragment_rarity) {
    throw_sparks(Fragments{.rarity = fragment_rarity, .smallest = 3, .size_spread = 4});
}

void spawn_wreck_debris() {
    spawn_wreck_sparks();
    // Two or three trails. Their draws go into locals one by one, which fixes the order in which
    // random numbers are used.
    for (int trails = 2 + random_below(2); trails > 0; --trails) {
        const int heading = random_heading();
        const s32 x = cur.x + random_below(40) - 20;
        const s32 y = cur.y + random_below(40) - 20;
        // The target lies between -160 and 159 on each axis, wherever the actor is.
        const s32 target_x = random_below(320) - 160;
        const s32 target_y = random_below(320) - 160;
        spawn_chain({.at = {x, y, cur.z - 1},
                     .heading = heading,
                     .mode = CHAIN_WANDERING,
                     .target = {target_x, target_y},
                     .body = HARMLESS_CHAIN});
    }
}
