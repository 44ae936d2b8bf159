// Display modes, presenting, and recovery from lost surfaces.
#include "render/display.h"

#include <algorithm>

#include "tests/support/running_game.h"

namespace {

using platform::Rect;

class Display : public RunningGame {
protected:
    // Where a frame that is white all over ends up on the screen.
    Rect area_of_white_frame() {
        // White all over, so whatever stays black on the screen is border. Presenting carries the
        // frame from the render surface to the screen, where the rectangle is measured with right
        // and bottom exclusive.
        render_surface->fill(render_surface->bounds(), 0xFFFF);
        present_frame();
        Rect area = {picture().width(), picture().height(), 0, 0};
        for (int y = 0; y < picture().height(); ++y) {
            for (int x = 0; x < picture().width(); ++x) {
                if (picture().row(y)[x] == 0) continue;
                area = {std::min(area.left, x), std::min(area.top, y), std::max(area.right, x + 1), y + 1};
            }
        }
        return area;
    }

    static std::vector<u16> pixels_of(const platform::Surface& surface) {
        return {surface.row(0), surface.row(surface.height())};
    }
};

TEST_F(Display, TheSettingsChooseTheModeTheRenderSurfaceAndThePicturesPlace) {
    struct Case {
        SaveData settings;
        int mode_width, render_width;
        Rect area;
    };
    // Without scaling, the 320x240 frame sits in the middle of 640x480: (640 - 320) / 2 = 160 and
    // (480 - 240) / 2 = 120. In the small mode, and for the renderer that draws at 640, the frame
    // fills the screen whatever the scale says.
    const Case cases[] = {
        {{}, 640, 320, {0, 0, 640, 480}},
        {{.present_scale = 1}, 640, 320, {160, 120, 480, 360}},
        {{.fast_screen = 1}, 320, 320, {0, 0, 320, 240}},
        {{.fast_screen = 2, .present_scale = 1}, 320, 320, {0, 0, 320, 240}},
        {{.fast_screen = 1, .renderer = RENDERER_VRAM}, 320, 320, {0, 0, 320, 240}},
        {{.present_scale = 1, .renderer = RENDERER_D3D}, 640, 640, {0, 0, 640, 480}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        // Put in place before booting, which is when the mode and the surfaces are chosen.
        settings = test.settings;
        ASSERT_TRUE(boot());
        EXPECT_EQ(render_surface->width(), test.render_width);
        EXPECT_EQ(picture().width(), test.mode_width);
        EXPECT_EQ(area_of_white_frame(), test.area);
    }
}

TEST_F(Display, WhatTheMachineLacksIsReplacedAndTheReplacementSaved) {
    // Asks for three things at once on a machine that lacks the small mode and the 3D level. All
    // three fall back, with a single message to the player.
    settings = {.fast_screen = 1, .present_scale = 1, .renderer = RENDERER_D3D_FULL};
    machine.level = platform::LEVEL_INPUT;
    machine.screen.has_small_mode = false;
    ASSERT_TRUE(boot());
    EXPECT_EQ(machine.messages.size(), 1u);
    EXPECT_EQ(quit(), 0);
    // Read after quitting, when the replaced settings have been saved. They equal the defaults
    // throughout, the scale included.
    EXPECT_EQ(saved_settings(), SaveData{});
}

TEST_F(Display, LostSurfacesComeBackWithTheirSheetsOnceTheScreenDoes) {
    ASSERT_TRUE(boot());
    // Lets the game run until the logo sheet is loaded, so that there are pixels to lose.
    tick(60);
    const std::vector<u16> logo = pixels_of(*sheet_surfaces[0]);
    const int frames = machine.screen.frames_presented;

    lose_surfaces();
    // While the screen refuses, no frame is presented and the sheets are not restored.
    machine.screen.refused = true;
    tick(3);
    EXPECT_EQ(machine.screen.frames_presented, frames);
    EXPECT_NE(pixels_of(*sheet_surfaces[0]), logo);

    machine.screen.refused = false;
    // A single tick has to restore the surfaces, reload the sheet and present again.
    tick();
    EXPECT_GT(machine.screen.frames_presented, frames);
    EXPECT_EQ(pixels_of(*sheet_surfaces[0]), logo);
}

TEST_F(Display, AMissingSheetEndsTheGameWithItsMessage) {
    remove_resource("BITMAP/IDB_LOGO");
    // Booting still succeeds, because the missing sheet is noticed only in the first tick.
    ASSERT_TRUE(boot());
    testing::internal::CaptureStderr();
    tick();
    const std::string complaint = testing::internal::GetCapturedStderr();
    // The details, the resource and the folder, go to stderr, while the player gets the fixed
    // message below.
    EXPECT_NE(complaint.find("IDB_LOGO"), std::string::npos);
    EXPECT_NE(complaint.find(folder.path()), std::string::npos);
    EXPECT_FALSE(running());
    EXPECT_NE(quit(), 0);
    EXPECT_EQ(machine.messages, std::vector<std::string>{"DirectDrawのセットアップに失敗2"});
}

}  // namespace
