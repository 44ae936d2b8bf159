// The display: its mode, its surfaces, presenting, and recovery when the surfaces are lost.
#include "render/display.h"

#include <string>

#include "core/data/ending.h"
#include "core/data/program.h"
#include "platform/window.h"
#include "render/device/device.h"
#include "render/palette.h"
#include "render/sheets.h"

namespace {

using platform::Surface;

// Sets the display up, presents frames and recovers lost surfaces. Drawing goes to render_surface,
// which is either the back buffer itself or a smaller offscreen surface that present_frame()
// copies onto it. Code about to draw calls make_ready(), which restores the surfaces, sheets and
// textures together when its surface was lost. Recovery can take the whole display down, so
// render_surface may be null afterwards.
constexpr platform::DisplayMode SMALL_MODE = {SCREEN_WIDTH, SCREEN_HEIGHT};

std::optional<Surface> back_buffer;  // of the mode's size; what is presented
std::optional<Surface> offscreen_render_surface;

void for_each_surface(auto action) {
    action(back_buffer);
    action(offscreen_render_surface);
    for (std::optional<Surface>& sheet : sheet_surfaces) action(sheet);
}

void fall_back_without_3d() {
    if (!uses_3d_renderer() || dx_version >= platform::LEVEL_3D) return;
    show_game_message(
        "本ソフトでDIRECT 3Dが使えるのはDirectX5以降を搭載したシステムです。\n"
        "描画を「SYSTEM」で代価して起動します。");
    save_data.renderer = RENDERER_SYSTEM;
}

// What this changes in the settings is saved with them.
void choose_screen_scale() {
    // The 3D renderer forces these settings, and with them a back buffer of twice the game's size,
    // which is what DEVICE_SCALE expects.
    if (uses_3d_renderer()) {
        save_data.fast_screen = 1;
        save_data.present_scale = 2;
    } else if (save_data.fast_screen != 0 && !platform::offers_mode(SMALL_MODE)) {
        save_data.fast_screen = 0;
        save_data.present_scale = 2;
    }
    screen_scale = uses_3d_renderer() || save_data.fast_screen == 0 ? 2 : 1;
}

void create_surfaces(platform::DisplayMode mode) {
    render_surface = &back_buffer.emplace(mode.width, mode.height, pixel_format);
    // With fast_screen set and a renderer other than RENDERER_SYSTEM, drawing goes straight to the
    // back buffer and no offscreen surface exists.
    if (save_data.fast_screen == 0 || save_data.renderer == RENDERER_SYSTEM) {
        render_surface = &offscreen_render_surface.emplace(SCREEN_WIDTH, SCREEN_HEIGHT, pixel_format);
    }
    for (std::optional<Surface>& sheet : sheet_surfaces)
        sheet.emplace(SCREEN_WIDTH, SCREEN_HEIGHT, pixel_format);
}

// Where the offscreen picture goes on the back buffer.
platform::Rect picture_area() {
    if (save_data.fast_screen != 0) return back_buffer->bounds();
    // In the doubled mode a present_scale of 2 fills the back buffer, while 1 leaves the picture
    // at its own size in the middle.
    const int half_width = SCREEN_CENTRE_X * save_data.present_scale;
    const int half_height = SCREEN_CENTRE_Y * save_data.present_scale;
    const int x = back_buffer->width() / 2, y = back_buffer->height() / 2;
    return {x - half_width, y - half_height, x + half_width, y + half_height};
}

// The order matters: if recovery in the first make_ready() takes the display down, it returns
// false and the emptied back_buffer is never dereferenced.
bool screen_ready() { return render_surface && make_ready(*render_surface) && make_ready(*back_buffer); }

}  // namespace

bool init_display() {
    release_display();
    fall_back_without_3d();
    if (!platform::acquire_screen()) {
        report_platform_failure("cannot draw in the window");
        return false;
    }
    // Comes after the fallback, which may change the renderer this depends on, and before the
    // mode, which is built from screen_scale.
    choose_screen_scale();

    const platform::DisplayMode mode = {SCREEN_WIDTH * screen_scale, SCREEN_HEIGHT * screen_scale};
    const std::optional<platform::PixelFormat> format = platform::set_display_mode(mode);
    if (!format) return abort_display("the display mode was refused: " + platform::last_error());
    // create_surfaces() gives this format to every surface, so it must be known first.
    pixel_format = *format;

    allocate_sheet_memory();
    create_surfaces(mode);
    if (uses_3d_renderer() && !open_3d_device()) return fail_display_setup("cannot create the 3D device");
    make_default_palette();
    platform::present(*back_buffer);
    return true;
}

void release_display() {
    // The device goes first, since an open scene was begun on render_surface. The pointer is then
    // cleared before the surface it points to is destroyed.
    close_3d_device();
    render_surface = nullptr;
    for_each_surface([](std::optional<Surface>& surface) { surface.reset(); });
    free_sheet_memory();
    platform::release_screen();
}

void present_frame() {
    if (!screen_ready()) return;
    if (offscreen_render_surface) {
        back_buffer->blit(picture_area(), *offscreen_render_surface, offscreen_render_surface->bounds());
    }
    platform::present(*back_buffer);
}

void clear_screen() {
    if (!screen_ready()) return;
    render_surface->fill(render_surface->bounds(), 0);
    back_buffer->fill(back_buffer->bounds(), 0);
    platform::present(*back_buffer);
}

void fill_rect_black(Surface& surface, platform::Rect area) {
    if (make_ready(surface)) surface.fill(area, 0);
}

void lose_surfaces() {
    for_each_surface([](std::optional<Surface>& surface) {
        if (surface) surface->lose();
    });
}

bool restore_surfaces() {
    if (!render_surface || !platform::acquire_screen()) return false;
    // All surfaces are restored before anything below draws. clear_screen() calls make_ready(),
    // which would come back here for a surface still lost.
    for_each_surface([](std::optional<Surface>& surface) {
        if (surface) surface->restore();
    });
    reload_scene_bitmaps();
    if (!render_surface) return false;  // a sheet that failed to load has taken the display down
    // Textures are copies of the sheets' pixels, so they are remade only once the bitmaps have
    // been reloaded.
    if (draws_in_3d()) rebuild_all_textures();
    clear_screen();
    return true;
}

bool make_ready(Surface& surface) { return !surface.lost() || restore_surfaces(); }

// Releases everything before showing the message. It always returns false, so a caller can return
// its result directly.
bool fail_display_setup(std::string_view cause) {
    report_failure(cause);
    release_display();
    show_game_message("DirectDrawのセットアップに失敗");
    request_shut_down();
    return false;
}

// Unlike fail_display_setup(), shows no message and releases nothing itself; it sets
// display_setup_failed and asks for the shutdown.
bool abort_display(std::string_view cause) {
    report_failure(cause);
    display_setup_failed = true;
    request_shut_down();
    return false;
}
