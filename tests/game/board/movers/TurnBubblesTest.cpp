// The per-turn changes on fixture boards: color shifters, walking snow monsters and
// octopuses, redrawn shot values and monster heads that spit bubbles.
#include <gtest/gtest.h>

#include "game/board/movers/MoverHooks.h"
#include "game/bubbles/BubbleCatalogue.h"
#include "game/bubbles/ColorAdoptingBubbles.h"
#include "tests/game/board/ShotCycleFixture.h"

namespace boardtest {
namespace {

using game::BubbleColors;
using game::BubbleTopKind;
using game::GridIndex;

class TurnBubblesTest : public ShotCycleTest {
protected:
    // The cast is to a reference, so a cycle whose specials are of another type throws
    // std::bad_cast here instead of handing out a null pointer.
    game::MoverHooks& hooks() { return dynamic_cast<game::MoverHooks&>(cycle_->specials()); }
    // Counts over the whole grid and skips cells that hold no bubble. A total of one after a walk
    // shows that the walker moved and was not copied, wherever it went.
    int countTop(BubbleTopKind kind) const {
        int n = 0;
        for (int r = 0; r < layer_->rows; ++r)
            for (int c = 0; c < layer_->cols; ++c)
                if (at(c, r) && at(c, r)->hasTop(kind)) ++n;
        return n;
    }
};

TEST_F(TurnBubblesTest, AColorShifterTakesANewColorUnlessTheBoardHasOnlyItsOwn) {
    // On the all-red board the red shifter has no other color to take and stays red. The second
    // row adds yellow, green, blue and purple, so the new color must differ from red.
    for (const char* row : {"RRRRRRRR", "RYGBPRYG"}) {
        SCOPED_TRACE(row);
        ASSERT_NE(openBoard({row, "RRRRRRR"}), nullptr);
        auto* shifter = dynamic_cast<game::ColorShiftBubble*>(game::createBubbleOfKind(25));
        ASSERT_NE(shifter, nullptr);
        shifter->setColor(BubbleColors::Red);
        put({2, 1}, shifter);
        // The survey comes after the shifter is placed, so that it covers the finished board.
        layer_->surveyBoard();
        cycle_->specials().advanceTurnBubbles();
        // Wrapping the row in a string compares the text; two char pointers would compare
        // addresses.
        if (std::string(row) == "RRRRRRRR") {
            EXPECT_EQ(shifter->colorValue(), BubbleColors::Red);
        } else {
            EXPECT_NE(shifter->colorValue(), BubbleColors::Red);
        }
    }
}

TEST_F(TurnBubblesTest, ASnowMonsterWithOnlyIcedNeighboursStillMovesAndLeavesIce) {
    ASSERT_NE(openBoard({"RRRRRRRR", "RRRRRRR", "RRRRRRRR", "RRRRRRR"}), nullptr);
    const GridIndex home{3, 2};
    at(home.col, home.row)->setTop(BubbleTopKind::SnowMonster, true);
    // Ice goes on every neighbour, so a walk that accepted only ice-free cells would find no
    // target and the monster would stay.
    for (const GridIndex& n : layer_->neighbourCells(home)) at(n.col, n.row)->setTop(BubbleTopKind::Ice, true);
    layer_->surveyBoard();
    cycle_->specials().advanceTurnBubbles();
    EXPECT_TRUE(at(home.col, home.row)->hasTop(BubbleTopKind::SnowMonster));  // it walks 0.35 s later
    step(0.4);
    EXPECT_FALSE(at(home.col, home.row)->hasTop(BubbleTopKind::SnowMonster));
    EXPECT_TRUE(at(home.col, home.row)->hasTop(BubbleTopKind::Ice));
    // One monster on the whole board and one among the neighbours together mean a single step to
    // an adjacent cell, with no copy left elsewhere.
    EXPECT_EQ(countTop(BubbleTopKind::SnowMonster), 1);
    int onNeighbour = 0;
    for (const GridIndex& n : layer_->neighbourCells(home))
        if (at(n.col, n.row)->hasTop(BubbleTopKind::SnowMonster)) ++onNeighbour;
    EXPECT_EQ(onNeighbour, 1);
}

TEST_F(TurnBubblesTest, AFarSnowMonsterStaysWhileAnOctopusWalksAnywhere) {
    ASSERT_NE(openBoard({"RRRRRRRR", "RRRRRRR", "RRRRRRRR", "RRRRRRR", "RRRRRRRR", "RRRRRRR"}), nullptr);
    layer_->surveyBoard();
    layer_->visibleRowLimit = 2;  // row 0 lies more rows above the lowest live row
    // Both walkers stand in row 0 at the same distance from the scan start, so only their kind can
    // explain why one stays. Columns 2 and 5 are not adjacent, which keeps them out of each
    // other's way.
    at(2, 0)->setTop(BubbleTopKind::SnowMonster, true);
    at(5, 0)->setTop(BubbleTopKind::Octopus, true);
    // The scan starts at row 3: row 0 is its fourth row, still inside the first
    // visibleRowLimit + 2 rows, but 3 rows above the start, more than visibleRowLimit.
    layer_->liveRows = 3;
    cycle_->specials().advanceTurnBubbles();
    step(0.4);
    EXPECT_TRUE(at(2, 0)->hasTop(BubbleTopKind::SnowMonster));
    EXPECT_FALSE(at(5, 0)->hasTop(BubbleTopKind::Octopus));
    EXPECT_TRUE(at(5, 0)->hasTop(BubbleTopKind::Shell));  // the mark it leaves behind
    EXPECT_EQ(countTop(BubbleTopKind::Octopus), 1);
}

TEST_F(TurnBubblesTest, ShotValuesAreDrawnAgainAndNeverZero) {
    ASSERT_NE(openBoard({"RRRRRRRR", "RRRRRRR"}), nullptr);
    layer_->surveyBoard();
    // The new value is drawn at random, so a single pass could miss a zero. Each round starts
    // again from 2 and reads the field right after the call, before any time passes. The accepted
    // results are -3 to -1 and 1 to 3.
    for (int i = 0; i < 20; ++i) {
        at(1, 1)->plusMinusValue = 2;
        cycle_->specials().advanceTurnBubbles();
        const int v = at(1, 1)->plusMinusValue;
        EXPECT_TRUE((v >= 1 && v <= 3) || (v >= -3 && v <= -1)) << v;
    }
    step(0.4);
}

TEST_F(TurnBubblesTest, AMonsterHeadSpitsAtMostThreeAndNothingWithoutRoom) {
    ASSERT_NE(openBoard({"RRRRRRRR", "RRRRRRR"}), nullptr);
    game::Bubble* head = game::createBubbleOfKind(59);
    put({3, 0}, head);
    layer_->surveyBoard();
    // The list is taken before the spit and reused for the count afterwards, because the filled
    // cells are no longer empty and a new list would not include them.
    const auto cells = hooks().turnBubbles.spitCells();
    // With fewer than three places, the expected count of exactly three filled cells could not be
    // reached.
    ASSERT_GE(cells.size(), 3u);
    for (const GridIndex& g : cells) EXPECT_TRUE(at(g.col, g.row)->isEmpty());
    hooks().turnBubbles.spitMonsterHeadBubbles(head);
    int filled = 0;
    for (const GridIndex& g : cells) filled += at(g.col, g.row)->isEmpty() ? 0 : 1;
    EXPECT_EQ(filled, 3);
    // A full board leaves no empty cell next to a bubble within reach.
    ASSERT_NE(openBoard({"RRRRRRRR", "RRRRRRR", "RRRRRRRR", "RRRRRRR", "RRRRRRRR", "RRRRRRR", "RRRRRRRR", "RRRRRRR",
                         "RRRRRRRR", "RRRRRRR", "RRRRRRRR", "RRRRRRR"}),
              nullptr);
    // The first head went onto the earlier board, so the newly opened one gets its own. It
    // replaces a bubble and leaves the board full.
    head = game::createBubbleOfKind(59);
    put({3, 0}, head);
    layer_->surveyBoard();
    EXPECT_TRUE(hooks().turnBubbles.spitCells().empty());
    // Nothing is checked after this call: it only has to return normally when there is no cell to
    // fill.
    hooks().turnBubbles.spitMonsterHeadBubbles(head);
}

}  // namespace
}  // namespace boardtest
