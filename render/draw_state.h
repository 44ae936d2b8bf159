// Where, and how large, the next sprite or text goes. The projections write it.
#pragma once

#include "platform/types.h"

inline s32 draw_x = 0;
inline s32 draw_y = 0;
inline s32 draw_depth = 0;  // larger is farther, and drawn earlier
inline u16 draw_scale_x = 100;
inline u16 draw_scale_y = 100;
inline u16 draw_fog = 0;  // percent; 0 at the player's depth
