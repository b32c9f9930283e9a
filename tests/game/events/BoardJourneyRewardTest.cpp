// The landmark's reward and the restart notice: the amount rolls up to the prize and the pot,
// the claim pays once however often it is tapped and starts the next lap in the same step, the
// notice follows and either of its buttons closes it; the notice never pays or resets by itself.
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/base/FeatureStrings.h"
#include "game/base/LayoutNames.h"
#include "game/economy/CoinCounter.h"
#include "game/events/board_journey/LayerBoardJourneyRestart.h"
#include "game/events/board_journey/LayerBoardJourneyReward.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/events/BoardJourneyPanelsFixture.h"

namespace {

using game::LayerBoardJourneyRestart;
using game::LayerBoardJourneyReward;
using journeytest::Rules;

constexpr int kPot = 12000;
// The claim to the notice: the wait, the closing frames and the pause after them.
constexpr double kClaimToNoticeSeconds = 2.8;

class BoardJourneyRewardTest : public journeytest::JourneyPanelsTest {
protected:
    void standOnFinishedLandmark() const {
        setRecord({{Rules::kPathIndexSlot, Rules::kLandmarkIndex},
                   {Rules::kFirstProgressSlot + Rules::kLandmarkBuilding, Rules::kLandmarkGoal},
                   {Rules::kBonusCoinsSlot, kPot},
                   {Rules::kDiceSlot, 3}});
    }
    LayerBoardJourneyReward* open() {
        return dynamic_cast<LayerBoardJourneyReward*>(game::journey::openLandmarkReward(*scene_));
    }
    LayerBoardJourneyRestart* notice() const {
        return dynamic_cast<LayerBoardJourneyRestart*>(scene_->getChildByName(game::journey::kRestartName));
    }
};

TEST_F(BoardJourneyRewardTest, TheAmountRollsUpToThePrizeAndThePot) {
    standOnFinishedLandmark();
    engine::RefPtr<LayerBoardJourneyReward> panel(open());
    ASSERT_TRUE(panel);
    ASSERT_NE(panel->amountText(), nullptr);
    EXPECT_EQ(panel->amountText()->getString(), "+" + game::FeatureStrings::formatThousands(kPot));
    stepFor(1.8);
    EXPECT_EQ(panel->amountText()->getString(), game::FeatureStrings::formatThousands(Rules::kLandmarkCoins));
    stepFor(1.5);
    EXPECT_EQ(panel->amountText()->getString(), game::FeatureStrings::formatThousands(Rules::kLandmarkCoins + kPot));
}

TEST_F(BoardJourneyRewardTest, TheClaimPaysOnceStartsTheNextLapAndHandsOverToTheNotice) {
    standOnFinishedLandmark();
    engine::RefPtr<LayerBoardJourneyReward> panel(open());
    ASSERT_TRUE(panel);
    stepFor(3.5);
    const int wallet = game::CoinCounter::count();
    doubleTapTag(panel.get(), game::LayerPanel::kCloseTag);

    EXPECT_EQ(game::CoinCounter::count(), wallet + Rules::kLandmarkCoins + kPot) << "paid at the claim, once";
    EXPECT_EQ(Rules::pathIndex(), 0) << "the next lap starts with the payment";
    EXPECT_FALSE(Rules::landmarkRewardOwed());
    ASSERT_NE(panel->claimButton(), nullptr);
    EXPECT_FALSE(panel->claimButton()->isEnabled());

    stepFor(kClaimToNoticeSeconds);
    EXPECT_EQ(panel->getParent(), nullptr);
    engine::RefPtr<LayerBoardJourneyRestart> shown(notice());
    ASSERT_TRUE(shown);
    stepFor(3.0);  // the coins' flight lands
    EXPECT_EQ(game::CoinCounter::count(), wallet + Rules::kLandmarkCoins + kPot);
    expectLayoutsWhole();
}

TEST_F(BoardJourneyRewardTest, OnlyOnePanelAndOnlyWhileTheRewardIsOwed) {
    setRecord({{Rules::kPathIndexSlot, 100}});
    const size_t children = scene_->getChildren().size();
    EXPECT_EQ(open(), nullptr) << "nothing to claim away from the finished landmark";
    standOnFinishedLandmark();
    engine::Node* first = open();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(open(), first);
    EXPECT_EQ(scene_->getChildren().size(), children + 1);
}

TEST_F(BoardJourneyRewardTest, EitherButtonOfTheNoticeClosesItAndLeavesTheRecordAlone) {
    const int closeButtons[] = {0, 1};  // the confirm button, then the corner's close button
    for (int which : closeButtons) {
        SCOPED_TRACE(which);
        clearPanels();
        // Reached some other way with the reward still owed: the notice must not take it away.
        standOnFinishedLandmark();
        const std::vector<int> before = Rules::config();
        engine::RefPtr<LayerBoardJourneyRestart> shown(
            dynamic_cast<LayerBoardJourneyRestart*>(game::journey::openRestartNotice(*scene_)));
        ASSERT_TRUE(shown);
        stepFor(0.5);
        engine::Node* button =
            which == 0 ? game::childByEntries(shown->content(), {77}) : game::childByEntries(shown->root(), {3, 5});
        ASSERT_NE(button, nullptr);
        tap(button);
        stepFor(0.6);
        EXPECT_EQ(shown->getParent(), nullptr);
        EXPECT_EQ(Rules::config(), before);
        EXPECT_TRUE(Rules::landmarkRewardOwed());
    }
}

}  // namespace
