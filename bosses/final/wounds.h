// The embers, smoke and sparks that come off the final boss.
#pragma once

#include "bosses/boss.h"
#include "stage/effects/sparks.h"

// A harmless flame that starts somewhere on the boss and wanders off. Five draws.
enum EmberKind {
    EMBER_PLAIN,
    EMBER_HALOED,
    EMBER_CLINGING,  // haloed, and makes for the boss itself
};
void shed_ember(EmberKind kind = EMBER_PLAIN, s32 z = cur.z - 1);
// With fewer hit points than `hp`, one in `rarity` updates.
void shed_ember_below(int hp, int rarity, EmberKind kind = EMBER_PLAIN);

// The weaker the boss, the more of it.
void smoke_if_hurt();

// Makes the template a plain spark at `at`, without spawning it.
void prepare_plain_spark(Vec3 at, SparkColour colour);
// White ones, from the boss's centre.
void spray_sparks(int count, SparkFan fan);
