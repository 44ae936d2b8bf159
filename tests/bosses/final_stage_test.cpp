// The whole duel with the final boss, in the running game.
#include "bosses/final/final_boss.h"
#include "render/pixel_particles.h"
#include "render/sheets.h"
#include "stage/director.h"
#include "tests/support/running_game.h"

namespace {

// Plays the duel in the running game, where the route, the clock and the director advance on their
// own. SetUp starts the stage and ticks until the boss appears, with the player made invulnerable
// so that the fight cannot end early. One test wounds the boss on each tick and the other wounds
// it by 0, which leaves the forms to the clock.
class FinalStage : public RunningGame {
protected:
    static constexpr int MOON_BASE_ENTRY = 2;

    Actor* boss = nullptr;

    void SetUp() override {
        ASSERT_TRUE(boot());
        start_stage(MOON_BASE_ENTRY);
        debug_invulnerable = 1;
        const auto find_boss = [&] {
            boss = std::ranges::find(actors, ACTOR_FINAL_BOSS, &Actor::type);
            return boss != actors.end();
        };
        ASSERT_GE(tick_until(find_boss), 0);
    }

    // Stands in for the player's guns.
    void wound(int damage) {
        constexpr u16 GUN_SLOT = 1;  // below the slots that spawns use
        actors[GUN_SLOT].collision_class = CLASS_BLAST;
        actors[GUN_SLOT].power = damage;
        mark_hit(*boss, GUN_SLOT);
    }

    void fight_through_every_form(int damage) {
        for (const auto form : {FINAL_BOSS_SHELL_BREAK, FINAL_BOSS_FORM2_HOVER, FINAL_BOSS_FORM2_DASH,
                                FINAL_BOSS_FORM3_HOVER, FINAL_BOSS_FORM4_HOVER}) {
            // The comma wounds the boss before each look at its state, so damage keeps coming for
            // as long as the wait lasts.
            ASSERT_GE(tick_until([&] { return wound(damage), FinalBoss{*boss}.state == form; }), 0) << +form;
        }
        const SheetCopy last_forms_pictures = sheet_memory[FINAL_BOSS_SHEET];
        // The boss's pictures change with its form, so after a loss the sheet must be restored to
        // the last form's, not to those it was first loaded with.
        lose_surfaces();
        tick(4);
        EXPECT_TRUE(sheet_memory[FINAL_BOSS_SHEET] == last_forms_pictures);
        ASSERT_GE(tick_until([&] { return wound(damage), boss->dying(); }), 0);
    }

    static bool has_particles() { return std::ranges::any_of(pixel_particles, &PixelParticle::alive); }
};

TEST_F(FinalStage, ShotDownInTheTunnelItClearsTheStageAndLeavesNoPixelsToTheNextGame) {
    ASSERT_NO_FATAL_FAILURE(fight_through_every_form(64));
    EXPECT_GT(stage_time_left, 400);
    EXPECT_EQ(stage_progress, MOON_TUNNEL_EXIT);
    // The death takes 200 updates, and the running game spends two ticks on each.
    EXPECT_NEAR(tick_until([] { return director_state() == DIRECTOR_STAGE_CLEAR; }), 2 * 200, 1);
    ASSERT_GT(tick_until([] { return scene != SCENE_STAGE; }), 0);

    // Pixels must still be alive on leaving the stage, or the check after the new start would
    // prove nothing.
    ASSERT_TRUE(has_particles());
    start_stage(0);
    EXPECT_FALSE(has_particles());
}

TEST_F(FinalStage, LeftAloneItGoesThroughEveryFormByTheClock) {
    ASSERT_NO_FATAL_FAILURE(fight_through_every_form(0));
    EXPECT_NEAR(stage_time_left, 200, 1);
    EXPECT_GT(tick_until([] { return director_state() == DIRECTOR_STAGE_CLEAR; }, 2 * 201), 0);
}

}  // namespace
