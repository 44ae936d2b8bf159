// The game's heartbeat.
#pragma once

#include "platform/types.h"

inline u32 pace_anchor_ms = 0;  // when the current draw cycle began

// Runs one tick and sleeps out the rest of its time. While paused it only waits for an event, and says false.
bool run_tick();
