// The fire step and the flight: what may be fired, the time a shot takes, and a shot that
// leaves the board at the bottom.
#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/input/EventDispatcher.h"
#include "game/board/BoardScreen.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/bubbles/Bubble.h"
#include "game/bubbles/ColorBubble.h"
#include "game/play/LayerQuitLevelConfirm.h"
#include "game/play/PlayBoardScreen.h"
#include "tests/game/board/ShotCycleFixture.h"

namespace boardtest {
namespace {

using game::BubbleColors;
using game::GridIndex;

// Each case spoils one part of the aim: too few points in the path, or a target that is no cell of
// the board. Column 40 lies far beyond the 8 columns. The shooter bubble must stay, and the count
// is read after a second so that a late change would show too.
TEST_F(ShotCycleTest, ReleaseWithoutALandingCellFiresNothing) {
    ASSERT_NE(openBoard({"YYYYYYYY", "YYYYYYY"}), nullptr);
    const int shots = layer_->shotsRing->bubblesLeft();
    struct Case {
        const char* name;
        std::vector<engine::Vec2> path;
        GridIndex target;
    };
    const Case cases[] = {
        {"no path", {}, {3, 2}},
        {"a path of one point", {shooterPosition()}, {3, 2}},
        {"a path that met no landing cell", {shooterPosition(), {360, 900}}, GridIndex::none()},
        {"a target off the board", {shooterPosition(), {360, 900}}, {40, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layer_->aimPath = c.path;
        layer_->aimTargetCell = c.target;
        layer_->aimLeftBottom = false;
        EXPECT_FALSE(cycle_->fire());
        EXPECT_FALSE(cycle_->isResolving());
        EXPECT_FALSE(layer_->shooterBubbles.front()->isEmpty());
    }
    step(1.0);
    EXPECT_EQ(layer_->shotsRing->bubblesLeft(), shots);
}

TEST_F(ShotCycleTest, ShotFliesAtTwoThousandPointsASecond) {
    ASSERT_NE(openBoard({"YYYYYYYY", "YYYYYYY"}), nullptr);
    const GridIndex target{3, 2};
    // The expected time comes from the real distance, so the test holds wherever the shooter
    // stands: 1000 points would take 0.5 s.
    const double flight = shooterPosition().distance(layer_->cellPosition(target)) / 2000.0;
    ASSERT_TRUE(shootAt(target, BubbleColors::Red));
    // Stops 0.05 s early, about 100 points short of the cell, then goes on to 0.02 s past the
    // expected landing. Red under yellow rows makes no match, so the bubble is still there to be
    // read.
    step(flight - 0.05);
    EXPECT_TRUE(at(3, 2)->isEmpty());
    step(0.07);
    EXPECT_EQ(letter(3, 2), 'R');
}

// The shot count must end where it began, unlike that of a shot that lands, which costs one.
TEST_F(ShotCycleTest, ShotOutOfTheBottomLeavesWithoutLanding) {
    ASSERT_NE(openBoard({"YYYYYYYY", "YYYYYYY"}), nullptr);
    const std::vector<std::string> before = picture(4);
    const int shots = layer_->shotsRing->bubblesLeft();
    ASSERT_TRUE(shootOutOfTheBottom());
    ASSERT_TRUE(waitForTurn());
    EXPECT_EQ(picture(4), before);
    EXPECT_EQ(layer_->shotsRing->bubblesLeft(), shots);
    // Each bubble node left under the board must be the one registered in its own cell. A fired
    // bubble that was never removed would fail this, though the picture would look unchanged.
    for (engine::Node* child : layer_->boardNode->getChildren()) {
        if (auto* b = dynamic_cast<game::Bubble*>(child)) {
            EXPECT_TRUE(layer_->bubbleAt({b->column, b->row}) == b) << "a bubble node off the board";
        }
    }
}

TEST_F(ShotCycleTest, ShotThroughTheTouchInputLands) {
    ASSERT_NE(openBoard({"YYYYYYYY", "YYYYYYY"}), nullptr);
    engine::EventDispatcher& touches = director()->getEventDispatcher();
    // Straight up: the shot stops under the rows.
    const engine::Vec2 point = shooterPosition() + engine::Vec2(0, 300);
    touches.dispatchTouchBegan(0, point);
    // The target is copied before the release, so the later check does not depend on what the
    // second touch or the next aim does to the layer's field.
    const GridIndex target = layer_->aimTargetCell;
    ASSERT_TRUE(layer_->isValidCell(target));
    touches.dispatchTouchEnded(0, point);
    EXPECT_TRUE(cycle_->isResolving());
    // A second touch while the shot resolves changes nothing.
    touches.dispatchTouchBegan(0, shooterPosition() + engine::Vec2(-200, 300));
    touches.dispatchTouchEnded(0, shooterPosition() + engine::Vec2(-200, 300));
    ASSERT_TRUE(waitForTurn());
    EXPECT_FALSE(at(target.col, target.row)->isEmpty());
    // One ended turn shows that the second touch did not fire a shot of its own.
    EXPECT_EQ(cycle_->state.turnsEnded, 1);
}

// The board alone, as a level editor holds it: no HUD and no level panels, and a shot still
// flies, lands, matches and ends its turn, leaving the play scene's flags alone.
TEST_F(ShotCycleTest, BoardOnTheQuietScreenPlaysAShot) {
    // Set before openBoard, because the screen is chosen while the level opens. `hasPlayed` is
    // static and is cleared by hand, so that a value left by another test cannot decide the last
    // check.
    playScreen_ = false;
    game::LayerQuitLevelConfirm::hasPlayed = false;
    ASSERT_NE(openBoard({"RRRRRRRR", "RRRRRRR", "YY"}), nullptr);
    // typeid compares the exact type, so a screen derived from BoardScreen would not pass.
    EXPECT_EQ(typeid(layer_->screen()), typeid(game::BoardScreen));
    EXPECT_EQ(game::PlayBoardScreen::hudOf(*layer_), nullptr);
    const int shots = layer_->shotsRing->bubblesLeft();
    auto* current = dynamic_cast<game::ColorBubble*>(layer_->shooterBubbles.front().get());
    ASSERT_NE(current, nullptr);
    current->setColor(BubbleColors::Yellow);
    const GridIndex target{2, 2};
    layer_->aimPath = {shooterPosition(), layer_->cellPosition(target)};
    layer_->aimTargetCell = target;
    layer_->aimLeftBottom = false;
    // Fires through the layer's own entry and not through the cycle, which is why the aim is set
    // here by hand.
    layer_->fireShot();
    ASSERT_TRUE(cycle_->isResolving());
    ASSERT_TRUE(waitForTurn());
    // The yellow shot at column 2 joins the two at columns 0 and 1 of row 2; the three are removed
    // and the red rows above stay.
    EXPECT_EQ(picture(3), (std::vector<std::string>{"RRRRRRRR", "RRRRRRR", "........"}));
    EXPECT_EQ(layer_->shotsRing->bubblesLeft(), shots - 1);
    EXPECT_EQ(cycle_->state.turnsEnded, 1);
    EXPECT_FALSE(game::LayerQuitLevelConfirm::hasPlayed);
}

}  // namespace
}  // namespace boardtest
