// One update of each kind of effect.
#pragma once

#include "stage/effects/effects.h"

void update_fireball(Effect effect);
void update_flame_drift(Effect effect);
void update_flame_burst(Effect effect);
void update_blast(Effect effect);
void update_enemy_blast(Effect effect);
void update_burning_debris(Effect effect);

void update_smoke(Effect effect);
void update_falling_smoke(Effect effect);
void update_thrown_smoke(Effect effect);
void update_flare(Effect effect);
void update_glow_puff(Effect effect);

void update_shockwave(Shockwave ring);

// Removes the effect when its frame has reached `end`, and says so.
inline bool burnt_out(Effect effect, int end) {
    if (effect.frame >= end) remove_self();
    return !cur_alive;
}
