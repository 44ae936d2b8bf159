// Where in depth the game is played.
#pragma once

#include "platform/types.h"

constexpr s32 focal_length = 128;
// The depth at which the player flies, where one unit is about one pixel.
constexpr s32 PLAYER_PLANE = focal_length + 32;
