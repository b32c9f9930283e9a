// The aim sweep of the first level and the guide levels by format.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/EventDispatcher.h"
#include "game/board/LayerBoardPlay.h"
#include "game/play/LayerGuideTip.h"
#include "game/play/PlayGuides.h"
#include "tests/game/play/PlayTestFixture.h"

namespace {

using game::PlayGuides;

class PlayGuidesTest : public playtest::PlayTest {};

TEST_F(PlayGuidesTest, LevelOneSweepsBetweenSixtyDegreesEachSideUntilTheFirstTouch) {
    game::ScenePlay* scene = openPlayScene(1);
    ASSERT_NE(scene, nullptr);
    game::LayerBoardPlay* board = scene->board();
    ASSERT_NE(board, nullptr);
    engine::Node* guide = nullptr;
    for (double t = 0; t < 6 && !guide; t += 0.1) {
        step(0.1);
        guide = PlayGuides::guideNode(*board);
    }
    ASSERT_NE(guide, nullptr) << "the sweep starts once the level start is done";
    ASSERT_NE(board->guideTip, nullptr);
    EXPECT_TRUE(board->guideTip->isVisible());
    float lowest = 0, highest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        step(1.0 / 60.0);
        lowest = std::min(lowest, guide->getRotation());
        highest = std::max(highest, guide->getRotation());
    }
    EXPECT_GT(highest, 58.0f);
    EXPECT_LT(lowest, -58.0f);
    EXPECT_LE(highest, 62.5f);
    EXPECT_GE(lowest, -62.5f);

    const engine::Vec2 aim = game::LayerBoardPlay::kDefaultShooterPosition + engine::Vec2(0, 400);
    director()->getEventDispatcher().dispatchTouchBegan(0, aim);
    step(0.1);
    EXPECT_EQ(PlayGuides::guideNode(*board), nullptr);
    EXPECT_FALSE(board->guideTip->isVisible());
    director()->getEventDispatcher().dispatchTouchCancelled(0, aim);
}

TEST_F(PlayGuidesTest, LaterLevelsShowNoSweep) {
    game::ScenePlay* scene = openPlayScene(2);
    ASSERT_NE(scene, nullptr);
    step(6.0);
    EXPECT_EQ(PlayGuides::guideNode(*scene->board()), nullptr);
}

TEST_F(PlayGuidesTest, SlowSweepLevelByFormatAndAimAngles) {
    EXPECT_EQ(PlayGuides::slowSweepLevel(4), 2);
    EXPECT_EQ(PlayGuides::slowSweepLevel(3), 3);
    EXPECT_EQ(PlayGuides::slowSweepLevel(1), 7);
    EXPECT_EQ(PlayGuides::slowSweepLevel(0), 7);
    EXPECT_NEAR(PlayGuides::aimAngle({0, 1}), 0.0f, 1e-3f);
    EXPECT_NEAR(PlayGuides::aimAngle({1, 1}), 45.0f, 1e-3f);
    EXPECT_NEAR(PlayGuides::aimAngle({-1, 1}), -45.0f, 1e-3f);
}

}  // namespace
