// The head-up display.
#pragma once

#include "core/actors/actors.h"

// With the last bonus, for as long as it shows.
void draw_score_and_time();
// Armour, ammunition, and "GAME OVER" for a wreck.
void draw_ship_status(Actor ship);
