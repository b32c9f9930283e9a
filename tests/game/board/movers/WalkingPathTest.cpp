// The walking-path mode on fixture boards: the panda's way through the open cells, the win
// when it reaches the top row, and the cases where it does not walk.
#include <gtest/gtest.h>

#include <memory>

#include "game/board/NodeBubbleBottomRing.h"
#include "game/board/movers/MoverHooks.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/ColorBubble.h"
#include "game/level/LevelDataStore.h"
#include "game/play/LayerPlayHud.h"
#include "tests/game/board/ShotCycleFixture.h"

namespace boardtest {
namespace {

using game::GridIndex;

class WalkingPathTest : public ShotCycleTest {
protected:
    static constexpr int kShots = 17;

    // A mode-1 keyword level painted like the fixture boards ('R' a red bubble, '.' empty).
    void openPathBoard(const std::vector<std::string>& rows, bool replaceHooks = false) {
        std::string t = "MODE 1\nLIMIT 0/" + std::to_string(kShots) + "\nSTARS 0/0/3000\nRANDOMCOLOR 1/1/1/1/1/0\n";
        for (int r = 0; r < kLevelRows; ++r) {
            for (int c = 0; c < kColumns; ++c) t += (c ? " " : "") + std::string(r % 2 == 1 && c == kColumns - 1 ? "0" : "1");
            t += '\n';
        }
        installLevel(kKeywordLevel, t);
        layer_ = openLevel(kKeywordLevel);
        ASSERT_NE(layer_, nullptr);
        cycle_ = game::ShotCycle::of(layer_);
        // As the play screen does, right after the layer's creation and its first walk began.
        if (replaceHooks) cycle_->setSpecials(std::make_unique<game::MoverHooks>(*layer_));
        step(2.0);
        for (int r = 0; r < layer_->rows; ++r)
            for (int c = 0; c < layer_->cols; ++c) {
                const bool red = r < static_cast<int>(rows.size()) && c < static_cast<int>(rows[static_cast<size_t>(r)].size()) &&
                                 rows[static_cast<size_t>(r)][static_cast<size_t>(c)] == 'R';
                if (red) put({c, r}, game::ColorBubble::create(game::BubbleColors::Red));
                else layer_->placeEmptyBubble({c, r}, true);
            }
        layer_->refreshAllBubbles();
    }
    game::MoverHooks& hooks() { return dynamic_cast<game::MoverHooks&>(cycle_->specials()); }
};

TEST_F(WalkingPathTest, OutsideModeOneThereIsNoWalkerAndNoExtraRow) {
    ASSERT_NE(openBoard({"RRRRRRRR"}), nullptr);
    EXPECT_EQ(layer_->walkerSkeleton, nullptr);
    EXPECT_FALSE(cycle_->specials().checkWalkingPath());
}

TEST_F(WalkingPathTest, ModeOneAddsSixRowsAndPutsTheWalkerOnTheBoard) {
    openPathBoard({"RRRRRRRR"});
    EXPECT_EQ(layer_->rows, kLevelRows + 2 + game::WalkingPath::kExtraRows);
    ASSERT_NE(layer_->walkerSkeleton, nullptr);
    EXPECT_TRUE(layer_->isValidCell(layer_->walkerCell));
}

TEST_F(WalkingPathTest, HooksReplacedDuringTheFirstWalkStillFinishIt) {
    openPathBoard({"RRRRRRRR"}, true);
    ASSERT_NE(layer_->walkerSkeleton, nullptr);
    // The walk ran to its end (its last step reaches the hooks in place by then).
    EXPECT_EQ(layer_->walkerSkeleton->getNumberOfRunningActions(), 0u);
    EXPECT_NE(layer_->walkerSkeleton->getPosition(), engine::Vec2(game::WalkingPath::kStartX, game::WalkingPath::kStartY));
}

TEST_F(WalkingPathTest, ArrivalInTheTopRowWinsWithTheShotsLeft) {
    // One open column from row 1 down through the bubbles.
    openPathBoard({"RRRRRRRR", "RRR.RRR", "RRR.RRRR", "RRR.RRR"});
    layer_->walkerCell = {3, 6};
    layer_->pathGoal = {3, 6};
    ASSERT_TRUE(cycle_->specials().checkWalkingPath());
    EXPECT_EQ(layer_->pathGoal, (GridIndex{3, 1}));
    const auto path = hooks().walkingPath.findPath({3, 6}, {3, 1});
    ASSERT_GE(path.size(), 6u);
    for (const GridIndex& g : path) {
        EXPECT_NE(g.row, 0);
        EXPECT_TRUE(at(g.col, g.row)->isPathCell()) << g.col << "," << g.row;
    }
    // 0.3 s for the first cell and 0.1 s for each further one, then 0.5 s to the win.
    step(game::WalkingPath::walkTime(path.size()) + 0.1);
    EXPECT_EQ(layer_->walkerCell, (GridIndex{3, 1}));
    EXPECT_TRUE(layer_->levelFinished);
    EXPECT_FALSE(cycle_->completion.isCompleted());
    step(0.6);
    EXPECT_TRUE(cycle_->completion.isCompleted());
    EXPECT_EQ(game::LayerBoardPlay::bottomLeftBubble, kShots);
}

TEST_F(WalkingPathTest, AWalkShortOfTheTopEndsTheTurnAgainAndAOneCellPathDoesNotWalk) {
    openPathBoard({"RRRRRRRR", "RRRRRRR", "RRRRRRRR", "RRR.RRR"});
    layer_->walkerCell = {3, 6};
    ASSERT_TRUE(cycle_->specials().checkWalkingPath());
    step(2.0);
    EXPECT_EQ(layer_->walkerCell, (GridIndex{3, 3}));
    EXPECT_FALSE(layer_->levelFinished);
    // Now the panda stands on its goal: nothing to walk.
    EXPECT_FALSE(cycle_->specials().checkWalkingPath());
    EXPECT_EQ(layer_->walkerCell, (GridIndex{3, 3}));
}

TEST_F(WalkingPathTest, APandaWhoseCellWasTakenStepsOutToTheOpenCells) {
    openPathBoard({"RRRRRRRR", "RRRRRRR", "RRRRRRRR", "RRR.RRR"});
    // A bubble put on the panda's cell (a spit, a refill) does not trap it.
    layer_->walkerCell = {3, 4};
    put({3, 4}, game::ColorBubble::create(game::BubbleColors::Red));
    ASSERT_TRUE(cycle_->specials().checkWalkingPath());
    step(2.0);
    EXPECT_EQ(layer_->walkerCell, (GridIndex{3, 3}));
}

}  // namespace
}  // namespace boardtest
