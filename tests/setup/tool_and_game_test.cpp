// The settings tool and the game, taking turns at the file that they share.
#include <QApplication>

#include "core/data/run_state.h"
#include "core/data/stage_state.h"
#include "tests/setup/tool_run.h"
#include "tests/support/running_game.h"

namespace {

constexpr platform::Key KEY_Q{0x10};

class ToolAndGame : public RunningGame {
protected:
    // Whether holding the key for a moment takes the ship to the left.
    bool steers_left(platform::Key key) {
        const s32 before = player_x;
        press(key);
        tick(20);
        release(key);
        tick(20);
        return player_x < before;
    }

private:
    int argument_count_ = 1;
    char name_[6] = "setup";
    char* arguments_[2] = {name_, nullptr};
    QApplication application_{argument_count_, arguments_};
};

TEST_F(ToolAndGame, AKeyAssignedInTheToolSteersTheShipAndTheBestScoreOutlastsTheVisit) {
    ASSERT_TRUE(boot());
    high_scores[SCORE_SLOT_NORMAL] = 123456;
    quit();

    const ToolRun tool(QByteArray::fromStdString(file_contents(settings_path())));
    tool.click({IDC_KEY_ASSIGN});
    tool.choose(IDC_KEY_LEFT, "Q");
    tool.click({IDOK, IDOK});
    set_file_contents(settings_path(), file_contents(tool.path));

    ASSERT_TRUE(boot());
    EXPECT_EQ(high_scores[SCORE_SLOT_NORMAL], 123456u);
    start_stage();
    tick(200);  // the ship flies in
    EXPECT_FALSE(steers_left(platform::KEY_LEFT));
    EXPECT_TRUE(steers_left(KEY_Q));
}

}  // namespace
