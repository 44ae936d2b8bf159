// What the scenes load, and load again after their surfaces were lost.
#include "core/app/scene_load.h"

#include <map>

#include "core/data/random.h"
#include "core/data/run_state.h"
#include "core/data/stage_state.h"
#include "render/overlays.h"
#include "render/pixel_particles.h"
#include "render/sheets.h"
#include "tests/support/running_game.h"

namespace {

using Sheets = std::map<int, const char*>;

// These are places in the stage order, not stage numbers, so they hold only while a test leaves
// the order as it is.
constexpr int OCEAN_ENTRY = 0, FORTRESS_ENTRY = 1, MOON_BASE_ENTRY = 2, ENDING_ENTRY = 3;
constexpr int TRIAL_ENTRY = 8, BOSS_BATTLE_ENTRY = 10;

// A sheet is checked by loading the expected bitmap beside it and comparing the pixels of both.
// Most tests do so twice, after the normal load and after the surfaces were lost, as the two must
// end with the same pictures.
class SceneLoad : public RunningGame {
protected:
    // None of the tables below names this sheet, so loading into it disturbs nothing under test.
    static constexpr int SPARE_SHEET = 9;

    // Loads the bitmap beside the scene's own sheets, to compare with.
    static const SheetCopy& load_spare(const std::string& name) {
        // Names with the IDB_ prefix and those without, such as ENDING0, are loaded by different
        // functions.
        const auto load = name.starts_with("IDB_") ? load_bitmap_to_surface : load_exe_bitmap;
        EXPECT_TRUE(load(SPARE_SHEET, name));
        copy_surface_to_memory(SPARE_SHEET);
        return sheet_memory[SPARE_SHEET];
    }

    static void expect_sheets(const Sheets& sheets) {
        for (const auto& [sheet, name] : sheets) {
            // The comparison works on copies in memory, so the copy has to be renewed each time or
            // it would show an earlier picture.
            copy_surface_to_memory(sheet);
            EXPECT_TRUE(sheet_memory[sheet] == load_spare(name)) << name << " in sheet " << sheet;
        }
    }

    void expect_sheets_after_loss(const Sheets& sheets) {
        lose_surfaces();
        // The game notices the loss and loads again within this one tick.
        tick();
        expect_sheets(sheets);
    }

    // The load alone, before any actor has run.
    static void load_entry(int entry) {
        scene = SCENE_STAGE;
        stage_order_index = entry;
        load_scene();
    }
};

TEST_F(SceneLoad, EveryScreenGetsItsSheetsBackAfterALoss) {
    const std::pair<Scene, Sheets> cases[] = {
        {SCENE_LOGO, {{0, "IDB_LOGO"}}},
        {SCENE_TITLE, {{1, "IDB_SPR-SYS2"}, {2, "IDB_TITLE"}}},
        {SCENE_MENU, {{1, "IDB_SPR-SYS2"}, {4, "IDB_DEMO0"}, {5, "IDB_SPR-D02"}}},
        {SCENE_RESULT, {{1, "IDB_SPR-SYS2"}, {2, "IDB_SCORE2"}}},
        {SCENE_AREA_CLEAR, {{0, "IDB_CLEAR01B"}}},
        {SCENE_FINAL_CLEAR, {{0, "IDB_CLEAR04B"}}},
        {SCENE_MODEL_VIEWER, {{4, "IDB_SPR-D01"}}},
    };
    // The title's picture is lent to this entry. The spare sheet is loaded from the same entry, so
    // the comparison still holds.
    put_resource("BITMAP/IDB_CLEAR01B", built_resource("BITMAP/IDB_TITLE"));
    ASSERT_TRUE(boot());
    // Zero armour selects IDB_SCORE2, the picture the table expects for the results.
    result_armour = 0;
    for (const auto& [screen, sheets] : cases) {
        jump_to(screen);
        expect_sheets(sheets);
        expect_sheets_after_loss(sheets);
    }
    EXPECT_EQ(quit(), 0);
}

TEST_F(SceneLoad, EveryStageGetsItsSheetsBackAfterALoss) {
    const std::pair<int, Sheets> cases[] = {
        // First, while no stage has filled sheet 8 yet.
        {ENDING_ENTRY, {{2, "ENDING0"}, {3, "ENDING1"}, {4, "ENDING2"}, {8, "IDB_3D_EF0"}}},
        {OCEAN_ENTRY, {{0, "IDB_SPR-SYS"}, {3, "IDB_SPR-B01"}, {7, "IDB_SPR-SYS3"}, {8, "IDB_3D_EF0"}}},
        {FORTRESS_ENTRY, {{4, "IDB_SPR-D01"}, {5, "IDB_SPR-E02"}, {6, "IDB_SPR-E03"}}},
        {MOON_BASE_ENTRY, {{3, "IDB_SPR-D03"}, {4, "IDB_SPR-D01"}, {6, "IDB_SPR-D05"}}},
        {TRIAL_ENTRY, {{6, "IDB_TEX0"}}},
        {BOSS_BATTLE_ENTRY, {{2, "IDB_SPR-B00"}, {6, "IDB_SPR-B02"}}},
    };
    ASSERT_TRUE(boot());
    for (const auto& [entry, sheets] : cases) {
        start_stage(entry);
        // Only the listed sheets are compared, so a stage may fill others that are not named here.
        expect_sheets(sheets);
        expect_sheets_after_loss(sheets);
    }
    EXPECT_EQ(quit(), 0);
}

TEST_F(SceneLoad, SheetsSwappedDuringAStageComeBackAsSwapped) {
    const struct {
        int entry;
        // A reference to the global that records how far the stage has come. It stays writable
        // through the const case, so the loop can set it.
        s32& marker;
        s32 value;
        Sheets sheets;
    } cases[] = {
        {OCEAN_ENTRY, boss_phase, BOSS_PHASE_WARNED, {{3, "IDB_SPR-B03"}, {6, "IDB_SPR-B02"}}},
        {OCEAN_ENTRY, boss_phase, BOSS_PHASE_SECOND_FORM, {{3, "IDB_SPR-B04"}, {6, "IDB_SPR-B05"}}},
        {FORTRESS_ENTRY, boss_sheet_flag, STAGE_FLAG_SET, {{6, "IDB_SPR-E04"}}},
        {MOON_BASE_ENTRY, stage_progress, 16, {{3, "IDB_SPR-D04"}, {4, "IDB_SPR-D01"}}},
        {MOON_BASE_ENTRY, late_sheet_loaded, 1, {{3, "IDB_SPR-D03"}, {4, "IDB_SPR-D02"}}},
    };
    ASSERT_TRUE(boot());
    for (const auto& [entry, marker, value, sheets] : cases) {
        start_stage(entry);
        // Set only after the start, as a starting stage clears its state. The reload has to choose
        // by this marker: in the ocean, sheet 3 becomes IDB_SPR-B03 once the boss has been
        // announced, not the IDB_SPR-B01 of the beginning.
        marker = value;
        expect_sheets_after_loss(sheets);
    }
}

TEST_F(SceneLoad, TheStagesThatNoShippedEntryNamesGetTheirSheetsBackToo) {
    const struct {
        int entry;
        // The sheets before and after boss_sheet_flag is set. In the first stage, sheet 7 goes
        // from IDB_SPR-SYS3 to IDB_SPR-A03.
        Sheets at_first, with_boss_sheets;
    } cases[] = {
        {0,
         {{2, "IDB_SPR-A00"}, {4, "IDB_STG-A00"}, {5, "IDB_STG-A01"}, {7, "IDB_SPR-SYS3"}},
         {{3, "IDB_SPR-A01"}, {7, "IDB_SPR-A03"}}},
        {1,
         {{2, "IDB_SPR-C00"}, {6, "IDB_SPR-C04"}, {7, "IDB_SPR-SYS3"}},
         {{2, "IDB_SPR-C05"}, {3, "IDB_SPR-C06"}, {4, "IDB_SPR-C02"}}},
    };
    // Replaces the whole order, so entries 0 and 1 mean other stages here than the constants above
    // say.
    set_stage_order({STAGE_ORBIT, STAGE_TOWER});
    lend_missing_sheets();
    ASSERT_TRUE(boot());
    for (const auto& [entry, at_first, with_boss_sheets] : cases) {
        start_stage(entry);
        expect_sheets_after_loss(at_first);
        boss_sheet_flag = STAGE_FLAG_SET;
        expect_sheets_after_loss(with_boss_sheets);
    }
    EXPECT_EQ(quit(), 0);
}

TEST_F(SceneLoad, TheResultsPictureShowsHowMuchArmourWasLeft) {
    // Up to 300, and below zero too, it is IDB_SCORE2; 301 and 600 share IDB_SCORE, 900 gives
    // IDB_SCORE3 and 901 the fourth picture.
    const std::pair<int, const char*> cases[] = {{-5, "IDB_SCORE2"},  {300, "IDB_SCORE2"},
                                                 {301, "IDB_SCORE"},  {600, "IDB_SCORE"},
                                                 {900, "IDB_SCORE3"}, {901, "IDB_SCORE4"}};
    ASSERT_TRUE(boot());
    for (const auto& [armour, picture] : cases) {
        // The picture is chosen while the scene loads, so the armour must be set before the jump.
        result_armour = armour;
        jump_to(SCENE_RESULT);
        expect_sheets({{2, picture}});
    }
}

TEST_F(SceneLoad, AStageStartsFromCleanStateAndDrawsOneNumberForItsTerrain) {
    ASSERT_TRUE(boot());
    // Filled with a value that is not zero, so that anything the load fails to clear stands out.
    stage_vars.fill(7);
    pixel_particles.back().alive = true;
    seed_random(1);  // draws 41, then 18467
    load_entry(MOON_BASE_ENTRY);
    // The first variable is left alone and the rest are cleared, but for number 9, which takes the
    // draw: 41 % 3 is 2, times 40 is 80.
    EXPECT_EQ(stage_vars, (std::array<s32, 17>{7, 0, 0, 0, 0, 0, 0, 0, 0, 41 % 3 * 40}));
    // The second number of the sequence is still to come, so the load has drawn exactly once.
    EXPECT_EQ(next_random(), 18467);
    EXPECT_FALSE(pixel_particles.back().alive);
}

TEST_F(SceneLoad, TheMapsAreReadFromTheirPicturesAndRepeat) {
    ASSERT_TRUE(boot());
    load_entry(MOON_BASE_ENTRY);
    load_spare("IDB_SPR-D00");
    for (int x = 0; x < 120; ++x) {
        // Row 150 is row 30 again, as the picture repeats every 120 rows.
        ASSERT_EQ(moon_colour_map[150][x], sheet_pixel(SPARE_SHEET, x, 30));
        // The heights lie 120 pixels to the right of the colours. The low five bits are inverted,
        // so 0 becomes the greatest height, 3100, and 31 becomes 0.
        ASSERT_EQ(moon_height_map[150][x], (~sheet_pixel(SPARE_SHEET, 120 + x, 30) & 31) * 100);
    }
    for (int y = 0; y < 240; ++y) {
        // The map is 40 wide and stacks blocks of 240 rows, each taken from the next 40 columns of
        // the sheet. Column 9 of block 7 is therefore pixel 7 * 40 + 9 = 289, its five bits
        // widened to the range 0 to 248.
        ASSERT_EQ(brightness_map[(7 * 240 + y) * 40 + 9], (sheet_pixel(SHEET_SMOKE, 289, y) & 31) << 3);
    }
}

TEST_F(SceneLoad, DamagedStageDataEndsTheGameAndIsNamed) {
    const struct {
        std::string type, name;
        // One script is empty and one has three bytes but no end command; the other two entries
        // are cut down to two bytes.
        std::vector<u8> bytes;
    } cases[] = {
        {"RCDATA", "STAGEDATA6", {}},
        {"RCDATA", "STAGEDATA6", {0, 0, 0}},
        {"RCDATA", "ENEMOV0", {1, 2}},
        {"ROK", "TANI", {1, 2}},
    };
    for (const auto& [type, name, bytes] : cases) {
        const std::string entry = type + "/" + name;
        put_resource(entry, bytes);
        // The start still succeeds, as the damage is met only when the stage is loaded.
        ASSERT_TRUE(boot());
        testing::internal::CaptureStderr();
        start_stage(FORTRESS_ENTRY);
        EXPECT_NE(testing::internal::GetCapturedStderr().find(name), std::string::npos) << name;
        EXPECT_FALSE(running());
        EXPECT_NE(quit(), 0);
        // Puts the good data back, so that the next case fails through its own entry and no other.
        put_resource(entry, built_resource(entry));
    }
}

}  // namespace
