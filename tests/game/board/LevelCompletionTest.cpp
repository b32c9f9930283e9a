// The end of a won level: the result file, the bonus flight of the shots left and the end
// layer, once per level.
#include <gtest/gtest.h>

#include "engine/services/FileUtils.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/hud/ScoreProgressBar.h"
#include "tests/game/board/ShotCycleFixture.h"

namespace boardtest {
namespace {

using game::BubbleColors;

// Counts what the cycle hands to the level screens.
class RecordingSpecials : public game::ShotCycleHooks {
public:
    using ShotCycleHooks::ShotCycleHooks;
    void showPiggyBankGuideOrLevelComplete() override { ++endLayers; }
    void addShownCoins(int n) override { shownCoins += n; }
    int endLayers = 0;
    int shownCoins = 0;
};

std::string resultFile(int level) {
    return engine::FileUtils::instance().getStringFromFile(
        engine::FileUtils::instance().getWritablePath() + "level_" + std::to_string(level) + ".txt");
}

class LevelCompletionTest : public ShotCycleTest {
protected:
    RecordingSpecials* openWithRecorder(const std::vector<std::string>& board, int shots) {
        if (!openBoard(board, kKeywordLevel, shots)) return nullptr;
        auto recorder = std::make_unique<RecordingSpecials>(*layer_);
        RecordingSpecials* raw = recorder.get();
        cycle_->setSpecials(std::move(recorder));
        return raw;
    }
};

TEST_F(LevelCompletionTest, WinWritesTheResultLineBeforeTheBonus) {
    RecordingSpecials* specials = openWithRecorder({"RR......"}, 5);
    ASSERT_NE(specials, nullptr);
    game::ScoreProgressBar::score = 1234;
    ASSERT_TRUE(shootAt({2, 0}, BubbleColors::Red));
    for (int i = 0; i < 600 && !cycle_->completion.isCompleted(); ++i) step(1.0 / 60.0);
    ASSERT_TRUE(cycle_->completion.isCompleted());
    // Three bubbles of a color match on a keyword level, and not yet any bonus.
    const int scoreAtWin = 1234 + 3 * 20;
    EXPECT_EQ(resultFile(kKeywordLevel), "STARS 100/200/" + std::to_string(scoreAtWin));
    EXPECT_EQ(game::LayerBoardPlay::bottomLeftBubble, 4);
    step(3.0);
    EXPECT_EQ(game::ScoreProgressBar::score, scoreAtWin + 4 * game::LevelCompletion::kBonusScore);
    EXPECT_EQ(resultFile(kKeywordLevel), "STARS 100/200/" + std::to_string(scoreAtWin));
}

TEST_F(LevelCompletionTest, BonusShotsFlyOutAndAreScored) {
    RecordingSpecials* specials = openWithRecorder({"R......."}, 9);
    ASSERT_NE(specials, nullptr);
    game::ScoreProgressBar::score = 0;
    const int coins = cycle_->state.levelCoins;
    layer_->shotsRing->addBubblesLeft(3 - layer_->shotsRing->bubblesLeft(), true);
    cycle_->completion.completeLevel(3);
    EXPECT_EQ(specials->endLayers, 0);
    EXPECT_EQ(cycle_->state.levelCoins - coins, 3 * game::LevelCompletion::kBonusCoins);
    // The end layer comes after shots x 0.1 + 1.1666 s.
    step(3 * 0.1 + 1.1666 - 0.05);
    EXPECT_EQ(specials->endLayers, 0);
    step(0.1);
    EXPECT_EQ(specials->endLayers, 1);
    // The end layer reads the level's coins as it opens: they are all counted by then.
    EXPECT_EQ(specials->shownCoins, 3 * game::LevelCompletion::kBonusCoins);
    step(2.0);
    EXPECT_EQ(game::ScoreProgressBar::score, 3 * game::LevelCompletion::kBonusScore);
    EXPECT_EQ(layer_->shotsRing->bubblesLeft(), 0);
    // Counted once: the coins landing on the HUD add nothing more.
    EXPECT_EQ(specials->shownCoins, 3 * game::LevelCompletion::kBonusCoins);
}

TEST_F(LevelCompletionTest, NoShotsLeftShowsTheEndLayerAtOnceWithoutBonus) {
    RecordingSpecials* specials = openWithRecorder({"R......."}, 9);
    ASSERT_NE(specials, nullptr);
    game::ScoreProgressBar::score = 77;
    cycle_->completion.completeLevel(0);
    EXPECT_EQ(specials->endLayers, 1);
    EXPECT_EQ(resultFile(kKeywordLevel), "STARS 100/200/77");
    step(3.0);
    EXPECT_EQ(game::ScoreProgressBar::score, 77);
    // A second winning path finds the level completed.
    cycle_->completion.completeLevel(5);
    step(3.0);
    EXPECT_EQ(specials->endLayers, 1);
    EXPECT_EQ(game::ScoreProgressBar::score, 77);
}

TEST_F(LevelCompletionTest, BonusPointsFallBackWhenTheLayoutsGiveNone) {
    ASSERT_NE(openWithRecorder({"R......."}, 9), nullptr);
    const std::vector<engine::Vec2> points = cycle_->completion.bonusPoints(9);
    ASSERT_FALSE(points.empty());
}

}  // namespace
}  // namespace boardtest
