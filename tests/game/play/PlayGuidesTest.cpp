// The aim sweep of the first level and the guide levels by format.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/EventDispatcher.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/LayerGuideTip.h"
#include "game/play/LayerPlayHud.h"
#include "game/play/LayerQuitLevelConfirm.h"
#include "game/play/PlayBoardScreen.h"
#include "game/play/PlayGuides.h"
#include "game/popups/LayerSettings.h"
#include "tests/game/play/PlayTestFixture.h"

namespace {

using game::PlayGuides;

// The helpers find the sweep only through PlayGuides::guideNode, which is null while no sweep
// runs, and game time passes only through step(). The node pointers they hand around are raw, so a
// test may use one only while its sweep still exists.
class PlayGuidesTest : public playtest::PlayTest {
protected:
    // Level 1's board once its sweep runs, after the level start (null when none starts within
    // a few seconds).
    game::LayerBoardPlay* levelOneSweeping() {
        game::ScenePlay* scene = openPlayScene(1);
        game::LayerBoardPlay* board = scene ? scene->board() : nullptr;
        // Polls in steps of 0.1 s instead of waiting a fixed time, so the caller gets the board
        // within a step of the sweep's start. A null board ends the loop at once and gives null as
        // well.
        for (double t = 0; board && t < 6; t += 0.1) {
            if (PlayGuides::guideNode(*board)) return board;
            step(0.1);
        }
        return nullptr;
    }
    // Whether the sweep and the tip's pointer move over the next half second.
    bool sweepMoves(game::LayerBoardPlay& board, engine::Node* guide) {
        // Both values are sampled before the step and compared exactly. A change in either one
        // counts as movement, so false means that the line and the pointer both stood still.
        const float rotation = guide->getRotation();
        const engine::Vec2 pointer = board.guideTip->pointer()->getPosition();
        step(0.5);
        return guide->getRotation() != rotation || board.guideTip->pointer()->getPosition() != pointer;
    }
    // The aim line and the tip's box and pointer are on screen.
    static bool demonstrationShown(const game::LayerBoardPlay& board) {
        // One hidden part is enough for false. The tip, its pointer and its box are used
        // unchecked, so tests assert them first.
        return board.aimContainer->isVisibleInTree() && board.guideTip->pointer()->isVisibleInTree() &&
               board.guideTip->textBox()->isVisibleInTree();
    }
};

TEST_F(PlayGuidesTest, LevelOneSweepsBetweenSixtyDegreesEachSideUntilTheFirstTouch) {
    game::LayerBoardPlay* board = levelOneSweeping();
    ASSERT_NE(board, nullptr) << "the sweep starts once the level start is done";
    engine::Node* guide = PlayGuides::guideNode(*board);
    ASSERT_NE(board->guideTip, nullptr);
    EXPECT_TRUE(board->guideTip->isVisible());
    float lowest = 0, highest = 0;
    // 300 frames of 1/60 s are five seconds, which must be long enough for the sweep to reach both
    // sides.
    for (int frame = 0; frame < 300; ++frame) {
        step(1.0 / 60.0);
        lowest = std::min(lowest, guide->getRotation());
        highest = std::max(highest, guide->getRotation());
    }
    // Frames can miss the exact turning point, so each side has a window: a peak of 59 passes,
    // while 57 or 63 fails.
    EXPECT_GT(highest, 58.0f);
    EXPECT_LT(lowest, -58.0f);
    EXPECT_LE(highest, 62.5f);
    EXPECT_GE(lowest, -62.5f);

    // The point lies 400 units straight above the shooter.
    const engine::Vec2 aim = game::LayerBoardPlay::kDefaultShooterPosition + engine::Vec2(0, 400);
    director()->getEventDispatcher().dispatchTouchBegan(0, aim);
    step(0.1);
    // From here guide must not be used, as the board no longer reports a sweep node.
    EXPECT_EQ(PlayGuides::guideNode(*board), nullptr);
    EXPECT_FALSE(board->guideTip->isVisible());
    // Ends touch 0 under the same id, so it does not stay open after the test.
    director()->getEventDispatcher().dispatchTouchCancelled(0, aim);
}

// Whichever panel covers the board, on the board (settings, from the HUD) or on the scene (the
// leave-level confirmation), the demonstration stops and leaves the screen under it, and comes
// back and goes on once the panel is gone.
TEST_F(PlayGuidesTest, APanelOverTheBoardHidesAndHoldsTheSweepUntilItCloses) {
    game::LayerBoardPlay* board = levelOneSweeping();
    ASSERT_NE(board, nullptr);
    engine::Node* guide = PlayGuides::guideNode(*board);
    ASSERT_NE(board->guideTip->pointer(), nullptr);
    // Proves that the sweep moves before any panel opens. Without this, the checks for stillness
    // below would also pass on a sweep that never ran.
    ASSERT_TRUE(sweepMoves(*board, guide));
    ASSERT_NE(board->aimContainer, nullptr);
    ASSERT_NE(board->guideTip->textBox(), nullptr);
    EXPECT_TRUE(demonstrationShown(*board));

    ASSERT_NE(game::PlayBoardScreen::hudOf(*board), nullptr);
    tap(game::PlayBoardScreen::hudOf(*board)->settingsButton());
    auto* settings = dynamic_cast<game::LayerSettings*>(board->getChildByName(game::LayerSettings::kNodeName));
    ASSERT_NE(settings, nullptr);
    // Lets the panel settle before sampling, since sweepMoves measures from the moment it is
    // called.
    step(0.5);
    EXPECT_FALSE(sweepMoves(*board, guide)) << "behind the settings";
    EXPECT_FALSE(demonstrationShown(*board)) << "behind the settings";
    tap(settings->button(game::LayerSettings::kCloseTag));
    step(0.5);
    EXPECT_EQ(board->getChildByName(game::LayerSettings::kNodeName), nullptr);
    EXPECT_TRUE(sweepMoves(*board, guide)) << "after the settings";
    EXPECT_TRUE(demonstrationShown(*board)) << "after the settings";

    auto* confirm = game::LayerQuitLevelConfirm::create();
    ASSERT_NE(confirm, nullptr);
    // Added to the scene and not to the board, unlike the settings, so a check of the board's own
    // children alone would not find it.
    playScene()->addChild(confirm, 0, game::LayerQuitLevelConfirm::kNodeName);
    step(0.5);
    EXPECT_FALSE(sweepMoves(*board, guide)) << "behind the leave-level confirmation";
    EXPECT_FALSE(demonstrationShown(*board)) << "behind the leave-level confirmation";
    tap(button(confirm->content(), "btn_no"));
    step(0.5);
    EXPECT_EQ(playScene()->getChildByName(game::LayerQuitLevelConfirm::kNodeName), nullptr);
    EXPECT_TRUE(sweepMoves(*board, guide)) << "after the leave-level confirmation";
    EXPECT_TRUE(demonstrationShown(*board)) << "after the leave-level confirmation";
    // The same node must survive both panels: the sweep is held and resumed, not built anew.
    EXPECT_EQ(PlayGuides::guideNode(*board), guide);
    EXPECT_TRUE(board->guideTip->isVisible());
}

TEST_F(PlayGuidesTest, LaterLevelsShowNoSweep) {
    game::ScenePlay* scene = openPlayScene(2);
    ASSERT_NE(scene, nullptr);
    // As long as levelOneSweeping waits, so a sweep starting as late as it allows would show here
    // too.
    step(6.0);
    EXPECT_EQ(PlayGuides::guideNode(*scene->board()), nullptr);
}

TEST_F(PlayGuidesTest, SlowSweepLevelByFormatAndAimAngles) {
    EXPECT_EQ(PlayGuides::slowSweepLevel(4), 2);
    EXPECT_EQ(PlayGuides::slowSweepLevel(3), 3);
    // Formats 1 and 0 share level 7.
    EXPECT_EQ(PlayGuides::slowSweepLevel(1), 7);
    EXPECT_EQ(PlayGuides::slowSweepLevel(0), 7);
    EXPECT_NEAR(PlayGuides::aimAngle({0, 1}), 0.0f, 1e-3f);
    // Angles are in degrees from straight up, positive towards positive x: {1, 1} gives 45 and
    // {-1, 1} gives -45.
    EXPECT_NEAR(PlayGuides::aimAngle({1, 1}), 45.0f, 1e-3f);
    EXPECT_NEAR(PlayGuides::aimAngle({-1, 1}), -45.0f, 1e-3f);
}

}  // namespace
