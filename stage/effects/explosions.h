// Whole explosions at the current actor. They leave their last spawn in the template.
#pragma once

#include "core/data/maths.h"

void spawn_explosion_tiny();
void spawn_explosion_small();
void spawn_explosion();
void spawn_explosion_large();
// The same with spinning fragments among the sparks.
void spawn_explosion_coloured();
void spawn_explosion_large_coloured();
// Silent: sparks, one in so many of them a fragment.
void spawn_wreck_sparks(int fragment_rarity = 4);
// The same, and flames that crawl away.
void spawn_wreck_debris();

// Takes the current actor's hits. False: they were its end, and it has blown up and is gone.
bool survives_or_explodes(s32 points, void (*explode)() = spawn_explosion);

// Three draws: a point within a few units of the current actor.
Vec3 point_in_small_burst();
