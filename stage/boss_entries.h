// How the stages send their bosses in. The bosses define these; a script command calls one after
// the reader has preset the spawn template, and keeps the caption, the music and the sheets itself.
#pragma once

#include "core/actors/actors.h"

void spawn_stage0_boss();
void spawn_stage1_boss();
void spawn_stage2_boss();
void spawn_stage6_boss();
void spawn_stage6_midboss();
void spawn_final_boss();

// One warship of the fleet that sails the ocean of stage 1.
void spawn_fleet_warship(Vec3 world_position);

// The laser of a scenery turret, from a point of the play field toward the player.
void fire_turret_laser(Vec3 from);
