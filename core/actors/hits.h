// Taking a hit: damage, death and score.
#pragma once

#include "core/actors/actors.h"

// The b0 of an ACTOR_PLAYER_SHOT.
enum PlayerShotKind : u8 {
    SHOT_VULCAN = 0,
    SHOT_BEAM = 1,
    SHOT_SIDE_MISSILE = 2,
    SHOT_SHELL = 3,
    SHOT_HOMING = 4,
    SHOT_STREAM = 16,
};

// The b1 of an ACTOR_KILL_BONUS_POPUP.
enum KillBonus : u8 { BONUS_BLAST, BONUS_BLAST_ALT, BONUS_TIMES_8, BONUS_TIMES_4, BONUS_TIMES_2 };

constexpr u16 HP_DEAD = 0xFFFF;

// What the current actor's last attacker deals to it, after its armour mask.
int damage_from_attacker();
// Returns whether that killed the current actor, which is then dying.
bool lose_hit_points(int damage);

// Consumes the current actor's hit mark, if any. A kill by the player scores `points`, or a multiple of them.
// Sets cur_hit_flash and damage_tint.
void apply_hits_and_score(s32 points);

// The same unless the actor is dying already; returns whether it still lives.
inline bool survives_hits(s32 points) {
    if (!cur.dying()) apply_hits_and_score(points);
    return !cur.dying();
}

// Adds to the score and shows the amount on the HUD.
void pay_bonus(s32 amount, int updates_shown = 23);
