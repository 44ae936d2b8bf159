// The bosses in the running game, sent in by their stages' script commands.
#include "core/actors/actors.h"
#include "core/actors/script_reader.h"
#include "stage/director.h"
#include "stage/player/ship.h"
#include "stage/scripts/waves.h"
#include "tests/support/running_game.h"

namespace {

// One boss and the stage that brings it; time_out is the value of stage_time_left at which the
// boss is expected to start dying.
struct Fight {
    const char* name;
    StageNumber stage;
    ActorType boss;
    int time_out;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName() makes the end
// of each test's name from it, so the names must be unique and hold only letters, digits and
// underscores.
void PrintTo(const Fight& fight, std::ostream* out) { *out << fight.name; }

class StagedFight : public RunningGame, public testing::WithParamInterface<Fight> {
protected:
    // Must run before boot(). The warning and the boss come first, zeros fill the script up to
    // 1000 bytes, and the end command is byte 1001, far behind the boss.
    void leave_only_the_boss_in_the_script() {
        std::vector<u8> script = {SCRIPT_BOSS_WARNING, SCRIPT_BOSS};
        script.resize(1000);
        script.push_back(SCRIPT_END);
        put_resource("RCDATA/STAGEDATA" + std::to_string(GetParam().stage), script);
    }

    // In the tower it brings no ship and reads no script.
    static void stand_in_for_the_director() {
        Director{actors[director_slot]}.state = DIRECTOR_FADE_IN;
        // The spawn template is shared by all spawns, so it is reset before the ship and again
        // before the boss, to keep the values of one out of the other.
        reset_spawn_template();
        spawn_player_ship();
        reset_spawn_template();
        exec_stage2_script_command(SCRIPT_BOSS);
    }

    // Searches anew on each call and gives nullptr once the boss has gone, so no pointer is held
    // to a slot that may have been freed.
    static Actor* boss() {
        const auto found = std::ranges::find_if(
            actors, [](const Actor& actor) { return actor.flags != 0 && actor.type == GetParam().boss; });
        return found == actors.end() ? nullptr : &*found;
    }
};

TEST_P(StagedFight, TheBossComesFightsTimesOutAndClearsTheStage) {
    lend_missing_sheets();
    leave_only_the_boss_in_the_script();
    set_stage_order({GetParam().stage, STAGE_ORDER_TO_TITLE});
    ASSERT_TRUE(boot());
    start_stage();
    debug_invulnerable = 1;
    if (stage_number == STAGE_TOWER) stand_in_for_the_director();
    // Zero is accepted here, as in the tower the boss has been sent in before the wait begins.
    ASSERT_GE(tick_until([] { return boss() != nullptr; }, 200), 0);

    // Leaves 400 counts of the fight. For the orbit boss the clock starts at 540, and the boss
    // must be dying when it reads 140, give or take one.
    stage_time_left = GetParam().time_out + 400;
    ASSERT_GT(tick_until([] { return boss() && boss()->dying(); }, 1000), 0);
    EXPECT_NEAR(stage_time_left, GetParam().time_out, 1);

    stage_time_left = 1000;  // so that it is the boss that ends the stage, not the clock
    ASSERT_GT(tick_until([] { return boss() == nullptr; }, 400), 0);
    EXPECT_EQ(Director{actors[director_slot]}.state, DIRECTOR_STAGE_CLEAR);
    // The order holds one stage and then the way to the title, so the cleared stage has somewhere
    // to go.
    EXPECT_GT(tick_until([] { return scene != SCENE_STAGE; }, 1000), 0);
}

INSTANTIATE_TEST_SUITE_P(Bosses, StagedFight,
                         testing::Values(Fight{"orbit", STAGE_ORBIT, ACTOR_STAGE0_BOSS, 140},
                                         Fight{"ocean", STAGE_OCEAN, ACTOR_STAGE1_BOSS, 170},
                                         Fight{"tower", STAGE_TOWER, ACTOR_STAGE2_BOSS, 190},
                                         Fight{"fortress", STAGE_FORTRESS, ACTOR_STAGE6_BOSS, 140}),
                         testing::PrintToStringParamName());

}  // namespace
