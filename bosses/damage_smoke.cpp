// The smoke that a badly damaged boss trails.
#include "bosses/damage_smoke.h"

#include "bosses/boss.h"
#include "stage/motion.h"

namespace {

// Clears the fields through the same Effect view of the template that the next spawn starts from.
// The position is not touched here.
void forget_wound_smoke() {
    Effect puff{spawn};
    puff.kind = puff.heading = puff.speed = puff.glow = 0;
    puff.extra_life = 0;
}

}  // namespace

void spawn_wound_puff(EffectKind kind, Vec3 at, int speed, int extra_life) {
    spawn_smoke({.kind = kind,
                 .at = at,
                 .heading = HEADING_DOWN,
                 .speed = speed,
                 .glow = GLOW_DARK_SMOKE,
                 .extra_life = extra_life});
}

void spawn_wound_smoke(Vec3 wound, int reach) {
    spawn_wound_puff(EFFECT_SMOKE, jittered(wound, reach), 11, 4);
}

void spawn_wound_glow(Vec3 wound, int reach) {
    spawn_wound_puff(EFFECT_GLOW_PUFF, jittered(wound, reach), 8, 0);
}

// Two passes, not one: wounds A and B give smoke A, smoke B, glow A, glow B. Merging the loops
// would change which random draws go to which puff. An empty list spawns nothing but still clears
// the template's fields.
void smoke_from(std::initializer_list<Vec3> wounds) {
    for (const Vec3 wound : wounds) spawn_wound_smoke(wound);
    for (const Vec3 wound : wounds) spawn_wound_glow(wound);
    forget_wound_smoke();
}
