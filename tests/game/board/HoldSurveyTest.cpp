// Hold and drops on small fixture boards: what stays hanging, what falls (and really leaves
// the board, scored as dropped), and the board survey's level target.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "game/board/HoldSurvey.h"
#include "game/board/movers/MoverHooks.h"
#include "game/bubbles/BubbleCatalogue.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/CountingBubbles.h"
#include "game/bubbles/PlainBubbles.h"
#include "game/hud/ScoreProgressBar.h"
#include "game/level/BubbleKind.h"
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

// The cells the falls leave are read as empty cells at once and take their place under the
// board node in a later frame than the one they were made in, like cells placed whole, and
// their look once needed; a cell taken by a new bubble before then is not put back, and one
// moved to another cell is still finished.
TEST_F(ShotCycleTest, CellsLeftByFallsAreEmptyAtOnceAndTakeTheirBoardPlaceNextFrame) {
    ASSERT_NE(openBoard({"RR......", "R......", "..YB....", "...B..."}), nullptr);
    cycle_->hold.checkDrops();
    const GridIndex fallen[] = {{2, 2}, {3, 2}, {3, 3}};
    for (const GridIndex& cell : fallen) {
        const game::Bubble* b = at(cell.col, cell.row);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isEmpty());
        EXPECT_EQ(b->column, cell.col);
        EXPECT_EQ(b->row, cell.row);
        EXPECT_EQ(b->getPosition(), layer_->cellPosition(cell));
        EXPECT_EQ(b->getScale(), layer_->bubbleScale);
    }
    cycle_->hold.surveyBoard();
    EXPECT_EQ(layer_->liveRows, 2);

    // (2,2) is taken by a new bubble; (3,3) trades places with the empty cell (5,3), as a
    // flier does.
    engine::RefPtr<game::Bubble> taken(at(2, 2));
    put({2, 2}, game::ColorBubble::create(BubbleColors::Red));
    engine::RefPtr<game::Bubble> moved(at(3, 3));
    engine::RefPtr<game::Bubble> other(at(5, 3));
    layer_->board[3][5] = moved;
    layer_->board[3][3] = other;
    moved->column = 5;
    other->column = 3;
    const engine::RefPtr<game::Bubble> whole(layer_->placeEmptyBubble({6, 3}, true));

    // Made between frames: the frame that follows counts as the one they were made in.
    step(1.0 / 60);
    EXPECT_EQ(at(3, 2)->viewRoot, nullptr);
    EXPECT_EQ(at(3, 2)->getParent(), nullptr);
    step(1.0 / 60);
    EXPECT_EQ(taken->getParent(), nullptr);
    EXPECT_EQ(taken->viewRoot, nullptr);
    for (game::Bubble* b : {at(3, 2), moved.get()}) {
        SCOPED_TRACE(b->column);
        EXPECT_EQ(b->getParent(), layer_->boardNode);
        EXPECT_EQ(b->getLocalZOrder(), whole->getLocalZOrder());
        EXPECT_TRUE(b->isRunning());
        // The look waits until something needs it, and is then the one made at once.
        EXPECT_EQ(b->viewRoot, nullptr);
        static_cast<game::EmptyCellBubble*>(b)->finishLook();
        ASSERT_NE(b->viewRoot, nullptr);
        EXPECT_EQ(b->viewRoot->getParent(), b);
        EXPECT_EQ(b->getChildrenCount(), whole->getChildrenCount());
        EXPECT_EQ(b->viewRoot->getUserObject(), whole->viewRoot->getUserObject());
        EXPECT_TRUE(b->viewRoot->isRunning());
    }
}

// A drop check run by a frame's actions, as the shot cycle runs it, leaves its cells waiting
// through that frame's update: they take their board place in the next frame, and their look
// still only when needed.
TEST_F(ShotCycleTest, CellsLeftByFallsInAFrameTakeTheirBoardPlaceInTheNextOne) {
    ASSERT_NE(openBoard({"RR......", "R......", "..YB....", "...B..."}), nullptr);
    cycle_->after(0, [this] { cycle_->hold.checkDrops(); });
    step(1.0 / 60);
    ASSERT_TRUE(at(3, 3)->isEmpty());
    EXPECT_EQ(at(3, 3)->viewRoot, nullptr);
    EXPECT_EQ(at(3, 3)->getParent(), nullptr);
    step(1.0 / 60);
    EXPECT_EQ(at(3, 3)->getParent(), layer_->boardNode);
    EXPECT_EQ(at(3, 3)->viewRoot, nullptr);
    step(1.0);
    EXPECT_EQ(at(3, 3)->viewRoot, nullptr) << "nothing in play needed the look";
}

// A fall takes the mirror parts beside it off the board with it; elsewhere they stay. The
// part is put after the last survey, so only the drop check itself can know of it.
TEST_F(ShotCycleTest, AFallTakesTheMirrorPartsBesideItAlong) {
    struct PartCase {
        const char* name;
        std::vector<std::string> board;
        GridIndex part;
        int drops;  // the bubbles scored as dropped
        bool partLeft;
    };
    const PartCase cases[] = {
        {"a loose part beside a loose bubble", {"RRRRRRRR", ".......", "..GX...."}, {3, 2}, 1, true},
        {"a held part with a loose bubble far off",
         {"RRRRRRRR", "...X...", "........", ".......", "G......."},
         {3, 1},
         1,
         false},
    };
    for (const PartCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openBoard(c.board), nullptr);
        put(c.part, game::BubbleType47::create(BubbleColors::Red));
        engine::RefPtr<game::Bubble> part(at(c.part.col, c.part.row));
        const int before = game::ScoreProgressBar::score;
        cycle_->hold.checkDrops();
        EXPECT_EQ(game::ScoreProgressBar::score - before, c.drops * 30);
        EXPECT_EQ(at(c.part.col, c.part.row)->isEmpty(), c.partLeft);
        EXPECT_EQ(part->getParent() == nullptr, c.partLeft) << "taken off the board, not falling";
        layer_->removeFromParent();
    }
}

TEST_F(ShotCycleTest, DropsScoreWithTheComboOutsideKeywordLevels) {
    ASSERT_NE(openBoard({"RR......", "R......", "..YB....", "...B..."}, kTextLevel), nullptr);
    layer_->comboCount = 2;
    const int before = game::ScoreProgressBar::score;
    cycle_->hold.checkDrops();
    EXPECT_EQ(game::ScoreProgressBar::score - before, 3 * (30 + 40 * 2));
}

// The board's rules with every change of the target counter written down.
class CountingHooks : public game::MoverHooks {
public:
    using MoverHooks::MoverHooks;
    void addTargetCount(int delta) override {
        changes.push_back(delta);
        MoverHooks::addTargetCount(delta);
    }
    std::vector<int> changes;
};

TEST_F(ShotCycleTest, ADropLowersTheTargetCounterOnceByEveryColorBubbleThatFell) {
    struct DropCase {
        const char* name;
        std::vector<std::string> board;
        std::vector<int> changes;
    };
    const DropCase cases[] = {
        {"nothing loose", {"RRRRRRRR", "RRRRRRR"}, {}},
        {"one loose bubble", {"RRRRRRRR", ".......", "...G...."}, {-1}},
        {"a loose block of eleven", {"RRRRRRRR", ".......", "YYYYYYYY", "GGG...."}, {-11}},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openBoard(c.board), nullptr);
        auto hooks = std::make_unique<CountingHooks>(*layer_);
        CountingHooks* counting = hooks.get();
        cycle_->setSpecials(std::move(hooks));
        layer_->screen().setTargetCount(20);
        cycle_->hold.checkDrops();
        EXPECT_EQ(counting->changes, c.changes);
        int dropped = 0;
        for (const int change : c.changes) dropped -= change;
        EXPECT_EQ(layer_->screen().targetCount(), std::max(0, 20 - dropped));
        layer_->removeFromParent();
    }
}

TEST_F(ShotCycleTest, TheTargetCounterStopsAtZeroWhenMoreFallThanItShows) {
    ASSERT_NE(openBoard({"RRRRRRRR", ".......", "YYYYYYYY", "GGG...."}), nullptr);
    layer_->screen().setTargetCount(4);
    cycle_->hold.checkDrops();
    EXPECT_EQ(layer_->screen().targetCount(), 0);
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

TEST_F(ShotCycleTest, AnEmptyCellBesideAHeldGearHoldsWhatHangsOnIt) {
    // The yellow bubble (2,3) touches nothing held but the empty cell (3,2); a gear in (4,2)
    // beside the red column makes that cell hold.
    ASSERT_NE(openBoard({"...R....", "...R...", "........", "..Y...."}), nullptr);
    EXPECT_EQ(cycle_->hold.markHeldBubbles(), 1);
    EXPECT_EQ(at(2, 3)->holdState, game::HoldSurvey::kLoose);
    put({4, 2}, game::createBubbleOfKind(game::BubbleKind::kGear));
    EXPECT_EQ(cycle_->hold.markHeldBubbles(), 0);
    EXPECT_EQ(at(3, 2)->holdState, game::HoldSurvey::kHeld);
    EXPECT_EQ(at(2, 3)->holdState, game::HoldSurvey::kHeld);
    layer_->placeEmptyBubble({4, 2}, true);
    EXPECT_EQ(cycle_->hold.markHeldBubbles(), 1);
}

TEST_F(ShotCycleTest, SurveyFollowsTheColorsAndListedKindsAsTheBoardChanges) {
    using Colors = std::set<BubbleColors>;
    ASSERT_NE(openBoard({"RRYY....", "......."}), nullptr);
    cycle_->hold.surveyBoard();
    EXPECT_EQ(layer_->colorsOnBoard, (Colors{BubbleColors::Red, BubbleColors::Yellow}));
    EXPECT_TRUE(cycle_->lockBubbles.empty());

    // The same colors in other cells, then one color fewer, then one more.
    paint({"YYRR....", "......."});
    cycle_->hold.surveyBoard();
    EXPECT_EQ(layer_->colorsOnBoard, (Colors{BubbleColors::Red, BubbleColors::Yellow}));
    paint({"RRRR....", "......."});
    cycle_->hold.surveyBoard();
    EXPECT_EQ(layer_->colorsOnBoard, (Colors{BubbleColors::Red}));
    paint({"RRRR....", "G......"});
    cycle_->hold.surveyBoard();
    EXPECT_EQ(layer_->colorsOnBoard, (Colors{BubbleColors::Red, BubbleColors::Green}));
    layer_->colorsOnBoard.insert(BubbleColors::Blue);  // a stale entry is not kept
    cycle_->hold.surveyBoard();
    EXPECT_EQ(layer_->colorsOnBoard, (Colors{BubbleColors::Red, BubbleColors::Green}));

    // A lock put on a surveyed board is listed by the next survey, and dropped once it is gone.
    put({4, 0}, game::CountdownLockBubble::create(5, false));
    cycle_->hold.surveyBoard();
    ASSERT_EQ(cycle_->lockBubbles.size(), 1u);
    EXPECT_EQ(cycle_->lockBubbles[0].get(), at(4, 0));
    layer_->placeEmptyBubble({4, 0}, true);
    cycle_->hold.surveyBoard();
    EXPECT_TRUE(cycle_->lockBubbles.empty());
}

// What hangs on a board with a net and an anchor: one letter per cell, H held, L loose and
// . for an empty cell. The skull (X) is an anchor; the net sits on the green bubble (3,2).
const std::vector<std::string> kNetAndAnchor = {"R.......", "R......", "...GG...", "...B...", "......Y.", "......X",
                                                ".Y......"};
const std::vector<std::string> kNetAndAnchorHolds = {"H.......", "H......", "...HH...", "...H...", "......H.",
                                                     "......H", ".L......"};

TEST_F(ShotCycleTest, HoldsComeFromTheTopNetsAndAnchorsAlsoAfterTheBoardChanges) {
    auto addSpecials = [this] {
        put({6, 5}, game::createBubbleOfKind(game::BubbleKind::kSkull));
        at(3, 2)->setTop(game::BubbleTopKind::Net, true);
    };
    // Hold states of the fixture's rows, empty cells included.
    auto holdStates = [this] {
        std::vector<int> states;
        for (int r = 0; r < kLevelRows; ++r)
            for (int c = 0; c < layer_->cols; ++c)
                if (const game::Bubble* b = at(c, r)) states.push_back(b->holdState);
        return states;
    };
    auto holdLetters = [this] {
        std::vector<std::string> out;
        for (size_t r = 0; r < kNetAndAnchorHolds.size(); ++r) {
            std::string row;
            for (size_t c = 0; c < kNetAndAnchorHolds[r].size(); ++c) {
                const game::Bubble* b = at(static_cast<int>(c), static_cast<int>(r));
                row += !b || b->isEmpty() ? '.' : b->holdState == game::HoldSurvey::kHeld ? 'H' : 'L';
            }
            out.push_back(row);
        }
        return out;
    };

    ASSERT_NE(openBoard(kNetAndAnchor), nullptr);
    addSpecials();
    EXPECT_EQ(cycle_->hold.markHeldBubbles(), 1);
    EXPECT_EQ(holdLetters(), kNetAndAnchorHolds);
    const std::vector<int> fresh = holdStates();
    layer_->removeFromParent();

    // A board whose lower part falls off first, so the survey's buffers have been used.
    ASSERT_NE(openBoard({"RRRR....", ".......", "YYYYYYYY", "GGGGGGG", "BBBBBBBB", "PPPPPPP", "YYYYYYYY"}), nullptr);
    cycle_->hold.checkDrops();
    step(1.5);
    EXPECT_EQ(picture(3), (std::vector<std::string>{"RRRR....", ".......", "........"}));
    paint(kNetAndAnchor);
    addSpecials();
    EXPECT_EQ(cycle_->hold.markHeldBubbles(), 1);
    EXPECT_EQ(holdLetters(), kNetAndAnchorHolds);
    EXPECT_EQ(holdStates(), fresh);

    // Once the live board starts a row lower, the top row no longer touches it: (0,0) is loose.
    layer_->geometry.startLine = 1;
    EXPECT_EQ(cycle_->hold.markHeldBubbles(), 2);
    EXPECT_EQ(at(0, 0)->holdState, game::HoldSurvey::kLoose);
    EXPECT_EQ(at(0, 1)->holdState, game::HoldSurvey::kHeld);
}

// A net comes off, and a ring bubble leaves, once nothing but empty cells is around it; the
// cell sits anywhere in the live rows, the board's corners included.
TEST_F(ShotCycleTest, NetsAndRingsWithNothingAroundThemGo) {
    struct Case {
        const char* name;
        std::vector<std::string> board;  // X: the cell of the net or ring
        GridIndex cell;
        bool ring;   // a ring bubble in the cell, else a red bubble with a net
        bool alone;  // nothing but empty cells around it
    };
    const Case cases[] = {
        {"a lone net in the middle", {"R.......", ".......", "...X...."}, {3, 2}, false, true},
        {"a net beside a bubble", {"R.......", ".......", "...XY..."}, {3, 2}, false, false},
        {"a lone net in the top row's last cell", {"R......X"}, {7, 0}, false, true},
        {"a lone net in the first cell", {"X.R.....", ".......", "..Y....."}, {0, 0}, false, true},
        {"a lone ring", {"R.......", ".......", "....X..."}, {4, 2}, true, true},
        {"a ring under a bubble", {"....R...", "...X..."}, {3, 1}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openBoard(c.board), nullptr);
        game::Bubble* b =
            c.ring ? game::createBubbleOfKind(game::BubbleKind::kLoop27) : game::ColorBubble::create(BubbleColors::Red);
        ASSERT_NE(b, nullptr);
        if (!c.ring) b->setTop(game::BubbleTopKind::Net, true);
        put(c.cell, b);
        layer_->surveyBoard();
        cycle_->hold.checkNets();
        step(1.0);
        if (c.ring)
            EXPECT_EQ(at(c.cell.col, c.cell.row)->type == game::BubbleKind::kLoop27, !c.alone);
        else
            EXPECT_EQ(b->hasTop(game::BubbleTopKind::Net), !c.alone);
        layer_->removeFromParent();
    }
}

// Every stored cell's hold state after the hold marks, row by row: H held, L loose for
// bubbles; h held, r reached, l loose for empty cells; - for a cell without a bubble.
struct HoldMapCase {
    const char* name;
    std::vector<std::string> board;
    std::vector<std::pair<GridIndex, int>> specials;  // kinds put over the painted board
    int startLine;
    int loose;
    std::vector<std::string> states;
};

TEST_F(ShotCycleTest, HoldStatesOfEveryCellOnHandBuiltBoards) {
    using game::BubbleKind::kGear;
    using game::BubbleKind::kLoop27;
    using game::BubbleKind::kSkull;
    const HoldMapCase cases[] = {
        {"an empty board", {}, {}, 0, 0, {}},
        {"the top row alone", {"RYGBPRYG"}, {}, 0, 0, {"HHHHHHHH", "rrrrrrrl"}},
        {"columns down both walls",
         {"R......R", "R.....R", "R......R", "R.....R", "Y......Y"},
         {},
         0,
         0,
         {"HrllllrH", "HrlllrHl", "HrllllrH", "HrlllrHl", "HrllllrH", "rlllllrl"}},
        {"nothing touches the top",
         {"........", ".......", "RRRRRRRR", "GGGGGGG"},
         {},
         0,
         15,
         {"llllllll", "llllllll", "LLLLLLLL", "LLLLLLLl"}},
        {"the live board starts a row lower",
         {"RRRRRRRR", "GGGGGGG", "BB......"},
         {},
         1,
         8,
         {"LLLLLLLL", "HHHHHHHl", "HHrrrrrr", "rrllllll"}},
        {"a gear holds an empty cell beside it",
         {"...R....", "...R...", "........", "..Y...."},
         {{{4, 2}, kGear}},
         0,
         0,
         {"llrHrrll", "llrHhrll", "llrhHhrl", "lrHhhrll", "llrrrrll"}},
        {"a lone gear and an anchor",
         {"R.......", ".......", "..X.....", ".......", "......X."},
         {{{2, 2}, kGear}, {{6, 4}, kSkull}},
         0,
         1,
         {"Hrllllll", "rlllllll", "llLlllll", "lllllrrl", "lllllrHr", "lllllrrl"}},
        {"rings hold only through other kinds",
         {"R.......", "X......", "XY......"},
         {{{0, 1}, kLoop27}, {{0, 2}, kLoop27}},
         0,
         0,
         {"Hrllllll", "Hrllllll", "HHrlllll", "rrllllll"}},
    };
    for (const HoldMapCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openBoard(c.board), nullptr);
        for (const auto& [cell, kind] : c.specials) put(cell, game::createBubbleOfKind(kind));
        layer_->geometry.startLine = c.startLine;
        EXPECT_EQ(cycle_->hold.markHeldBubbles(), c.loose);
        std::vector<std::string> states;
        for (int r = 0; r < layer_->rows; ++r) {
            std::string row;
            for (int col = 0; col < layer_->cols; ++col) {
                const game::Bubble* b = layer_->bubbleAt({col, r});
                const char* letters = b && b->isEmpty() ? "lrh" : "LRH";
                row += !b ? '-' : letters[std::clamp(b->holdState, -1, 1) + 1];
            }
            states.push_back(row);
        }
        // Below the rows given nothing is held or reached.
        std::vector<std::string> expected = c.states;
        expected.resize(static_cast<size_t>(layer_->rows), std::string(static_cast<size_t>(layer_->cols), 'l'));
        EXPECT_EQ(states, expected);
        layer_->removeFromParent();
    }
}

}  // namespace
}  // namespace boardtest
