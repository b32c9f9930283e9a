// The turn end on fixture boards: a turn that removed nothing, the out-of-shots offer, and
// one turn end per shot however many routes lead there.
#include <gtest/gtest.h>

#include "game/base/LayoutNames.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/bubbles/BubbleCatalogue.h"
#include "tests/game/board/ShotCycleFixture.h"

namespace boardtest {
namespace {

using game::BubbleColors;
using game::GridIndex;
using game::LayerBoardPlay;

double flightTime(const LayerBoardPlay& layer, GridIndex target) {
    const engine::Vec2 from = LayerBoardPlay::bottomBubblePoses.empty() ? LayerBoardPlay::kDefaultShooterPosition
                                                                       : LayerBoardPlay::bottomBubblePoses[0];
    return from.distance(layer.cellPosition(target)) / game::ShotFlight::kSpeed;
}

int offersShown(engine::Node* scene) {
    int n = 0;
    for (engine::Node* child : scene->getChildren())
        if (child->getName() == game::layoutName(game::TurnEnd::kOfferNameEntry)) ++n;
    return n;
}

TEST_F(ShotCycleTest, TurnThatRemovedNothingRefillsAtOnceAndChecksTheOutcomeSoon) {
    // Landing in a row that is already live: the board does not scroll.
    ASSERT_NE(openBoard({"YYYYYYY.", "YYYYYYY"}), nullptr);
    const GridIndex target{7, 0};
    ASSERT_TRUE(shootAt(target, BubbleColors::Red));
    const game::Bubble* fired = layer_->shooterBubbles.front().get();
    EXPECT_TRUE(fired->isEmpty());  // the stand-in until the refill
    step(flightTime(*layer_, target) + 1.0 / 60.0);
    EXPECT_EQ(letter(7, 0), 'R');
    EXPECT_FALSE(layer_->shooterBubbles.front()->isEmpty());  // refilled at once
    EXPECT_TRUE(cycle_->isResolving());
    step(0.15);
    EXPECT_TRUE(cycle_->isResolving());
    EXPECT_TRUE(layer_->inputBlocked);
    step(0.1);
    EXPECT_FALSE(cycle_->isResolving());
    EXPECT_FALSE(layer_->inputBlocked);
    EXPECT_EQ(cycle_->state.turnsEnded, 1);
}

TEST_F(ShotCycleTest, OutOfShotsOfferAppearsOnceAtZeroShots) {
    ASSERT_NE(openBoard({"YYYYYYY.", "YYYYYYY"}, kKeywordLevel, 1), nullptr);
    ASSERT_EQ(layer_->shotsRing->bubblesLeft(), 1);
    ASSERT_TRUE(shootAt({7, 0}, BubbleColors::Red));
    ASSERT_TRUE(waitForTurn());
    EXPECT_EQ(layer_->shotsRing->bubblesLeft(), 0);
    EXPECT_TRUE(layer_->outOfShots);
    EXPECT_EQ(offersShown(runningScene()), 1);
    // Another outcome check while the offer is open adds none, and no shot can be fired.
    cycle_->turn.checkTurnOutcome(true);
    EXPECT_EQ(offersShown(runningScene()), 1);
    EXPECT_FALSE(shootAt({6, 1}, BubbleColors::Red));
}

TEST_F(ShotCycleTest, WinWithTheLastShotShowsNoOffer) {
    ASSERT_NE(openBoard({"RR......"}, kKeywordLevel, 1), nullptr);
    ASSERT_TRUE(shootAt({2, 0}, BubbleColors::Red));
    step(5.0);
    EXPECT_TRUE(layer_->levelFinished);
    EXPECT_TRUE(cycle_->completion.isCompleted());
    EXPECT_EQ(offersShown(runningScene()), 0);
}

TEST_F(ShotCycleTest, OneTurnEndPerShot) {
    ASSERT_NE(openBoard({"YYYYYYY.", "YYYYYY"}), nullptr);
    // A neighbour that pops the shot: the landing starts a removal pass, which ends the turn.
    put({6, 1}, game::createBubbleOfKind(51));
    const int shots = layer_->shotsRing->bubblesLeft();
    ASSERT_TRUE(shootAt({7, 0}, BubbleColors::Red));
    // A second release while the shot flies fires nothing.
    EXPECT_FALSE(shootAt({7, 0}, BubbleColors::Red));
    ASSERT_TRUE(waitForTurn());
    step(3.0);
    EXPECT_EQ(cycle_->state.turnsEnded, 1);
    EXPECT_EQ(layer_->shotsRing->bubblesLeft(), shots - 1);
    EXPECT_TRUE(at(7, 0)->isEmpty());  // the shot went with the neighbour
    // A late route to the turn end of the same shot is ignored.
    cycle_->turn.endTurn();
    step(1.0);
    EXPECT_EQ(cycle_->state.turnsEnded, 1);
}

}  // namespace
}  // namespace boardtest
