// The logo, the title, the result and the clear picture.
#include "core/data/attract_demo.h"
#include "core/data/stage_state.h"
#include "tests/core/screens/screen_fixture.h"

namespace {

using Screens = ScreenTest;

// Shows one screen's controller at a time, feeds it presses and updates, and checks when its scene
// ends, where it leads and what it drew. Timing matters throughout: a press left over from the
// screen before is ignored, a fresh one acts on its release, and the fade that follows still takes
// ticks before the scene ends.
TEST_F(Screens, EachLeavesOnTheReleaseOfAFreshPressOnly) {
    const struct {
        ActorType controller;
        Scene next;
    } cases[] = {
        {ACTOR_LOGO_SCREEN, SCENE_TITLE},         {ACTOR_TITLE_SCREEN, SCENE_MENU},
        {ACTOR_RESULT_SCREEN, SCENE_STAGE_ENTRY}, {ACTOR_CLEAR_PICTURE_SCREEN, SCENE_STAGE_ENTRY},
        {ACTOR_MODEL_VIEWER, SCENE_TITLE},
    };
    for (const auto& [controller, next] : cases) {
        SCOPED_TRACE(controller);
        show({.type = controller});
        hold(INPUT_A, 10);  // still held from the screen before
        hold(0, 80);
        hold(INPUT_A, 80);
        // The fresh press has been held for 80 ticks, and the screen must still wait for its
        // release.
        ASSERT_TRUE(scene_active);
        EXPECT_LT(ticks_until_scene_ends(), 70);
        EXPECT_EQ(next_scene, next);
        EXPECT_EQ(count_of(controller), 0);
    }
}

TEST_F(Screens, ATriggerDuringTheFadeInFadesOutFromTheBrightnessReached) {
    show({.type = ACTOR_CLEAR_PICTURE_SCREEN});
    pull_trigger();  // three updates: 30 percent
    // Fading out takes 10 percent per update of two ticks, so 30 percent needs three updates. The
    // scene ends in the first tick of the last: 2 * 3 - 1 = 5.
    EXPECT_EQ(ticks_until_scene_ends(), 2 * 3 - 1);
}

TEST_F(Screens, TheTitleDrawsWithTranslucencyAndGivesThePlayersSettingBack) {
    save_data.translucency_off = 1;
    show({.type = ACTOR_TITLE_SCREEN});
    pull_trigger();
    EXPECT_EQ(save_data.translucency_off, 0);
    ticks_until_scene_ends();
    // The setting is changed only while the title shows, and the end of its scene must restore it.
    EXPECT_EQ(save_data.translucency_off, 1);
    EXPECT_FALSE(title_saved_translucency);
}

TEST_F(Screens, TheTitleNeverStartsTheDemoAtTheHalvedDrawRate) {
    save_data.draw_rate = 2;
    show({.type = ACTOR_TITLE_SCREEN});
    // At the full draw rate the demo would have begun by now, about 900 updates in.
    update(1000);
    EXPECT_TRUE(scene_active);
}

TEST_F(Screens, ATriggerAtTheLastMomentWinsOverTheDemo) {
    show({.type = ACTOR_TITLE_SCREEN});
    // The trigger's three updates run from 899 to 901, across the moment when the demo is due.
    update(898);
    pull_trigger();
    ticks_until_scene_ends();
    EXPECT_EQ(next_scene, SCENE_MENU);
}

TEST_F(Screens, TheResultNamesTheLastStageAndMarksAnInvulnerableScore) {
    scores[score_slot] = 4200;
    show({.type = ACTOR_RESULT_SCREEN});
    update();
    EXPECT_EQ(text_at(64), "AREA RESULT");
    EXPECT_EQ(text_at(104), "SCORE: 004200");

    stage_number = STAGE_MOON_BASE;
    invulnerability_used = true;
    update();
    // The global is cleared before the checks, so a failure cannot carry it into other tests. The
    // text is already queued.
    invulnerability_used = false;
    EXPECT_EQ(text_at(64), "FINAL RESULT");
    EXPECT_EQ(text_at(104), "SCORE(I): 004200");
}

}  // namespace
