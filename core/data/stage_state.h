// What the director, the backgrounds, the player and the bosses share during one stage.
#pragma once

#include <array>

#include "core/data/maths.h"

enum StageNumber : u8 {
    STAGE_ORBIT = 0,
    STAGE_OCEAN = 1,
    STAGE_TOWER = 2,
    STAGE_TRIAL = 4,
    STAGE_BOSS_BATTLE = 5,
    STAGE_FORTRESS = 6,
    STAGE_MOON_BASE = 8,
    // Markers in the stage order.
    STAGE_ORDER_TO_TITLE = 0x80,
    STAGE_ORDER_ENDING = 0xFF,
};
inline StageNumber stage_number = STAGE_ORBIT;

// Registers whose meaning each stage chooses. A stage load zeroes all but the first.
inline std::array<s32, 17> stage_vars{};
inline constexpr s32& debug_invulnerable = stage_vars[0];
inline constexpr s32& stage_progress = stage_vars[1];
inline constexpr s32& ring_angle = stage_vars[3];
inline constexpr s32& ring_drift = stage_vars[4];
inline constexpr s32& boss_phase = stage_vars[5];
inline constexpr s32& late_sheet_loaded = stage_vars[6];  // moon base
inline constexpr s32& terrain_column = stage_vars[9];     // which strip of the ground's maps is flown
inline constexpr s32& in_tunnel = stage_vars[10];         // moon base: STAGE_FLAG_SET or 0
inline constexpr s32& boss_sheet_flag = stage_vars[16];

constexpr s32 STAGE_FLAG_SET = 255;

// The values of boss_phase over the ocean.
enum OceanBossPhase : s32 { BOSS_PHASE_NONE = 0, BOSS_PHASE_SECOND_FORM = 128, BOSS_PHASE_WARNED = 255 };

inline s32 stage_time_left = 0;  // in updates
inline s32 scroll_speed = 0;     // of the background, per update
inline u16 director_slot = 0;

inline u16 player_slot = 0;
inline u16 player_serial = 0;
// Where the ship was when this update began.
inline s32 player_x = 0, player_y = 0, player_z = 0;
inline Vec3 player_position() { return {player_x, player_y, player_z}; }

inline s32 armour_refill = 0;  // granted by the final boss, taken by the ship
inline bool lock_on_active = false;
inline s32 lock_on_serial = 0;

inline s32 bonus_value = 0;
inline u16 bonus_display_ticks = 0;  // updates left to show it

// Blocks of 1024 bytes, each a flight path of two bytes a step.
using EnemyPathTable = Bytes;
inline EnemyPathTable enemy_path_table;

// The moon's ground, row by row. The last 40 rows repeat the first, so the camera can jump back unseen.
using MoonMap = std::array<std::array<u16, 120>, 160>;
inline MoonMap moon_height_map{};
inline MoonMap moon_colour_map{};
