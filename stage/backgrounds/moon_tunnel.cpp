// The last stage's tunnel: its mouth, the flight through it, and the view at its far end.
#include "render/display.h"
#include "render/palette.h"
#include "render/sheets.h"
#include "stage/backgrounds/backgrounds.h"
#include "stage/backgrounds/moon.h"

namespace {

constexpr s32& whiteness = stage_vars[4];

// Toward the mouth.
constexpr s32& base_splay = stage_vars[11];
constexpr s32& base_slide = stage_vars[13];
constexpr s32& base_zoom = stage_vars[14];

// Inside, each layer is three bands that follow one another down the screen.
using Bands = std::array<s32*, 3>;
constexpr Bands FLOOR = {&stage_vars[13], &stage_vars[12], &stage_vars[11]};
constexpr Bands STREAKS = {&stage_vars[16], &stage_vars[15], &stage_vars[14]};

// On the way out.
constexpr s32& streak_fade = stage_vars[4];
constexpr s32& floor_fade = stage_vars[5];

constexpr int SHEET_BASE = 3;
constexpr s32 BAND_HEIGHT = 120;
constexpr s32 FLOOR_DEPTH = 20010, STREAK_DEPTH = 8, WHITE_DEPTH = -48;

void draw_bands(const Bands& bands, SpriteId sprite, s32 depth, DrawKind kind, int transparency, int flags) {
    for (const s32* y : bands) {
        draw_sprite({.flags = flags,
                     .sprite = sprite,
                     .kind = kind,
                     .at = {SCREEN_CENTRE_X, *y},
                     .depth = depth,
                     .scale = 100,
                     .transparency = transparency});
    }
}

// The bands that fade on the way out carry the director's mark.
void draw_floor(DrawKind kind, int transparency = 0, int flags = 0) {
    draw_bands(FLOOR, SPRITE_TUNNEL_FLOOR, FLOOR_DEPTH, kind, transparency, flags);
}

void draw_streaks(DrawKind kind, int transparency = 0, int flags = 0) {
    draw_bands(STREAKS, SPRITE_TUNNEL_STREAKS, STREAK_DEPTH, kind, transparency, flags);
}

void scroll(const Bands& bands, s32 step) {
    for (s32* y : bands) {
        *y += step;
        if (*y >= SCREEN_HEIGHT + BAND_HEIGHT / 2) *y -= 3 * BAND_HEIGHT;
    }
}

// The base slides down into view, grows, and at last fans out at the bottom as if flown over.
void draw_base() {
    const s32 left = -base_zoom / 2, right = SCREEN_WIDTH + base_zoom / 2;
    const s32 top = base_slide / 2 - base_zoom / 3 - SCREEN_HEIGHT, bottom = base_slide / 2 + base_zoom / 3;
    draw_quad({.sprite = SPRITE_MOON_BASE_VIEW,
               .kind = DRAW_QUAD_TEXTURED_SCREEN,
               .depth = 192,
               .corners = {
                   {{left, top}, {right, top}, {right + base_splay, bottom}, {left - base_splay, bottom}}}});
}

void enter_tunnel() {
    for (int band = 0; band < 3; ++band) *FLOOR[band] = *STREAKS[band] = band * BAND_HEIGHT - BAND_HEIGHT / 2;
    stage_progress = MOON_TUNNEL;
    swap_sheet(SHEET_BASE, "IDB_SPR-D04");
    late_sheet_loaded = 1;
}

}  // namespace

void approach_tunnel() {
    draw_base();
    if (base_slide > 240) ++base_zoom;
    if (++base_slide > 540) ++base_splay;
    if (base_slide <= 800) return;
    in_tunnel = STAGE_FLAG_SET;
    draw_cloud_haze(WHITE_DEPTH, 99 - ++whiteness, 2);
    if (whiteness == 99) enter_tunnel();
}

void fly_through_tunnel() {
    if (whiteness > 0) draw_cloud_haze(WHITE_DEPTH, 100 - whiteness--, 2);
    draw_floor(DRAW_OPAQUE);
    draw_streaks(DRAW_ADDITIVE_FULL);
    scroll(STREAKS, 24);
    scroll(FLOOR, 6);
    fill_screen(SPRITE_SCENE_PICTURE, COLOUR_BLUE, DEPTH_BEHIND_ALL - 1);
}

void leave_tunnel() {
    in_tunnel = 0;
    if (streak_fade < 100) {
        draw_floor(DRAW_OPAQUE);
        draw_streaks(DRAW_ADDITIVE, ++streak_fade, DRAW_FLAG_DIRECTOR_MARK);
    } else {
        if (floor_fade < 80) ++floor_fade;
        draw_floor(DRAW_TRANSLUCENT, floor_fade, DRAW_FLAG_DIRECTOR_MARK);
    }
    // The streaks keep the pace of the flight through; the floor, at its speed there at first, gathers pace.
    scroll(STREAKS, 24);
    scroll(FLOOR, floor_fade / 8 + 6);
    draw_sprite({.sprite = SPRITE_MOON_BASE_VIEW,
                 .at = {SCREEN_CENTRE_X, SCREEN_CENTRE_Y},
                 .depth = DEPTH_BEHIND_ALL - 1,
                 .scale = 100});
}
