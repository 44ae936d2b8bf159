// The head-up display.
#pragma once

#include "stage/player/ship.h"

// With the last bonus, for as long as it shows.
void draw_score_and_time();
// Armour, ammunition, and "GAME OVER" for a wreck.
void draw_ship_status(PlayerShip ship);
