// Removal rewards and gems on fixture boards: shots given, gauges charged, the house bubble
// made the next shot, and the gem's flight to the target counter.
#include <gtest/gtest.h>

#include "game/board/NodeBoosterCharge.h"
#include "game/board/NodeBubbleBottomRing.h"
#include "game/board/movers/MoverHooks.h"
#include "game/bubbles/ColorBubble.h"
#include "game/hud/ScoreProgressBar.h"
#include "game/level/LevelDataStore.h"
#include "game/play/LayerPlayHud.h"
#include "game/play/PlayBoardScreen.h"
#include "tests/game/board/ShotCycleFixture.h"

namespace boardtest {
namespace {

using game::BubbleColors;
using game::RemovalRewards;

class RemovalRewardsTest : public ShotCycleTest {};

// Each case pins how the two fields add up. A positive value counts in full and the flag adds two,
// so 3 with the flag gives 3 + 2 = 5. A negative value counts as zero and is not subtracted: -2
// with the flag still gives 2, and -2 alone gives 0.
TEST_F(RemovalRewardsTest, ShotsGivenByValueAndPlusTwo) {
    struct Case {
        int value;
        bool plusTwo;
        int shots;
    };
    for (const Case& c : {Case{3, true, 5}, Case{3, false, 3}, Case{0, true, 2}, Case{-2, false, 0}, Case{-2, true, 2},
                          Case{0, false, 0}}) {
        game::ColorBubble* b = game::ColorBubble::create(BubbleColors::Red);
        b->plusMinusValue = c.value;
        b->plusTwo = c.plusTwo;
        EXPECT_EQ(RemovalRewards::shotsGiven(b), c.shots) << c.value << " " << c.plusTwo;
    }
}

TEST_F(RemovalRewardsTest, ShotsAreCountedAtOnceAndThePicturesFollow) {
    ASSERT_NE(openBoard({"RRRRRRRR"}), nullptr);
    const int before = layer_->shotsRing->bubblesLeft();
    game::Bubble* b = at(2, 0);
    b->plusMinusValue = 3;
    b->plusTwo = true;
    cycle_->specials().awardExtraShots(b);
    // No time has passed since the call, so the count cannot depend on the drops landing. The same
    // check after the step shows that the landings add nothing on top: 3 + 2 shots are counted
    // once.
    EXPECT_EQ(layer_->shotsRing->bubblesLeft(), before + 5);
    step(1.5);  // the last drop lands 0.3 + 0.4 + 0.7 s later
    EXPECT_EQ(layer_->shotsRing->bubblesLeft(), before + 5);
    // A negative value takes nothing here.
    b->plusMinusValue = -2;
    // The flag has to go as well, because it would still give two shots beside a negative value.
    // The expected count stays at the five shots given earlier.
    b->plusTwo = false;
    cycle_->specials().awardExtraShots(b);
    EXPECT_EQ(layer_->shotsRing->bubblesLeft(), before + 5);
}

TEST_F(RemovalRewardsTest, APoppedBlueChargesItsGaugeOtherPlainColorsDoNot) {
    ASSERT_NE(openBoard({"RBRRRRRR"}), nullptr);
    game::NodeBoosterCharge* gauges = layer_->boosterCharge;
    ASSERT_NE(gauges, nullptr);
    const int blue = game::NodeBoosterCharge::gaugeForColor(BubbleColors::Blue);
    const int red = game::NodeBoosterCharge::gaugeForColor(BubbleColors::Red);
    // Both gauges take charges in this level.
    game::LevelDataStore::boosterFills[static_cast<size_t>(blue)] = 50;
    // With the same fill as blue, red's unchanged gauge comes from the color rule and not from a
    // level that leaves that gauge out.
    game::LevelDataStore::boosterFills[static_cast<size_t>(red)] = 50;
    const float blueBefore = gauges->value(blue);
    const float redBefore = gauges->value(red);
    // Cell (0, 0) is red and (1, 0) is blue. Both are fed before time runs, so one step covers
    // both charges.
    cycle_->specials().feedGaugeAndReleaseFly(at(0, 0));
    cycle_->specials().feedGaugeAndReleaseFly(at(1, 0));
    step(1.0);
    ASSERT_TRUE(gauges->isEnabled(blue));
    EXPECT_GT(gauges->value(blue), blueBefore);
    EXPECT_EQ(gauges->value(red), redBefore);
}

TEST_F(RemovalRewardsTest, TheIceBallsHouseBecomesTheCurrentShotWithOneShotMore) {
    ASSERT_NE(openBoard({"RRRRRRRR"}), nullptr);
    const int before = layer_->shotsRing->bubblesLeft();
    cycle_->specials().flyHouseBubbleToShooter({360, 800});
    // The current shot is replaced only when the flight ends, so right after the call the front
    // bubble must still be another kind.
    EXPECT_NE(layer_->shooterBubbles.front()->type, 65);
    step(0.8);
    EXPECT_EQ(layer_->shooterBubbles.front()->type, 65);
    EXPECT_EQ(layer_->shotsRing->bubblesLeft(), before + 1);
}

TEST_F(RemovalRewardsTest, AGemFliesToTheTargetCounterAndScoresOutsideTheKeywordFormat) {
    struct Case {
        int level;
        int score;
    };
    // The same gem is collected in both levels. The counter drops from 4 to 3 each time, and only
    // the score differs.
    for (const Case& c : {Case{kTextLevel, game::GemCollection::kGemScore}, Case{kKeywordLevel, 0}}) {
        SCOPED_TRACE(c.level);
        ASSERT_NE(openBoard({"RRRRRRRR"}, c.level), nullptr);
        game::Bubble* plain = at(1, 0);
        // A bubble without the gem top is refused through the return value.
        EXPECT_FALSE(cycle_->specials().collectGem(plain));
        game::Bubble* b = at(2, 0);
        b->setTop(game::BubbleTopKind::Gem, true);
        game::PlayBoardScreen::hudOf(*layer_)->setTargetCount(4);
        // The score is static and would otherwise carry over from the previous case.
        game::ScoreProgressBar::score = 0;
        EXPECT_TRUE(cycle_->specials().collectGem(b));
        EXPECT_EQ(game::PlayBoardScreen::hudOf(*layer_)->targetCount(), 4);  // only when the gem arrives
        step(3.0);
        EXPECT_EQ(game::PlayBoardScreen::hudOf(*layer_)->targetCount(), 3);
        EXPECT_EQ(game::ScoreProgressBar::score, c.score);
    }
}

}  // namespace
}  // namespace boardtest
