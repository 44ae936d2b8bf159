// Requests that cover the whole picture: fades, flashes and the cloud haze.
#pragma once

#include <array>

#include "platform/types.h"

// Darkens the whole picture: 100 leaves it as it is, 0 is black.
void fade_black(int percent);
void fade_white(int percent);

// A white layer over everything behind `depth`.
enum OverlayType { OVERLAY_FLASH = 1, OVERLAY_FAINT_FLASH = 2, OVERLAY_CLOUD = 4 };
struct Overlay {
    OverlayType type;
    s32 depth;
    int dim;     // percent
    int offset;  // how far the cloud has scrolled
};
void draw_overlay(const Overlay& overlay);        // for the 3D device
void draw_screen_filter(const Overlay& overlay);  // in software
void draw_haze(const Overlay& overlay);           // whichever of the two suits the renderer

// The cloud's density, 40 to a row: eight copies of one 240-row strip, built at each stage load.
constexpr int BRIGHTNESS_MAP_WIDTH = 40;
inline std::array<u16, BRIGHTNESS_MAP_WIDTH * 240 * 8> brightness_map{};
