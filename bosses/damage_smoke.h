// The smoke that a badly damaged boss trails.
#pragma once

#include <initializer_list>

#include "stage/effects/effects.h"

// Dark smoke or a glow, blown down the screen.
void spawn_wound_puff(EffectKind kind, Vec3 at, int speed, int extra_life);
// Two draws each: the usual puff, within `reach` of the wound.
void spawn_wound_smoke(Vec3 wound, int reach = 3);
void spawn_wound_glow(Vec3 wound, int reach = 2);
// The smoke of every wound, then the glow of every wound. Afterwards it takes the puffs' registers out of
// the template again, so that the shots that follow do not inherit them.
void smoke_from(std::initializer_list<Vec3> wounds);
