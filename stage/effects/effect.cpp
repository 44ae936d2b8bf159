// ACTOR_EFFECT: hands each update to the effect's kind.
#include "stage/behaviours.h"
#include "stage/effects/effect_kinds.h"

// Runs one update of an effect by passing the current actor to the function for its kind. A hit
// removes the effect before its kind is looked at, and a number without a case, such as 11,
// changes nothing.
void update_effect() {
    if (cur.has(ACTOR_FLAG_HIT)) return remove_self();
    const Effect effect{cur};
    switch (effect.kind) {
        case EFFECT_FIREBALL: return update_fireball(effect);
        case EFFECT_FLAME_DRIFT: return update_flame_drift(effect);
        case EFFECT_SMOKE: return update_smoke(effect);
        case EFFECT_FALLING_SMOKE: return update_falling_smoke(effect);
        case EFFECT_THROWN_SMOKE: return update_thrown_smoke(effect);
        case EFFECT_BLAST: return update_blast(effect);
        case EFFECT_FLAME_BURST: return update_flame_burst(effect);
        case EFFECT_BURNING_DEBRIS:
        case EFFECT_BURNING_DEBRIS_SHORT: return update_burning_debris(effect);
        case EFFECT_FLARE: return update_flare(effect);
        case EFFECT_ENEMY_BLAST: return update_enemy_blast(effect);
        case EFFECT_GLOW_PUFF: return update_glow_puff(effect);
        // The ring has its own register layout, Shockwave, so it is built from the actor itself.
        case EFFECT_SHOCKWAVE_RING: return update_shockwave({cur});
    }
}
