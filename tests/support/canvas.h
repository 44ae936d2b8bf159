// A display on the headless back end whose sheets are painted by hand, for tests, benchmarks and fuzzing.
#pragma once

#include "core/data/program.h"
#include "platform/headless/machine.h"
#include "render/device/device.h"
#include "render/draw_list.h"
#include "render/draw_state.h"
#include "render/sheets.h"
#include "render/sprites.h"

// With default settings otherwise, empty queues, and only the screen's sprite.
inline void open_canvas(RendererKind renderer = RENDERER_SYSTEM,
                        platform::PixelFormat format = platform::PixelFormat::RGB565) {
    save_data = {.renderer = renderer};
    dx_version = platform::LEVEL_FULL;
    platform::headless::machine.screen.format = format;
    init_display();
    reset_sprite_table();
    clear_draw_lists();
    draw_x = draw_y = draw_depth = 0;
    draw_scale_x = draw_scale_y = 100;
}

// Every pixel becomes pixel_at(x, y).
void paint_surface(platform::Surface& surface, auto pixel_at) {
    const u16 used_bits = surface.format() == platform::PixelFormat::RGB565 ? 0xFFFF : 0x7FFF;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x)
            surface.row(y)[x] = static_cast<u16>(pixel_at(x, y) & used_bits);
    }
}

void paint_sheet(int sheet, auto pixel_at) {
    paint_surface(*sheet_surfaces[sheet], pixel_at);
    copy_surface_to_memory(sheet);
    rebuild_surface_textures(sheet);
}

// Colours all over the place, an eighth of them transparent.
constexpr u16 speckle(int x, int y) {
    const u32 mixed = static_cast<u32>(x * 7919 + y * 104729 + x * y) * 2654435761u;
    return mixed >> 29 == 0 ? 0 : static_cast<u16>(mixed >> 12);
}
