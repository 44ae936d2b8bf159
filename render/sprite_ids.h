// The names of the sprites. Where a name stands for several frames, they follow it.
#pragma once

#include "platform/types.h"

using SpriteId = u16;

// These show no picture; they only give a request its size.
constexpr SpriteId SPRITE_PLAIN = 0;
constexpr SpriteId SPRITE_PIXEL = 0xFFFD;
constexpr SpriteId SPRITE_SHEET5 = 0xFFFE;
constexpr SpriteId SPRITE_SCREEN = 0xFFFF;
constexpr SpriteId SPRITE_UNTEXTURED = 8;
constexpr SpriteId SPRITE_BAR = 512;
constexpr SpriteId SPRITE_COVER = 513;
constexpr SpriteId SPRITE_THIN_BAR = 514;

// The font, from the space on.
constexpr SpriteId SPRITE_GLYPH = 256;          // 96
constexpr SpriteId SPRITE_GLYPH_SHADOW = 1256;  // 96

// The small pictures below are cells of these two grids.
constexpr SpriteId SPRITE_SQUARE_CELLS = 8;  // 16
constexpr SpriteId SPRITE_FLAT_CELLS = 24;   // 32

// Shots. Bolts and links point left; missiles and the links named UPRIGHT point up.
constexpr SpriteId SPRITE_BOLT = 9;
constexpr SpriteId SPRITE_LIGHTNING = 10;
constexpr SpriteId SPRITE_ROUND_BULLET = 11;
constexpr SpriteId SPRITE_TRACER = 12;
constexpr SpriteId SPRITE_ROUND_BULLET_GLOW = 13;
constexpr SpriteId SPRITE_TRACER_ALT = 15;
constexpr SpriteId SPRITE_BOLT_CORE = 20;
constexpr SpriteId SPRITE_BOLT_HALO = 21;
constexpr SpriteId SPRITE_FLAME_LINK = 22;
constexpr SpriteId SPRITE_BEAM_LINK = 23;
constexpr SpriteId SPRITE_HOMING_MISSILE = 26;
constexpr SpriteId SPRITE_STREAM_BULLET = 31;
constexpr SpriteId SPRITE_HOMING_SHOT = 38;
constexpr SpriteId SPRITE_GUIDED_MISSILE = 39;
constexpr SpriteId SPRITE_UPRIGHT_LINK = 45;
constexpr SpriteId SPRITE_UPRIGHT_LINK_ALT = 46;
constexpr SpriteId SPRITE_SIDE_MISSILE = 47;
constexpr SpriteId SPRITE_SIGHT_LINE = 48;
constexpr SpriteId SPRITE_GUIDED_MISSILE_ALT = 49;
constexpr SpriteId SPRITE_SIDE_MISSILE_ALT = 50;

// Fire, smoke and light.
constexpr SpriteId SPRITE_PUFF = 14;
constexpr SpriteId SPRITE_ORB_ORANGE = 16;
constexpr SpriteId SPRITE_ORB_RED = 17;
constexpr SpriteId SPRITE_ORB_GREEN = 18;
constexpr SpriteId SPRITE_ORB_PALE = 19;
constexpr SpriteId SPRITE_SMALL_STAR = 42;   // 3
constexpr SpriteId SPRITE_SPECK = 51;        // 3
constexpr SpriteId SPRITE_EXPLOSION = 72;    // 16
constexpr SpriteId SPRITE_FIRE = 80;         // the explosion's last 8
constexpr SpriteId SPRITE_BRIGHT_STAR = 88;  // 3
constexpr SpriteId SPRITE_ROUND_GLOW = 94;
constexpr SpriteId SPRITE_LONG_GLOW = 95;
constexpr SpriteId SPRITE_DARK_SMOKE = 4000;       // 8
constexpr SpriteId SPRITE_LIGHT_SMOKE = 4010;      // 8
constexpr SpriteId SPRITE_SMALL_EXPLOSION = 4072;  // 16

// Marks.
constexpr SpriteId SPRITE_TIMES_8 = 35;
constexpr SpriteId SPRITE_TIMES_4 = 36;
constexpr SpriteId SPRITE_TIMES_2 = 37;
constexpr SpriteId SPRITE_BLAST_BONUS_ALT = 54;
constexpr SpriteId SPRITE_BLAST_BONUS = 55;
constexpr SpriteId SPRITE_WARNING_MARK = 96;
constexpr SpriteId SPRITE_LOCK_SIGHT = 97;
constexpr SpriteId SPRITE_CAPTION_BAND = 351;

// The player.
constexpr SpriteId SPRITE_SHIP = 2000;         // 8 steps of a roll, or 5 banks of the third ship
constexpr SpriteId SPRITE_SHIP_FIRING = 2008;  // 8
constexpr SpriteId SPRITE_SHIELD_FLASH = 2016;

// Enemy craft, pointing down.
constexpr SpriteId SPRITE_CROSSING_DIVER = 32;  // 2
constexpr SpriteId SPRITE_DOGFIGHTER = 34;
constexpr SpriteId SPRITE_DART = 56;          // 2
constexpr SpriteId SPRITE_CHARGER = 58;       // 5
constexpr SpriteId SPRITE_DROP_GUNSHIP = 63;  // 3
constexpr SpriteId SPRITE_SQUADRON_FIGHTER = 91;
constexpr SpriteId SPRITE_SPIRAL_GUNSHIP = 3200;
constexpr SpriteId SPRITE_INTERCEPTOR = 3201;      // still, dashing
constexpr SpriteId SPRITE_MISSILE_CHARGER = 3206;  // 3
constexpr SpriteId SPRITE_JET_DART = 3213;         // 3
constexpr SpriteId SPRITE_MISSILE_POD = 3236;
constexpr SpriteId SPRITE_DROP_ATTACKER = 3240;     // 5
constexpr SpriteId SPRITE_BURST_GUNSHIP = 3300;     // idle, firing, folding, diving
constexpr SpriteId SPRITE_STRAFING_GUNSHIP = 3306;  // 2
constexpr SpriteId SPRITE_KAMIKAZE = 3308;          // cruising, ramming

// From here on each scene gives the ids its own meaning.
constexpr SpriteId SPRITE_SCENE_PICTURE = 192;

constexpr SpriteId SPRITE_ORBIT_SKY = 192;
constexpr SpriteId SPRITE_ORBIT_PLANET = 193;
constexpr SpriteId SPRITE_ORBIT_STATION = 194;       // long, short
constexpr SpriteId SPRITE_ORBIT_LARGE_DEBRIS = 196;  // 3
constexpr SpriteId SPRITE_ORBIT_SMALL_DEBRIS = 199;  // 4
constexpr SpriteId SPRITE_ORBIT_TUMBLER = 220;       // 12
constexpr SpriteId SPRITE_ORBIT_BOSS_ARMOUR = 212;
constexpr SpriteId SPRITE_ORBIT_BOSS = 213;  // upright, then 3 steps of tipping over
constexpr SpriteId SPRITE_GLOBE = 210;       // 2; also over the moon

constexpr SpriteId SPRITE_OCEAN_SEA = 192;
constexpr SpriteId SPRITE_OCEAN_HIGH_VIEW = 193;  // upper half, lower half
constexpr SpriteId SPRITE_FLAGSHIP_FAR = 212;
constexpr SpriteId SPRITE_FLAGSHIP_FAR_BAY = 213;  // shut, opening, open
constexpr SpriteId SPRITE_FLAGSHIP_NEAR = 216;
constexpr SpriteId SPRITE_FLAGSHIP_NEAR_BAY = 217;  // shut, opening, open
constexpr SpriteId SPRITE_FLAGSHIP_BURNT_LEFT = 220;
constexpr SpriteId SPRITE_FLAGSHIP_BURNT_RIGHT = 221;
constexpr SpriteId SPRITE_CLOUD = 224;  // 13
constexpr SpriteId SPRITE_WARSHIP = 240;
constexpr SpriteId SPRITE_WARSHIP_HAZY = 241;
constexpr SpriteId SPRITE_ROCKET = 242;
constexpr SpriteId SPRITE_ROCKET_BURNING = 243;

constexpr SpriteId SPRITE_TOWER_BACKDROP = 196;
constexpr SpriteId SPRITE_TOWER_BOOM = 208;  // 2
constexpr SpriteId SPRITE_TOWER_BOSS_TOP = 236;
constexpr SpriteId SPRITE_TOWER_BOSS_BOTTOM = 237;

constexpr SpriteId SPRITE_FORTRESS_SEA = 192;  // 3
constexpr SpriteId SPRITE_SUNSET = 195;
constexpr SpriteId SPRITE_BOSS_PLATING = 214;
constexpr SpriteId SPRITE_FORTRESS_PANEL = 215;
constexpr SpriteId SPRITE_BOSS_TRIM = 216;
constexpr SpriteId SPRITE_LAUNCHER = 217;
constexpr SpriteId SPRITE_VALLEY_FLOOR = 218;  // 3
constexpr SpriteId SPRITE_ROCK_GRAIN = 221;
constexpr SpriteId SPRITE_LAUNCHER_FIRING = 222;
constexpr SpriteId SPRITE_MIDBOSS = 224;
constexpr SpriteId SPRITE_MIDBOSS_LAUNCHING = 225;
constexpr SpriteId SPRITE_MIDBOSS_ARM = 226;  // 2

constexpr SpriteId SPRITE_MOON_BASE_VIEW = 195;
constexpr SpriteId SPRITE_TUNNEL_FLOOR = 196;
constexpr SpriteId SPRITE_TUNNEL_STREAKS = 197;
constexpr SpriteId SPRITE_FINAL_SECOND_FORM = 212;
constexpr SpriteId SPRITE_FINAL_THIRD_FORM = 213;
constexpr SpriteId SPRITE_MOON_SOIL = 214;  // 2 by 2
constexpr SpriteId SPRITE_LARGE_BLADE = 218;
constexpr SpriteId SPRITE_MIDDLE_BLADE = 219;
constexpr SpriteId SPRITE_FINAL_LAST_FORM_LARGE = 220;
constexpr SpriteId SPRITE_SMALL_BLADE = 221;
constexpr SpriteId SPRITE_FINAL_LAST_FORM = 222;
constexpr SpriteId SPRITE_FINAL_CORE = 223;
constexpr SpriteId SPRITE_REPAIR_AURA = 224;  // front, back
