// The area painter and the bubblifier on fixture boards: the two-ring area, which bubbles take
// part, and what each leaves in the cells.
#include <gtest/gtest.h>

#include "game/board/movers/MoverHooks.h"
#include "game/bubbles/BubbleCatalogue.h"
#include "game/bubbles/ColorBubble.h"
#include "tests/game/board/ShotCycleFixture.h"

namespace boardtest {
namespace {

using game::BubbleColors;
using game::GridIndex;

class AreaRecolorTest : public ShotCycleTest {
protected:
    game::MoverHooks& hooks() { return dynamic_cast<game::MoverHooks&>(cycle_->specials()); }
};

TEST_F(AreaRecolorTest, TheAreaIsTwoRingsAndShrinksAtTheEdge) {
    ASSERT_NE(openBoard({"RRRRRRRR"}), nullptr);
    // 1 + 6 + 12 cells in the middle of the board.
    EXPECT_EQ(hooks().recolor.area({3, 4}).size(), 19u);
    const auto corner = hooks().recolor.area({0, 0});
    EXPECT_LT(corner.size(), 19u);
    for (const GridIndex& g : corner) EXPECT_TRUE(layer_->isValidCell(g));
    // Ordered by column, then row.
    for (size_t i = 1; i < corner.size(); ++i)
        EXPECT_TRUE(corner[i - 1].col < corner[i].col || (corner[i - 1].col == corner[i].col && corner[i - 1].row < corner[i].row));
}

TEST_F(AreaRecolorTest, ThePainterPaintsTheAreaInOneColorAndReplacesSpecials) {
    ASSERT_NE(openBoard({"BBBBBBBB", "YYYYYYY", "GGGGGGGG", "YYYYYYY", "GGGGGGGG", "YYYYYYY"}), nullptr);
    const GridIndex centre{3, 2};
    put({4, 3}, game::createBubbleOfKind(3));   // a bomb: replaced without going off
    put({3, 4}, game::createBubbleOfKind(52));  // the boss: left alone
    auto* twoColor = dynamic_cast<game::ColorBubble*>(at(2, 2));
    twoColor->color2 = BubbleColors::Red;
    at(2, 3)->markDistance = 0.5f;  // removed in the same step: left alone
    const BubbleColors before = letter(2, 3) == 'Y' ? BubbleColors::Yellow : BubbleColors::None;
    cycle_->specials().paintBubblesAround(centre);
    // Nothing changes before the delay.
    EXPECT_EQ(at(4, 3)->type, 3);
    step(game::AreaRecolor::kPaintDelay + 0.05);
    const char painted = letter(3, 2);
    ASSERT_NE(painted, '?');
    for (const GridIndex& g : hooks().recolor.area(centre)) {
        if (g == GridIndex{3, 4} || g == GridIndex{2, 3}) continue;
        EXPECT_EQ(letter(g.col, g.row), painted) << g.col << "," << g.row;
        EXPECT_EQ(at(g.col, g.row)->type, 1);
        EXPECT_EQ(at(g.col, g.row)->storedSecondColor(), BubbleColors::None);
    }
    EXPECT_EQ(at(3, 4)->type, 52);
    EXPECT_EQ(at(2, 3)->color(), before);
    EXPECT_EQ(letter(3, 5), 'Y');  // three rows below: outside the area
}

TEST_F(AreaRecolorTest, TheBubblifierMakesPlainBubblesAndKeepsPlainColors) {
    ASSERT_NE(openBoard({"BBBBBBBB", "YYYYYYY", "GGGGGGGG", "YYYYYYY", "GGGGGGGG"}), nullptr);
    put({4, 2}, game::createBubbleOfKind(3));
    at(3, 2)->setTop(game::BubbleTopKind::Cover, true);
    cycle_->specials().resetBubblesAround({3, 2});
    step(game::AreaRecolor::kResetDelay + 0.05);
    EXPECT_EQ(at(4, 2)->type, 1);
    EXPECT_EQ(letter(2, 2), 'G');  // plain colors stay
    EXPECT_FALSE(at(3, 2)->hasTop(game::BubbleTopKind::Cover));
}

}  // namespace
}  // namespace boardtest
