// What the tower's boss fires.
#pragma once

void launch_missile_pods();
// Bombs from the depth; at the player's own depth, fans of bolts.
void fire_tower_guns();
// The marker that hunts the player while the boss is out of sight.
void call_strike();
