// What the update of every enemy craft is made of.
#pragma once

#include "core/actors/actors.h"
#include "render/camera.h"
#include "render/palette.h"
#include "render/queue.h"
#include "stage/effects/explosions.h"
#include "stage/motion.h"

constexpr int EARLY_KILL_BONUS = 250;

struct Hull {
    int points;
    DrawKind kind = DRAW_ROTATED;  // until a hit makes it flash
    void (*explode)() = spawn_explosion_large;
    int bonus = 0;  // paid if it dies in this update
};

// Begins a craft's update. False: it has blown up, and the update is over.
bool craft_survives(const Hull& hull);

struct CraftLook {
    int sprite;
    int angle = 0;
    s32 depth_offset = 0;
    int tint = 0;
    int tint_colour = 0;
};

// Ends it.
void draw_craft(const CraftLook& look);
// For one that comes from afar: the farther, the more it takes the colour of the haze.
constexpr int COLOUR_HAZE = palette_colour(2, 2, 3);
void draw_craft_in_haze(CraftLook look, int haze_colour = COLOUR_HAZE);

// Counts one update of a state that lasts `updates`. True when it has just given way to the next state.
bool count_out_state(u8& state, u8& clock, int updates);

// The jet's flame of a craft flying along `heading`, 20 units behind `from`.
void spawn_exhaust(Vec3 from, int heading);

// Whether the craft is `limit` or more from the centre.
bool beyond_x(int limit);
bool beyond_y(int limit);
