// What lasts for a whole game: scores, difficulty, the place in the stage order, the ship.
#pragma once

#include <array>

#include "platform/types.h"

enum PlayMode : s32 { PLAY_LIVE, PLAY_RECORD, PLAY_REPLAY, PLAY_ATTRACT_DEMO };
inline PlayMode play_mode = PLAY_LIVE;

enum ScoreSlot : s32 {
    SCORE_SLOT_NORMAL = 0,
    SCORE_SLOT_TRIAL = 1,
    SCORE_SLOT_BOSS_BATTLE = 2,
    SCORE_SLOT_DEMO = 7,
};
inline ScoreSlot score_slot = SCORE_SLOT_NORMAL;
inline std::array<s32, 8> scores{};
inline std::array<u32, 8> high_scores{};

void add_score(s32 points);
void update_high_score();

constexpr std::array<u8, 7> game_level_rates = {5, 25, 50, 85, 100, 125, 150};
inline float difficulty_rate = 0;  // percent; scales every chance of an attack

// The chosen game level's rate, plus a little at random.
void roll_difficulty_rate();
// One draw; true `chance` times in 32768 at a rate of 100.
bool difficulty_roll(int chance);

inline s32 stage_order_index = 0;

enum Ship : s32 { SHIP_AZID, SHIP_IZOD, SHIP_YF23J };
enum ShipWeapon : u8 { WEAPON_VULCAN, WEAPON_HOMING_SHOT, WEAPON_STREAM };
inline ShipWeapon ship_weapon = WEAPON_VULCAN;
inline bool ship_no_missiles = false;
inline bool ship_no_lockon = false;
inline s32 carried_armour = 0;  // what the ship starts the next stage with
inline s32 result_armour = 0;   // what it ended the last one with
inline bool invulnerability_used = false;

// Of the ship in save_data.
int full_armour();
// Gives the ship in save_data its weapons and full armour.
void equip_ship();
