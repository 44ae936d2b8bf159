// The player's own settings, put aside while the title or the attract demo runs with others.
#pragma once

#include <optional>

#include "core/data/run_state.h"

inline s32 attract_demo_number = 1;  // 0..2

inline s32 demo_saved_order_index = 0;
inline s32 demo_saved_ship = 0;
inline s32 demo_saved_graphics_level = 0;
inline ScoreSlot demo_saved_score_slot = SCORE_SLOT_NORMAL;
inline s32 demo_saved_option_e = 0;
inline float demo_saved_difficulty_rate = 0;
inline s32 demo_saved_translucency = 0;

// Holds the player's translucency_off for as long as the title overrides it.
inline std::optional<s32> title_saved_translucency;

void save_settings_for_demo();
void restore_settings_after_demo();
