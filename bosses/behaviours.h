// The behaviours of the bosses, their parts and their minions. Each runs one update of the current actor.
#pragma once

void update_stage6_midboss();
void update_midboss_arm();
void update_trail_missile();
void update_smoke_puff();
void update_stage0_boss();
void update_stage0_boss_armour();
void update_rocket_drone();
void update_fleet_warship();
void update_stage1_boss();
void update_stage1_boss_drone();
void update_laser_bolt();
void update_attached_hitzone();
void update_fire_particle();
void update_stage2_boss();
void update_boss_bomb();
void update_final_boss_drone();
void update_final_boss_pod();
void update_flare_bomb();
void update_boss_wreck_rings();
void update_stage6_boss();
void update_stage6_boss_pod();
void update_final_boss();
void update_pixel_diver();
void update_pixel_swinger();
void update_pixel_dart();
