// Hold and drops on small fixture boards: what stays hanging, what falls (and really leaves
// the board, scored as dropped), and the board survey's level target.
#include <gtest/gtest.h>

#include "game/bubbles/BubbleCatalogue.h"
#include "game/bubbles/ColorBubble.h"
#include "game/hud/ScoreProgressBar.h"
#include "tests/game/board/ShotCycleFixture.h"

namespace boardtest {
namespace {

using game::BubbleColors;
using game::GridIndex;

struct HoldCase {
    const char* name;
    std::vector<std::string> board;
    std::vector<std::string> after;  // the board once the loose bubbles have gone
};

TEST_F(ShotCycleTest, LooseBubblesFallAndLeaveTheBoard) {
    const HoldCase cases[] = {
        {"a long chain from the top row holds",
         {"R.......", "R......", "R.......", "R......", "R.......", "RYG...."},
         {"R.......", "R......", "R.......", "R......", "R.......", "RYG...."}},
        // The cluster touches the top only through the empty cell (1,1).
        {"held only through an empty cell",
         {"RR......", "R.YY...", "..YB....", "...B..."},
         {"RR......", "R......", "........", "......."}},
        {"an island with no way to the top",
         {"RRRRRRRR", ".......", "...GG...", "......."},
         {"RRRRRRRR", ".......", "........", "......."}},
    };
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openBoard(c.board), nullptr);
        cycle_->hold.checkDrops();
        EXPECT_EQ(picture(static_cast<int>(c.after.size())), c.after);
        layer_->removeFromParent();
    }
}

TEST_F(ShotCycleTest, DroppedBubblesFallOffScreenAndScoreAsDrops) {
    ASSERT_NE(openBoard({"RR......", "R......", "..YB....", "...B..."}), nullptr);
    engine::RefPtr<game::Bubble> falling(at(2, 2));
    layer_->comboCount = 2;
    const int before = game::ScoreProgressBar::score;
    cycle_->hold.checkDrops();
    // Keyword levels score a dropped bubble 30 whatever the combo.
    EXPECT_EQ(game::ScoreProgressBar::score - before, 3 * 30);
    EXPECT_EQ(falling->getParent(), layer_->boardNode);  // still falling
    step(1.2);
    EXPECT_EQ(falling->getParent(), nullptr);
    EXPECT_LT(falling->getPositionY(), 0.0f);
}

TEST_F(ShotCycleTest, DropsScoreWithTheComboOutsideKeywordLevels) {
    ASSERT_NE(openBoard({"RR......", "R......", "..YB....", "...B..."}, kTextLevel), nullptr);
    layer_->comboCount = 2;
    const int before = game::ScoreProgressBar::score;
    cycle_->hold.checkDrops();
    EXPECT_EQ(game::ScoreProgressBar::score - before, 3 * (30 + 40 * 2));
}

TEST_F(ShotCycleTest, GearsAndBeesDoNotHangOrFallByThemselves) {
    // A gear touching only gears and empty cells holds nothing; a loose bee never drops.
    ASSERT_NE(openBoard({"RRRRRRRR", ".......", "..XX..X.", "......."}), nullptr);
    put({2, 2}, game::createBubbleOfKind(36));
    put({3, 2}, game::createBubbleOfKind(36));
    put({6, 2}, game::createBubbleOfKind(66));
    cycle_->hold.markHeldBubbles();
    EXPECT_EQ(at(2, 2)->holdState, -1);
    EXPECT_EQ(at(3, 2)->holdState, -1);
    cycle_->hold.checkDrops();
    EXPECT_EQ(at(6, 2)->type, 66);
    EXPECT_EQ(at(6, 2)->markDistance, -1.0f);
}

TEST_F(ShotCycleTest, SurveyFinishesAClearedBoardOnce) {
    ASSERT_NE(openBoard({"R.......", "......."}), nullptr);
    cycle_->hold.surveyBoard();
    EXPECT_FALSE(layer_->levelFinished);
    layer_->placeEmptyBubble({0, 0}, true);
    cycle_->hold.surveyBoard();
    cycle_->hold.surveyBoard();
    EXPECT_TRUE(layer_->levelFinished);
    EXPECT_FALSE(cycle_->completion.isCompleted());  // the fall of the board comes first
    step(0.6);
    EXPECT_TRUE(cycle_->completion.isCompleted());
}

}  // namespace
}  // namespace boardtest
