// The display: its mode, its surfaces, presenting, and recovery when the surfaces are lost.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/data/save_data.h"
#include "platform/surface.h"

constexpr int SCREEN_WIDTH = 320;  // game coordinates, in every display mode
constexpr int SCREEN_HEIGHT = 240;
constexpr int SCREEN_CENTRE_X = 160;
constexpr int SCREEN_CENTRE_Y = 120;
constexpr int SHEET_COUNT = 10;

// What frames are drawn on; null while the display is down.
inline platform::Surface* render_surface = nullptr;
inline std::array<std::optional<platform::Surface>, SHEET_COUNT> sheet_surfaces;
inline platform::PixelFormat pixel_format = platform::PixelFormat::RGB565;
inline s32 screen_scale = 1;
inline s32 max_texture_size = 256;
inline bool gouraud_failed = false;
inline bool display_setup_failed = false;  // the shut-down has a message to show

inline bool sheets_exist() { return sheet_surfaces[5].has_value(); }
// Without the sheets, requests are made for a picture of 640x480.
inline int request_scale() { return sheets_exist() ? 1 : 2; }
// Whether requests will reach the 3D device.
inline bool draws_in_3d() { return uses_3d_renderer() && sheets_exist(); }

bool init_display();
void release_display();
void present_frame();
void clear_screen();
void fill_rect_black(platform::Surface& surface, platform::Rect area);

// The machine has taken the surfaces' contents away.
void lose_surfaces();
// Restores every surface and refills the sheets. Returns whether that worked.
bool restore_surfaces();
// To be asked before touching a surface's pixels: recovers if it was lost. False: leave it alone.
bool make_ready(platform::Surface& surface);

// Both end the game and return false. `cause` goes to stderr.
bool fail_display_setup(std::string_view cause);
bool abort_display(std::string_view cause);

// Puts the current scene's sheets back. Defined above this layer, where the scenes are known.
void reload_scene_bitmaps();
