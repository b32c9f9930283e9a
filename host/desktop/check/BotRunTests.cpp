// The runner's bot on the game's own play scene, frame by frame as the runner drives it: a
// level it loses goes on through the offers and the failed panel to the same level again.
#include <gtest/gtest.h>

#include "dev/bot/AimBot.h"
#include "engine/core/Director.h"
#include "game/board/LayerBoardPlay.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/economy/LayerLives.h"
#include "tests/game/play/PlayTestFixture.h"

namespace {

class BotRunTest : public playtest::PlayTest {
protected:
    // Runs the bot for at most `frames` frames, until the running scene is a play scene other
    // than `old`; that scene, or null.
    game::ScenePlay* playUntilNewBoard(bot::AimBot& bot, const engine::Scene* old, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            bot.beforeFrame(director()->getEventDispatcher());
            step(1.0 / 60.0);
            bot.afterFrame();
            if (game::ScenePlay* scene = playScene(); scene && scene != old) return scene;
        }
        return nullptr;
    }
};

TEST_F(BotRunTest, ALostLevelIsGivenUpAndPlayedAgain) {
    setStored(game::LayerLives::kLivesKey, 5);
    game::ScenePlay* scene = openPlayScene(12);
    ASSERT_NE(scene, nullptr);
    game::LayerBoardPlay* board = scene->board();
    ASSERT_TRUE(board && board->shotsRing);
    // One shot left, which cannot clear the board.
    board->shotsRing->addBubblesLeft(1 - board->shotsRing->bubblesLeft(), true);

    bot::AimBot bot(1, "", nullptr);
    game::ScenePlay* again = playUntilNewBoard(bot, scene, 60 * 60);
    ASSERT_NE(again, nullptr) << "the bot stood still once the level was lost";
    ASSERT_NE(again->board(), nullptr);
    EXPECT_EQ(again->board()->level, 12);
    EXPECT_EQ(bot.shots(), 0) << "the shots of the lost board are not counted on the new one";
    EXPECT_EQ(stored(game::LayerLives::kLivesKey), 4) << "the loss took one life";
    EXPECT_EQ(bot.levelsContinued(), 0);
}

}  // namespace
