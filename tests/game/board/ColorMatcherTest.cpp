// Color matching on small fixture boards: removal delays by distance, groups that stay
// below three, the rotator's shield, mirror bosses, the neighbours' reactions and the bounded
// firework pick.
#include <gtest/gtest.h>

#include <limits>

#include "game/bubbles/BossBubbles.h"
#include "game/bubbles/BubbleCatalogue.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/PlainBubbles.h"
#include "game/bubbles/TurningBubbles.h"
#include "tests/game/board/ShotCycleFixture.h"

namespace boardtest {
namespace {

using game::Bubble;
using game::BubbleColors;
using game::GridIndex;

// The removal delays of the first rows as digits ('.' unmarked).
std::vector<std::string> delays(const game::LayerBoardPlay& layer, int rows) {
    std::vector<std::string> out;
    for (int r = 0; r < rows; ++r) {
        std::string line;
        for (int c = 0; c < layer.geometry.rowWidth(r); ++c) {
            const float d = layer.bubbleAt({c, r})->markDistance;
            line += d < 0 ? '.' : static_cast<char>('0' + static_cast<int>(d));
        }
        out.push_back(line);
    }
    return out;
}

struct FillCase {
    const char* name;
    std::vector<std::string> board;
    GridIndex start;
    int startDelay;
    int expectedCount;
    std::vector<std::string> expectedDelays;
};

TEST_F(ShotCycleTest, ColorFillDelaysGrowWithDistanceFromTheStart) {
    const FillCase cases[] = {
        {"chain from the end", {"RRRRYYYY", "YYYYYYY"}, {0, 0}, 0, 4, {"0123....", "......."}},
        {"chain from the middle", {"RRRRYYYY", "YYYYYYY"}, {2, 0}, 0, 4, {"2101....", "......."}},
        // (0,0) touches (1,0) and the cell below it: both one step away.
        {"two neighbours", {"RRYYYYYY", "RYYYYYY"}, {0, 0}, 0, 3, {"01......", "1......"}},
        {"a bend", {"RYYYYYYY", "RYYYYYY", "YRYYYYYY"}, {0, 0}, 0, 3, {"0.......", "1......", ".2......"}},
        {"start delay 5", {"RRRYYYYY", "YYYYYYY"}, {0, 0}, 5, 3, {"567.....", "......."}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openBoard(c.board), nullptr);
        EXPECT_EQ(cycle_->matcher.markGroupByColor(c.start, BubbleColors::Red, 3, c.startDelay, false),
                  c.expectedCount);
        EXPECT_EQ(delays(*layer_, static_cast<int>(c.expectedDelays.size())), c.expectedDelays);
        layer_->removeFromParent();
    }
}

TEST_F(ShotCycleTest, GroupsBelowThreeStayUnmarked) {
    ASSERT_NE(openBoard({"RRYYYYYY", "YYYYYYY"}), nullptr);
    EXPECT_EQ(cycle_->matcher.markGroupByColor({0, 0}, BubbleColors::Red, 3, 0, false), 0);
    EXPECT_EQ(delays(*layer_, 2), (std::vector<std::string>{"........", "......."}));
    EXPECT_EQ(at(0, 0)->markKind, game::kMarkNone);
    // The same pair is a group where one bubble is enough (the color count of the board).
    EXPECT_EQ(cycle_->matcher.markGroupByColor({0, 0}, BubbleColors::Red, 1, 0, false), 2);
}

TEST_F(ShotCycleTest, DimmedStartIsNeverLeftMarked) {
    ASSERT_NE(openBoard({"RRRYYYYY"}), nullptr);
    at(0, 0)->dimState = 2;
    cycle_->matcher.markGroupByColor({0, 0}, BubbleColors::Red, 1, 0, false);
    EXPECT_EQ(at(0, 0)->markDistance, -1.0f);
    EXPECT_EQ(at(0, 0)->markKind, game::kMarkNone);
}

TEST_F(ShotCycleTest, RotatorShieldsTheCellsAlongItsAxis) {
    // (1,0) and (2,0) lie one and two cells left of the rotator in (3,0).
    struct Case {
        int angle;
        int expected;
    };
    const Case cases[] = {{0, 1}, {180, 1}, {60, 3}, {120, 3}, {240, 3}, {300, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        ASSERT_NE(openBoard({"RRRXYYYY", "YYYYYYY"}), nullptr);
        put({3, 0}, game::RotatorBubble::create(c.angle, 1));
        layer_->surveyBoard();
        EXPECT_EQ(cycle_->matcher.markGroupByColor({0, 0}, BubbleColors::Red, 1, 0, false), c.expected);
        layer_->clearAllMarks();
        EXPECT_EQ(cycle_->matcher.isShieldedByRotator(at(1, 0)), c.expected == 1);
        layer_->removeFromParent();
    }
}

// The aim passes the free cells a rotator shields instead of landing in them; without the
// rotator the same aim lands in the first of them.
TEST_F(ShotCycleTest, AimDoesNotLandInACellTheRotatorShields) {
    for (bool rotator : {false, true}) {
        SCOPED_TRACE(rotator);
        ASSERT_NE(openBoard({"YYYYYYYY", "YY..YYY"}), nullptr);
        if (rotator) put({4, 1}, game::RotatorBubble::create(0, 1));
        layer_->surveyBoard();
        const GridIndex aimed{2, 1};
        ASSERT_TRUE(layer_->bubbleAt(aimed)->isLandingCell());
        EXPECT_EQ(cycle_->matcher.isShieldedByRotator(layer_->bubbleAt(aimed)), rotator);
        layer_->updateAimDisplay(layer_->cellPosition(aimed) - shooterPosition());
        ASSERT_FALSE(layer_->aimTargetCell.isNone());
        if (rotator) {
            EXPECT_NE(layer_->aimTargetCell, aimed);
            EXPECT_NE(layer_->aimTargetCell, (GridIndex{3, 1}));
        } else {
            EXPECT_EQ(layer_->aimTargetCell, aimed);
        }
        layer_->removeFromParent();
    }
}

TEST_F(ShotCycleTest, ShieldedNeighbourDoesNotReact) {
    ASSERT_NE(openBoard({"..X.Y...", "YYYYYYY"}), nullptr);
    put({2, 0}, game::createBubbleOfKind(10));
    put({4, 0}, game::RotatorBubble::create(180, 1));
    layer_->surveyBoard();
    EXPECT_EQ(cycle_->matcher.touchNeighbours(nullptr, {1, 0}, true), 0);
    EXPECT_EQ(at(2, 0)->markDistance, -1.0f);
}

TEST_F(ShotCycleTest, MirrorBossJoinsThroughItsPartAndCountsOnce) {
    ASSERT_NE(openBoard({"RRXXYYYY", "YYYYYYY"}), nullptr);
    put({2, 0}, game::BubbleType47::create(BubbleColors::Red));
    put({3, 0}, game::BossMirrorBubble::create(BubbleColors::Red));
    layer_->surveyBoard();
    EXPECT_EQ(cycle_->matcher.markGroupByColor({0, 0}, BubbleColors::Red, 3, 0, false), 3);
    EXPECT_EQ(at(3, 0)->markDistance, 2.0f);  // the core, at the part's distance
    EXPECT_EQ(at(2, 0)->markDistance, 2.0f);  // the part, marked with its core
    EXPECT_EQ(at(3, 0)->getTag(), -1);        // the part lies left of the core
}

struct ReactionCase {
    const char* name;
    int kind;
    GridIndex cell;  // where the neighbour stands; the shot lands in (2, 2)
    int arrow;
    bool real;
    int result;
    float delay;
};

TEST_F(ShotCycleTest, NeighboursReactToTheLandedShot) {
    const ReactionCase cases[] = {
        {"touch-popped special", 10, {3, 2}, -1, true, 1, 0},
        {"touch-popped in the preview too", 10, {3, 2}, -1, false, 1, 0},
        {"lets the shot's group go", 26, {3, 2}, -1, true, -2, 0},
        {"pops the shot", 51, {3, 2}, -1, true, -1, 0},
        {"fan pops the shot without going", 23, {3, 2}, -1, true, -1, -1},
        {"first hit only cracks", 37, {3, 2}, -1, true, 0, -1},
        {"crack ignores the preview", 37, {3, 2}, -1, false, 0, -1},
        {"bee ignores the preview", 66, {3, 2}, -1, false, 0, -1},
        {"broom marks in the preview", 67, {3, 2}, -1, false, 1, 0},
        {"arrow along the row reacts beside", 10, {3, 2}, 0, true, 1, 0},
        {"arrow along the row ignores above", 10, {2, 1}, 0, true, 0, -1},
        {"rising arrow reacts above right", 10, {2, 1}, 120, true, 1, 0},
    };
    for (const ReactionCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openBoard({"YYYYYYYY", "YYYYYYY"}), nullptr);
        Bubble* n = game::createBubbleOfKind(c.kind);
        ASSERT_NE(n, nullptr);
        n->arrowAngle = c.arrow;
        put(c.cell, n);
        game::ColorBubble* shot = game::ColorBubble::create(BubbleColors::Red);
        put({2, 2}, shot);
        EXPECT_EQ(cycle_->matcher.touchNeighbours(shot, {2, 2}, c.real), c.result);
        EXPECT_EQ(n->markDistance, c.delay);
        layer_->removeFromParent();
    }
}

TEST_F(ShotCycleTest, RematchWithNothingPendingRemovesNothing) {
    ASSERT_NE(openBoard({"RRRYYYYY"}), nullptr);
    EXPECT_FALSE(cycle_->matcher.rematchPendingCells());
    EXPECT_EQ(delays(*layer_, 1), (std::vector<std::string>{"........"}));
}

TEST_F(ShotCycleTest, FireworkPickEndsOnABoardOfSpecials) {
    ASSERT_NE(openBoard({"XXXXXXXX", "XXXXXXX", "X......."}), nullptr);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < layer_->geometry.rowWidth(r); ++c)
            if (letter(c, r) != '.') put({c, r}, game::createBubbleOfKind(3));
    auto* fireworks = game::BubbleType55::create();
    put({1, 2}, fireworks);
    // Only bombs to pick: the pick gives up instead of drawing for ever.
    cycle_->matcher.markFireworkTargets({1, 2}, 0.5f);
    EXPECT_TRUE(fireworks->targets.empty());

    // One ordinary bubble among them is marked once and listed once.
    put({5, 0}, game::ColorBubble::create(BubbleColors::Red));
    cycle_->matcher.markFireworkTargets({1, 2}, 0.5f);
    ASSERT_EQ(fireworks->targets.size(), 1u);
    EXPECT_EQ(fireworks->targets[0].get(), at(5, 0));
    EXPECT_FLOAT_EQ(at(5, 0)->markDistance, 1.7f);
    EXPECT_EQ(at(5, 0)->markKind, 2);
}

TEST_F(ShotCycleTest, RandomPickTakesDrawsFromTheTopOfTheRange) {
    ASSERT_NE(openBoard({"RRYYGGBB", "BBGGYYR"}), nullptr);
    // The pool's numbers are any int: the largest must pick a bubble, not wrap past the range.
    game::LayerBoardPlay::rands.assign(64, std::numeric_limits<int>::max());
    Bubble* picked = layer_->pickRandomPlainBubble(false);
    game::LayerBoardPlay::rands.clear();
    ASSERT_NE(picked, nullptr);
    EXPECT_TRUE(layer_->isValidCell({picked->column, picked->row}));
}

// A crowned color bubble copies the shooter's color; bubbles without a crown, or of another
// kind with a crown, keep theirs.
TEST_F(ShotCycleTest, OnlyCrownedColorBubblesTakeTheShooterColor) {
    ASSERT_NE(openBoard({"RRRRRRRR", "RRRRRRR"}), nullptr);
    const BubbleColors shooter = layer_->currentShooterColor();
    ASSERT_NE(shooter, BubbleColors::None);
    // A color none of the board's bubbles has now, so that every copy shows.
    const BubbleColors other = shooter == BubbleColors::Yellow ? BubbleColors::Green : BubbleColors::Yellow;
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < layer_->geometry.rowWidth(r); ++c)
            static_cast<game::ColorBubble*>(at(c, r))->setColor(other);
    at(0, 0)->setTop(game::BubbleTopKind::Crown, true);
    at(3, 1)->setTop(game::BubbleTopKind::Crown, true);
    Bubble* plain = game::createBubbleOfKind(game::BubbleKind::kPlain26);
    put({5, 0}, plain);
    plain->setTop(game::BubbleTopKind::Crown, true);
    layer_->syncMimicBubbles(10);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < layer_->geometry.rowWidth(r); ++c) {
            SCOPED_TRACE(testing::Message() << c << "," << r);
            if (c == 5 && r == 0) continue;
            const bool crowned = (c == 0 && r == 0) || (c == 3 && r == 1);
            EXPECT_EQ(static_cast<game::ColorBubble*>(at(c, r))->colorValue(), crowned ? shooter : other);
        }
    EXPECT_EQ(at(5, 0), plain);
    EXPECT_EQ(plain->type, game::BubbleKind::kPlain26);
}

}  // namespace
}  // namespace boardtest
