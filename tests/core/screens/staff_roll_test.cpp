// The staff roll and its lines.
#include "core/screens/staff_roll.h"

#include <vector>

#include "core/data/run_state.h"
#include "core/data/stage_state.h"
#include "tests/core/screens/screen_fixture.h"

namespace {

// Feeds short texts to the staff roll and checks its lines by count, height and time. The first
// line appears one update after the 1092 of this constant, at height 220, and rises 2 pixels per
// update. Later lines follow at a distance of ten pixels until the text runs out.
constexpr int CARD_UPDATES = 1092;

class StaffRollTest : public ScreenTest {
protected:
    void roll(std::string_view text) {
        // The bytes are kept in a member so that they outlive this call, while later updates read
        // the text.
        bytes_ = std::vector<u8>(text.begin(), text.end());
        staff_text = bytes_;
        show({.type = ACTOR_STAFF_ROLL, .data_ptr = &staff_text});
    }

private:
    std::vector<u8> bytes_;
};

TEST_F(StaffRollTest, LinesRiseTenPixelsApartAndHaltWhenTheTextRunsOut) {
    roll("ONE\r\n\r\nTWO\r\n\r\n\xFFUNREAD\r\n");
    update(CARD_UPDATES);
    EXPECT_EQ(count_of(ACTOR_STAFF_LINE), 0);
    update();
    EXPECT_EQ(text_at(220), "ONE");
    update(300);
    // ONE, TWO and the two empty lines make four, and what follows 0xFF is never read. The last
    // line halts at 220, which leaves ONE three lines higher at 190.
    EXPECT_EQ(count_of(ACTOR_STAFF_LINE), 4);
    EXPECT_EQ(text_at(190), "ONE");
    EXPECT_EQ(text_at(210), "TWO");
}

TEST_F(StaffRollTest, ALineLeavesAtTheTopAndTheRollEndsOnTime) {
    stage_order_index = 3;
    // The returns supply empty lines, without which TOP would halt before it reached the upper
    // edge.
    roll("TOP\r\n" + std::string(200, '\r') + "\xFF");
    update(CARD_UPDATES + 100);
    // 99 updates after it appeared, TOP has risen 198 pixels, from 220 to 22.
    EXPECT_EQ(text_at(22), "TOP");
    update(2);
    EXPECT_EQ(text_at(18), "");
    // The end is counted from the start of the roll: 3520 updates less the 1194 already run leave
    // 2326.
    EXPECT_EQ(update_until([] { return !scene_active; }, 4000), 3510 + 10 - (CARD_UPDATES + 102));
    EXPECT_EQ(next_scene, SCENE_FINAL_CLEAR);
    EXPECT_EQ(stage_order_index, 4);
}

TEST_F(StaffRollTest, TextThatIsCutShortEndsWithItsResource) {
    const struct {
        std::string_view text;
        int lines;
    } cases[] = {{"", 0}, {"\xFF", 0}, {"A\r\nEND", 2}, {"A\r\nEND\r", 2}, {"A\r\nEND\r\n", 2}};
    for (const auto& [text, lines] : cases) {
        SCOPED_TRACE(text);
        roll(text);
        update(CARD_UPDATES + 50);
        // A last line counts whether it ends in nothing, a return alone or a full line break.
        EXPECT_EQ(count_of(ACTOR_STAFF_LINE), lines);
        EXPECT_EQ(text_at(220), lines == 0 ? "" : "END");
    }
}

}  // namespace
