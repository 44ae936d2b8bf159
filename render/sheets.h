// The ten sprite sheets, and the copies of them that the software forms read.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "render/display.h"

// Sheets 2 to 6 and 9 belong to the scene.
constexpr int SHEET_SYSTEM = 0;
constexpr int SHEET_SHIPS_AND_FONT = 1;
constexpr int SHEET_ENEMIES = 7;
constexpr int SHEET_SMOKE = 8;

constexpr int SHEET_WIDTH = 320;
constexpr int SHEET_HEIGHT = 240;
constexpr int SHEET_COPY_STRIDE = 512;

// 240 rows of SHEET_COPY_STRIDE pixels, 0 being transparent; empty while the display is down.
using SheetCopy = std::vector<u16>;
inline std::array<SheetCopy, SHEET_COUNT + 1> sheet_memory;  // the last is the renderer's scratch

// The display layer's set-up and release call these.
void allocate_sheet_memory();
void free_sheet_memory();

// A pixel of a sheet's copy; 0 outside it.
u16 sheet_pixel(int sheet, int x, int y);

// A failure is reported and ends the game. While the display is down they do nothing.
bool load_bitmap_to_surface(int sheet, std::string_view name);  // from the graphics pack
bool load_exe_bitmap(int sheet, std::string_view name);         // from the game's own resources
void copy_surface_to_memory(int sheet);

// Replaces a sheet during play: its surface, its copy and the textures of its sprites.
void swap_sheet(int sheet, std::string_view name);
