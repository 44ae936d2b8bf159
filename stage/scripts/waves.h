// What the stages' scripts have in common: their commands' numbers, and the waves that those send in.
//
// The reader presets the spawn template for an ordinary enemy. A wave writes only what differs.
#pragma once

#include "stage/enemies/enemies.h"

// The numbers that mean the same in every stage that knows them. Each interpreter names its own besides.
enum ScriptCommand : u8 {
    SCRIPT_NONE = 0,
    SCRIPT_DART = 1,
    SCRIPT_GUNSHIP_RIGHT = 2,
    SCRIPT_GUNSHIP_LEFT = 3,
    SCRIPT_GUNSHIP_FAR_RIGHT = 4,
    SCRIPT_GUNSHIP_FAR_LEFT = 5,
    SCRIPT_CHARGER = 6,
    SCRIPT_SQUAD_RIGHT = 7,
    SCRIPT_SQUAD_LEFT = 8,
    SCRIPT_SQUAD_PAIR = 9,
    SCRIPT_BOSS_WARNING = 19,
    SCRIPT_AREA_CLEARED = 20,
    SCRIPT_BOSS = 21,
    SCRIPT_CLIMBING_PAIR = 22,
    SCRIPT_DIVER_RIGHTWARD = 23,
    SCRIPT_DIVER_LEFTWARD = 24,
    SCRIPT_BURST_GUNSHIP = 31,
    SCRIPT_KAMIKAZE = 32,
    SCRIPT_END = 255,
};

// "AREA CLEARED" and the end, which all stages know.
void exec_closing_command(u8 command);
// The gunships and squadrons of the stages that are flown through, and the closing commands.
void exec_patrol_command(u8 command);

struct Strength {
    int power, hp;
};

// Fills in the template, in the player's plane, without spawning it.
void prepare_enemy(ActorType type, Vec2 at, Strength strength);

void send_dart();
void send_drop_gunship(s32 x, int drop, Side exit_side);
void send_diver_rightward(Strength strength);
void send_diver_leftward(Strength strength);
void send_diver_pair(Strength strength);
void send_charger();
// A Dasher from far above.
void send_dasher(ActorType type, Strength strength);
void send_kamikaze();
void send_burst_gunship();
void send_interceptor_ring(int count);

void send_squadron(ActorType member, int count, Vec2 at, Strength strength = {80, 100});
void send_climbing_pair();
