// The island's polygons. Each call draws one layer; the depth sort puts them together.
#pragma once

#include "platform/types.h"

// The landscape repeats after this many units; a lap is one such length flown.
constexpr s32 LAP_LENGTH = 24000;
// Where the strips of sea and ground begin, far ahead.
constexpr s32 STRIP_START_Y = 39200;
constexpr s32 SEA_LEVEL = 160;

void draw_sea_strip();
void draw_valley_floor();
// `grey` is 0..31.
void draw_shadow_strip(bool over_valley, int grey);
void draw_sunset();
void draw_terrain(bool over_valley, int lap);
void draw_buildings(int lap);
