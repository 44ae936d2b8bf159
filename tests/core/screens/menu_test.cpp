// The menu's pages, and the games that it starts.
#include "core/screens/menu/menu.h"

#include "core/audio/sound.h"
#include "core/data/graphics_level.h"
#include "core/data/run_state.h"
#include "tests/core/screens/screen_fixture.h"

namespace {

// Drives the menu's controller tick by tick and reads the result from the queued glyphs, the
// settings and the scene that comes next. A test opens the menu, taps or holds keys, pulls the
// trigger and, where a game is to start, runs on until the scene ends. The stage index is cleared
// for each test because it decides where the cursor opens: at 0 on GAME START, at 1 on CONTINUE.
class MenuTest : public ScreenTest {
protected:
    MenuTest() { stage_order_index = 0; }

    static Menu open_menu() {
        show({.flags = ACTOR_FLAG_EVERY_TICK, .type = ACTOR_MENU_SCREEN});
        update(10);
        // The actor is found through last_spawned_slot after ten updates, so this holds only while
        // the menu is the latest actor spawned.
        return {{actors[last_spawned_slot]}};
    }

    static void tap(InputBit key, int times = 1) {
        while (times-- > 0) {
            hold(key, 1);
            // The release lets the next tap count as a fresh press instead of a held key that
            // repeats. One tap takes 12 ticks in all.
            hold(0, 11);
        }
    }

    static void open_set_up() {
        open_menu();
        // Two rows down from GAME START is SET_UP, so this relies on a stage index of 0.
        tap(INPUT_DOWN, 2);
        pull_trigger();
    }

    // Where the glyph of `code` on the row at height `y` was put, in screen pixels.
    static int glyph_x(char code, int y) {
        constexpr int GLYPH_OF_CODE_0 = 224;
        const int scale = sheets_exist() ? 1 : 2;  // as text is placed without a display
        for (const DrawEntry& entry : draw_list) {
            // Entries without flags are shadows and are skipped. If no glyph matches, the result
            // is -1.
            if (entry.flags != 0 && entry.y == y * scale && entry.sprite_id == GLYPH_OF_CODE_0 + code)
                return entry.x / scale;
        }
        return -1;
    }
};

TEST_F(MenuTest, TheCursorVisitsTheFourRowsAndStopsAtTheEnds) {
    open_menu();
    tap(INPUT_UP);
    EXPECT_EQ(text_at(63), "}GAME START{");
    tap(INPUT_DOWN, 2);
    EXPECT_EQ(text_at(63), "GAME START");
    EXPECT_EQ(text_at(114), "}SET_UP{");
    tap(INPUT_DOWN, 3);
    EXPECT_EQ(text_at(176), "}EXIT{");
    tap(INPUT_UP, 2);
    EXPECT_EQ(text_at(84), "}CONTINUE{");
}

TEST_F(MenuTest, AGameUnderWayIsContinuedWithFreshArmourAndNoScore) {
    stage_order_index = 1;
    scores[score_slot] = 500;
    save_data.ship = SHIP_IZOD;
    open_menu();
    pull_trigger();
    ticks_until_scene_ends();
    EXPECT_EQ(next_scene, SCENE_STAGE);
    EXPECT_EQ(stage_order_index, 1);
    EXPECT_EQ(scores[score_slot], 0);
    EXPECT_EQ(carried_armour, 800);
    EXPECT_EQ(save_data.games_started, 1);

    // The stage index is still 1, so the cursor opens on CONTINUE again and one tap up reaches
    // GAME START, which sets the index back to 0.
    open_menu();
    tap(INPUT_UP);
    pull_trigger();
    ticks_until_scene_ends();
    EXPECT_EQ(stage_order_index, 0);
}

TEST_F(MenuTest, HeldKeysRepeatAtEachRowsPaceWithinItsLimits) {
    save_data.game_level = 0;
    master_volume = 90;
    open_set_up();
    // The level moves once in 8 ticks, so 24 ticks give three steps. Ten more would pass the top,
    // and it stays at 6.
    hold(INPUT_RIGHT, 3 * 8);
    EXPECT_EQ(save_data.game_level, 3);
    hold(INPUT_RIGHT, 10 * 8);
    EXPECT_EQ(save_data.game_level, 6);

    tap(INPUT_DOWN);
    // The volume moves once in 2 ticks: 8 ticks raise 90 to 94, and 50 further steps stop at 100.
    hold(INPUT_RIGHT, 4 * 2);
    EXPECT_EQ(master_volume, 94);
    hold(INPUT_RIGHT, 50 * 2);
    EXPECT_EQ(master_volume, 100);

    tap(INPUT_DOWN);
    hold(INPUT_LEFT, 10 * 8);
    EXPECT_EQ(save_data.graphics_level, 0);
    EXPECT_TRUE(scenery_off);
}

TEST_F(MenuTest, EachValueOfAListAndTheArrowAfterThemStepBackALittle) {
    constexpr int PITCH = 9, STEP_BACK = 3;
    save_data.option_e = 0;
    open_set_up();
    const int label = std::ssize(std::string_view("GAME LEVEL:")), values = 7, value = 2;
    // The distance is 9 * (1 + 11) for the arrow and the label, plus 7 * (18 - 3) for seven values
    // of two columns, each set back by 3: 108 + 105 = 213.
    EXPECT_EQ(glyph_x('{', 63) - glyph_x('}', 63),
              PITCH * (1 + label) + values * (PITCH * value - STEP_BACK));
}

TEST_F(MenuTest, LeavingTheSettingsRollsTheDifficultyForTheChosenLevel) {
    open_set_up();
    tap(INPUT_LEFT, 3);
    pull_trigger();
    EXPECT_EQ(save_data.option_e, 0);
    tap(INPUT_DOWN, 3);
    pull_trigger();
    EXPECT_EQ(text_at(36), "OPERATION MENU");
    // The rate is rolled, so only its range for the lowest level can be checked.
    EXPECT_GE(difficulty_rate, 25);
    EXPECT_LE(difficulty_rate, 34);
}

TEST_F(MenuTest, TheShipCanBeChosenOnlyAfterSixteenGames) {
    for (const int games : {15, 16}) {
        save_data.games_started = games;
        open_set_up();
        tap(INPUT_DOWN, 3);
        tap(INPUT_RIGHT, 3);
        // With 15 games the row at 117 is not drawn and the taps to the right leave the ship
        // alone. With 16 it is there, and three taps reach SHIP_YF23J.
        EXPECT_EQ(text_at(117).empty(), games == 15);
        EXPECT_EQ(save_data.ship, games == 15 ? SHIP_AZID : SHIP_YF23J);
    }
}

TEST_F(MenuTest, ItTimesOutToTheLogoEvenWhileThePlayerIsBusy) {
    show({.flags = ACTOR_FLAG_EVERY_TICK, .type = ACTOR_MENU_SCREEN});
    // This must follow show(), which clears the input word. It is set directly so that the keys
    // stay down throughout.
    input_word = INPUT_UP | INPUT_DOWN;
    // After 5400 ticks of waiting comes a fade of ten updates. At two ticks each, less one, that
    // makes 19.
    EXPECT_EQ(ticks_until_scene_ends(), 5400 + 19);
    EXPECT_EQ(next_scene, SCENE_LOGO);
}

TEST_F(MenuTest, TheHiddenPageReportsScoresAndStartsTheBossBattle) {
    high_scores[SCORE_SLOT_TRIAL] = 77;
    // The page is opened directly, without the input that would lead a player to it.
    open_menu().open(PAGE_SPECIAL);
    tap(INPUT_DOWN, 2);
    pull_trigger();
    EXPECT_EQ(text_at(93), "TRIAL STAGE : 0000077");
    // This pull closes the score report, so that the next tap moves the cursor again.
    pull_trigger();
    tap(INPUT_DOWN);
    pull_trigger();
    ticks_until_scene_ends();
    EXPECT_EQ(stage_order_index, 10);
    EXPECT_EQ(score_slot, SCORE_SLOT_BOSS_BATTLE);
}

}  // namespace
