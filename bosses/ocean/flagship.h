// The flagship, boss of the ocean: a wide flying fortress that fights on as a burning wreck.
#pragma once

#include "bosses/boss.h"
#include "bosses/hit_zone.h"
#include "render/camera.h"
#include "stage/motion.h"

// It flies on its Steering words.
struct Flagship : ZoneOwner {
    enum State : u8 {
        ENTERING,
        HOVERING,
        CLOSING_IN,
        LASERS,
        MISSILES,
        CANNONS,

        CATCHING_FIRE = 10,

        WRECK_HOVERING,
        WRECK_MISSILES,
        WRECK_CANNONS,
        WRECK_FIRE_SPRAY,
        WRECK_FLAME_CURTAIN,
        WRECK_FLARE_BOMBS,
    };

    u8& state = self.b0;
    u8& drones_out = self.b6;
    u8& drones_to_lose = self.b7;  // at 0 it catches fire, however little it is hurt
    s32& clock = self.d0;
    s32& time_since_drones = self.d1;

    // Dying.
    s32& recede_speed = self.d5;  // fifths of a unit
    s32& sink_speed = self.d6;    // quarter units

    void begin(State next) { state = next, clock = 0; }
    bool has_a_cannon() const { return has(ZONE_RIGHT_CANNON) || has(ZONE_LEFT_CANNON); }
};

// Where the flagship goes for a state. It picks a point at random, x first.
struct Station {
    int sway = 0;  // to either side of the middle; with none it keeps the x that it was making for
    int y;
    int y_range;  // negative: upward
    s32 z;
};
void begin(Flagship ship, Flagship::State state, const Station& station);
void steer_flagship(Flagship ship);

// One update of each form.
void fight_whole(Flagship ship);
void catch_fire(Flagship ship);
void fight_as_wreck(Flagship ship);

// The weapons of both forms, each for one update of its attack.
constexpr int BAY_ATTACK_TIME = 60;
constexpr int CANNON_ATTACK_TIME = 40;
inline Vec3 bay_muzzle(Flank flank) { return muzzle(10 * flank, 100); }
constexpr int bay_heading(Flank flank) { return HEADING_DOWN - 8 * flank; }
void run_missile_salvos(Flagship ship);
void run_cannons(Flagship ship, Vec2 right_cannon, int right_pan);

void spawn_flagship_drone(Vec3 at);
