// The flights the removal pass sends off: the rocket's picture along the path it marked and
// the bee to its hive, each arriving at its time, leaving by itself, and never outliving the
// board it flies over.
#include <gtest/gtest.h>

#include "engine/skeleton/SkeletonNode.h"
#include "game/board/RemovalEffects.h"
#include "game/bubbles/BubbleCatalogue.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/SkeletonBubbles.h"
#include "game/bubbles/TurningBubbles.h"
#include "game/level/BubbleTopKind.h"
#include "tests/game/board/ShotCycleFixture.h"

namespace boardtest {
namespace {

using game::BubbleColors;
using game::GridIndex;

constexpr double kFrame = 1.0 / 60.0;

class RemovalFlightsTest : public ShotCycleTest {
protected:
    engine::Node* flight(const char* name) const {
        return layer_ && layer_->overlayNode ? layer_->overlayNode->getChildByName(name) : nullptr;
    }
    game::Bubble* hiveAt(GridIndex cell) {
        game::Bubble* hive = game::ColorBubble::create(BubbleColors::Red);
        if (!hive) return nullptr;
        hive->setTop(game::BubbleTopKind::BeeCells, true);
        put(cell, hive);
        return hive;
    }
};

TEST_F(RemovalFlightsTest, TheRocketFliesItsPathAndArrivesBeforeTheBlastAroundItsEnd) {
    ASSERT_NE(openBoard({"RRRRRRRR", "RRRRRRR", "RRRRRRRR"}), nullptr);
    put({0, 2}, game::DirectionalBlastBubble::create(0));
    layer_->placeEmptyBubble({1, 2}, true);
    layer_->placeEmptyBubble({2, 2}, true);
    layer_->clearAllMarks();
    cycle_->hold.surveyBoard();
    const engine::Vec2 from = at(0, 2)->getPosition();
    const engine::Vec2 end = layer_->cellPosition({2, 2});
    // The cell is emptied as the pass starts; the bubble's picture goes at its time.
    const engine::RefPtr<game::Bubble> beside(at(3, 2));
    constexpr float kDelay = 0.5f;
    cycle_->specials().markRocketPath({0, 2}, kDelay);
    cycle_->removal.removeMarkedBubbles(false);
    EXPECT_EQ(flight(game::effects::kRocketFlightName), nullptr);  // not before the rocket goes

    step(kDelay + kFrame);
    engine::RefPtr<engine::Node> rocket(flight(game::effects::kRocketFlightName));
    ASSERT_TRUE(rocket);
    EXPECT_NEAR(rocket->getPositionX(), from.x, 0.2f * (end.x - from.x));
    // Two cells in 10/60 s: still on its way two frames before.
    step(10.0 / 60.0 - 3 * kFrame);
    EXPECT_NE(rocket->getParent(), nullptr);
    EXPECT_LT(rocket->getPositionX(), end.x);
    EXPECT_GT(rocket->getPositionX(), from.x);
    step(3 * kFrame);
    EXPECT_EQ(rocket->getParent(), nullptr);
    EXPECT_EQ(rocket->getPosition(), end);
    // The blast around the end cell follows a sixth of a second later.
    EXPECT_TRUE(beside->isVisible());
    step(0.2);
    EXPECT_FALSE(beside->isVisible());
    EXPECT_EQ(flight(game::effects::kRocketFlightName), nullptr);
}

TEST_F(RemovalFlightsTest, TheBeeFliesToItsHiveGrowingAndShrinkingAndGoesWhenTheHivePops) {
    ASSERT_NE(openBoard({"RRRRRRRR", "RRRRRRR", "", "", ".R......"}), nullptr);
    game::Bubble* hive = hiveAt({4, 1});
    ASSERT_NE(hive, nullptr);
    put({1, 4}, game::createBubbleOfKind(66));
    layer_->clearAllMarks();
    cycle_->hold.surveyBoard();
    const engine::Vec2 from = at(1, 4)->getPosition();
    cycle_->specials().markBeeCells({1, 4}, 0.0f);
    auto* bee = dynamic_cast<game::BeeBubble*>(at(1, 4));
    ASSERT_NE(bee, nullptr);
    ASSERT_EQ(bee->beeTarget.get(), hive);
    cycle_->removal.removeMarkedBubbles(false);

    step(kFrame);
    engine::RefPtr<engine::Node> flying(flight(game::effects::kBeeFlightName));
    ASSERT_TRUE(flying);
    EXPECT_LT(flying->getPosition().distance(from), 0.1f * hive->getPosition().distance(from));
    const float scale = layer_->bubbleScale;
    step(game::effects::kBeeRise - kFrame);
    EXPECT_NEAR(flying->getScale(), 2.0f * scale, 0.05f * scale);
    step(game::effects::kBeeSettle + kFrame);
    EXPECT_EQ(flying->getPosition(), hive->getPosition());
    EXPECT_NEAR(flying->getScale(), scale, 1e-4f);
    // In the hive until it pops, then gone with it.
    EXPECT_NE(flying->getParent(), nullptr);
    EXPECT_TRUE(hive->hasTop(game::BubbleTopKind::BeeCells));
    step(game::effects::kBeeInHive + 2 * kFrame);
    EXPECT_EQ(flying->getParent(), nullptr);
    EXPECT_FALSE(hive->hasTop(game::BubbleTopKind::BeeCells));
}

TEST_F(RemovalFlightsTest, ABeeWithoutAHiveOnlyComesOutAndFlightsEndWithTheirBoard) {
    ASSERT_NE(openBoard({"RRRRRRRR", "", ".R......"}), nullptr);
    put({1, 2}, game::createBubbleOfKind(66));
    cycle_->hold.surveyBoard();
    cycle_->specials().markBeeCells({1, 2}, 0.0f);
    cycle_->removal.removeMarkedBubbles(false);
    step(kFrame);
    EXPECT_EQ(flight(game::effects::kBeeFlightName), nullptr);
    step(1.5);

    // A board taken away while a rocket and a bee are in the air: the flights go with it and
    // their steps never run on a freed board.
    ASSERT_NE(openBoard({"RRRRRRRR", "RRRhRRR", "", "", ".R......", "", "k.......", "", "........"}), nullptr);
    hiveAt({3, 1});
    put({1, 4}, game::createBubbleOfKind(66));
    put({0, 6}, game::DirectionalBlastBubble::create(0));
    layer_->clearAllMarks();
    cycle_->hold.surveyBoard();
    cycle_->specials().markBeeCells({1, 4}, 0.0f);
    cycle_->specials().markRocketPath({0, 6}, 0.0f);
    cycle_->removal.removeMarkedBubbles(true);
    step(3 * kFrame);
    ASSERT_NE(flight(game::effects::kRocketFlightName), nullptr);
    ASSERT_NE(flight(game::effects::kBeeFlightName), nullptr);
    layer_->removeFromParent();
    layer_ = nullptr;
    step(3.0);
}

}  // namespace
}  // namespace boardtest
