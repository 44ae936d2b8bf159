// The embers, smoke and sparks that come off the final boss.
#include "bosses/final/wounds.h"

#include "bosses/damage_smoke.h"
#include "stage/effects/explosions.h"
#include "stage/motion.h"
#include "stage/projectiles/chains.h"

namespace {

// Two draws, x then y.
Vec2 point_around(Vec2 centre, Vec2 reach) {
    // A reach of 30 gives -30 to 29. The reach must be above 0 for there to be a range to draw
    // from.
    centre.x += random_below(2 * reach.x) - reach.x;
    centre.y += random_below(2 * reach.y) - reach.y;
    return centre;
}

void spawn_plume(Vec3 wound, int extra_life) {
    spawn_wound_puff(EFFECT_SMOKE, jittered(wound, 3), 9, extra_life);
}

void spawn_plume_glow(Vec3 wound) { spawn_wound_puff(EFFECT_GLOW_PUFF, jittered(wound, 2), 7, 0); }

}  // namespace

void shed_ember(EmberKind kind, s32 z) {
    const auto point_on_boss = [] { return point_around({cur.x, cur.y}, {30, 30}); };
    // The draws are made in a fixed order: heading, start, target. A change of order would give
    // other embers for the same random numbers.
    const int heading = random_heading();
    const Vec2 start = point_on_boss();
    // A clinging ember ends on the boss itself. The others make for a point around the middle of
    // the field, wherever the boss is.
    const Vec2 target = kind == EMBER_CLINGING ? point_on_boss() : point_around({0, 0}, {200, 160});
    if (kind != EMBER_PLAIN) ChainLink{spawn}.haloed = true;
    spawn_chain({.at = {start.x, start.y, z},
                 .heading = heading,
                 .mode = CHAIN_WANDERING,
                 .target = target,
                 .body = HARMLESS_CHAIN});
}

void shed_ember_below(int hp, int rarity, EmberKind kind) {
    // The chance is rolled only once the boss is hurt enough, so a healthier boss uses up no
    // random number here.
    if (cur.hp < hp && one_in(rarity)) shed_ember(kind);
}

void smoke_if_hurt() {
    if (cur.hp >= 8000) return;
    spawn_plume(muzzle(-1, -1), 3);
    spawn_plume_glow(muzzle());
    // Below 8000 there is one plume near the centre. Below 6000 two more rise from the sides, with
    // an occasional small explosion.
    if (cur.hp < 6000) {
        if (one_in(20)) spawn_explosion_small();
        for (const Flank flank : {RIGHT, LEFT}) spawn_plume(muzzle(20 * flank), 4);
        for (const Flank flank : {RIGHT, LEFT}) spawn_plume_glow(muzzle(20 * flank));
    }
    // Or the muzzle flashes that follow would be puffs.
    Effect{spawn}.kind = EFFECT_FIREBALL;
}

void prepare_plain_spark(Vec3 at, SparkColour colour) {
    Spark spark = prepare_spark(at);
    spark.kind = SPARK_PIXEL;
    spark.colour = colour;
}

void spray_sparks(int count, SparkFan fan) {
    // The pending spark is set up once, and the loop rolls only its flight and shape anew. Place,
    // kind and colour are the same for the whole spray, and so is the class rolled next.
    prepare_plain_spark(cur.position(), SPARK_WHITE);
    roll_spark_class();
    for (int i = 0; i < count; ++i) {
        roll_spark_flight(fan);
        roll_fragment_shape(3, 4);  // none is a fragment, but recorded games count on the draws
        spawn_actor();
    }
}
