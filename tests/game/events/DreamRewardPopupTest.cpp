// The dream board's reward popups show what a throw decided and paid: a milestone's three
// rewards, a board's coins counting up step by step, the all-boards prize leading to the new
// cycle's popup. A claim pays nothing more and forgets the popup owed, so a popup opened again
// after its claim (or a second claim) shows and pays nothing twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/Localization.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/events/dream_board/DreamBoardRules.h"
#include "game/events/dream_board/LayerDreamRewardPopup.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/events/DreamBoardFixture.h"

namespace {

using Rules = game::DreamBoardRules;
using game::LayerDreamRewardPopup;
using Kind = LayerDreamRewardPopup::Kind;

// Stages dream board throws through the stored meter, opens the popup that each throw owes and
// claims it, comparing balances before and after. The rules pay during the throw and keep a
// pending popup; the popup reads that, and its claim clears it and runs the callback. Balances are
// therefore sampled after the throw, so that an unchanged value proves the claim paid nothing.
// Popups are held by reference pointers because the tests still question them after they have left
// the scene.
class DreamRewardPopupTest : public dreamtest::DreamBoardTest {
protected:
    // The first-throw flag is written after the reset, so the reset cannot undo it.
    void SetUp() override {
        DreamBoardTest::SetUp();
        Rules::reset();
        store().setBool(Rules::kFirstThrowKey, true);
    }
    // A throw that crosses the next milestone of the board: the meter one short of it.
    Rules::Throw throwToMilestone(int reached) {
        setStored(Rules::kMilestonesKey, reached);
        // With one milestone reached and a step of S the meter is set to 2S - 1, so the smallest
        // gain crosses the second milestone at 2S. The throw's draws all return 1.
        setStored(Rules::kMoneyKey, Rules::moneyStep(Rules::board()) * (reached + 1) - 1);
        return Rules::throwDice([] { return 1; });
    }
    // The counter is captured by pointer, so it must outlive the popup; null means the claims are
    // not counted. The result is null when a popup is already open, and 0.4 seconds have passed by
    // the time it is returned.
    engine::RefPtr<LayerDreamRewardPopup> open(Kind kind, int* claims = nullptr) {
        engine::RefPtr<LayerDreamRewardPopup> popup(LayerDreamRewardPopup::open(*scene_, kind, [claims] {
            if (claims) ++*claims;
        }));
        stepFor(0.4);
        return popup;
    }
    // Calls the popup's touch handler directly, so a second claim reaches it even while it is
    // closing. The caller must hold a reference, since the first claim leads to its removal.
    static void claim(LayerDreamRewardPopup* popup) {
        ASSERT_NE(popup->claimButton(), nullptr);
        popup->onButtonTouch(popup->claimButton(), engine::TouchEventType::Began);
        popup->onButtonTouch(popup->claimButton(), engine::TouchEventType::Ended);
    }
    static std::string text(const engine::Node* root, const char* name) {
        const auto* label = root ? dynamic_cast<const engine::Text*>(root->getChildByName(name)) : nullptr;
        return label ? label->getString() : "(none)";
    }
    // Coins are kept by their own counter and other items by the inventory, so a reward list that
    // mixes them needs this choice.
    int balance(game::GameItem item) const {
        return item == game::GameItem::coins ? game::CoinCounter::count() : game::ItemInventory::itemCount(item);
    }
};

TEST_F(DreamRewardPopupTest, AMilestoneShowsItsThreeRewardsAndItsClaimPaysNothingMore) {
    // The first and the second milestone: each tells how many are left.
    std::vector<std::string> messages;
    for (const int reached : {0, 1}) {
        SCOPED_TRACE("milestones reached " + std::to_string(reached));
        ASSERT_EQ(throwToMilestone(reached).milestone, Rules::Milestone::reward);
        const Rules::Popup owed = Rules::pendingPopup();
        ASSERT_EQ(owed.kind, Rules::PopupKind::milestone);
        // Sampled after the throw has paid and before the popup opens, in the order of the owed
        // rewards, so index k matches in both lists.
        std::vector<int> before;
        for (const Rules::Reward& r : owed.rewards) before.push_back(balance(r.item));

        int claims = 0;
        auto popup = open(Kind::milestone, &claims);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
        EXPECT_EQ(popup->shown().rewards[0].item, game::GameItem::dreamGoldStars);
        EXPECT_EQ(popup->shown().rewards[1].item, game::GameItem::dreamBoardDice);
        messages.push_back(text(popup->content(), "message"));
        EXPECT_FALSE(messages.back().empty());
        const engine::Node* slots = popup->content()->getChildByName("slots");
        ASSERT_NE(slots, nullptr);
        // Slot names count from 1, so the loop runs from slot_1 up to and including kMilestones.
        for (int s = 1; s <= Rules::kMilestones; ++s) {
            const engine::Node* slot = slots->getChildByName("slot_" + std::to_string(s));
            ASSERT_NE(slot, nullptr);
            EXPECT_FALSE(slot->getChildren().empty()) << "slot " << s;
        }
        // A second request while it is open opens nothing.
        EXPECT_EQ(LayerDreamRewardPopup::open(*scene_, Kind::milestone), nullptr);

        // Two claims in a row must run the callback once, and the three seconds that follow leave
        // time for the popup to close.
        claim(popup.get());
        claim(popup.get());
        stepFor(3.0);
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_EQ(claims, 1);
        EXPECT_EQ(Rules::pendingPopup().kind, Rules::PopupKind::none);
        for (size_t k = 0; k < owed.rewards.size(); ++k) {
            EXPECT_EQ(balance(owed.rewards[k].item), before[k]) << "reward " << k;
        }
        // Opened again after the claim it has nothing to show.
        auto again = open(Kind::milestone);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->shown().kind, Rules::PopupKind::none);
        // This popup is never claimed, so it is removed by hand; left in the scene, it would make
        // the next pass's open return null.
        again->removeFromParent();
        stepFor(0.1);
    }
    // The two passes leave different numbers of milestones to go, so their messages must differ.
    EXPECT_NE(messages[0], messages[1]);
}

TEST_F(DreamRewardPopupTest, ABoardsCompletionCountsItsCoinsUpStepByStepAndItsClaimPaysNothingMore) {
    // Stored before the throw so that the star row has a known amount to show: 4500 appears
    // shortened as +4,5k.
    setStored(Rules::keyOf(Rules::kGoldStarsKeyFormat, 0), 4500);
    // With two milestones reached the meter stands one short of three steps, and crossing the
    // third completes the board instead of giving a plain reward.
    ASSERT_EQ(throwToMilestone(2).milestone, Rules::Milestone::boardComplete);
    const Rules::Popup owed = Rules::pendingPopup();
    ASSERT_EQ(owed.kind, Rules::PopupKind::boardComplete);
    const int coinsAfterThrow = game::CoinCounter::count();

    int claims = 0;
    // Opened without the fixture's helper, whose 0.4 seconds would let the count run on before its
    // first value is recorded.
    engine::RefPtr<LayerDreamRewardPopup> popup(LayerDreamRewardPopup::open(*scene_, Kind::boardComplete, [&claims] { ++claims; }));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->shown().payoutCoins, owed.payoutCoins);
    EXPECT_EQ(text(popup->content()->getChildByName("star_row"), "amount"), "+4,5k");
    // One value of the count per tick, the claim hidden until the last.
    const std::vector<int64_t> values = Rules::countUpValues(owed.payoutCoins);
    ASSERT_GT(values.size(), 3u);
    // Starts from the value visible at opening; later values are added only when they change, so
    // the list can be compared whole with the rules' sequence.
    std::vector<int64_t> shown{popup->shownCoins()};
    // The margin of five lets surplus values be recorded and fail the comparison, while still
    // ending the loop if the count runs past its list.
    while (popup->isCounting() && shown.size() < values.size() + 5) {
        EXPECT_FALSE(popup->claimButton()->isVisible());
        step(LayerDreamRewardPopup::kCountSeconds);
        if (popup->shownCoins() != shown.back()) shown.push_back(popup->shownCoins());
    }
    EXPECT_EQ(shown, values);
    EXPECT_EQ(popup->coinLabel()->getString(), "16,500");
    stepFor(0.5);
    EXPECT_TRUE(popup->claimButton()->isVisible());

    claim(popup.get());
    stepFor(3.0);
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(popup->getParent(), nullptr);
    // Claiming a completed board also asks the lobby to open the dream board map.
    EXPECT_EQ(game::requestedLobbyPanel(), static_cast<int>(game::ELayers::dreamBoardMap));
    EXPECT_EQ(Rules::pendingPopup().kind, Rules::PopupKind::none);
    EXPECT_EQ(game::CoinCounter::count(), coinsAfterThrow);
}

TEST_F(DreamRewardPopupTest, TheAllBoardsPrizeCountsToItsCoinsThenLeadsToTheNewCycleOnce) {
    // No throw comes first here, so the balance before opening is also the one expected after both
    // popups are claimed.
    const int before = game::CoinCounter::count();
    engine::RefPtr<LayerDreamRewardPopup> prize(LayerDreamRewardPopup::open(*scene_, Kind::allBoards));
    ASSERT_NE(prize, nullptr);
    stepFor(0.1);
    EXPECT_TRUE(prize->isCounting());
    EXPECT_FALSE(prize->claimButton()->isVisible());
    // 60000 counts up in 56 ticks.
    stepFor(56 * LayerDreamRewardPopup::kCountSeconds + 0.5);
    EXPECT_FALSE(prize->isCounting());
    EXPECT_EQ(prize->shownCoins(), Rules::kAllBoardsCoins);
    // The second claim must not open a second follow-up; the empty lookup at the end of the test
    // would find one left over.
    claim(prize.get());
    claim(prize.get());
    stepFor(1.0);
    EXPECT_EQ(prize->getParent(), nullptr);
    // The follow-up uses the same node name as the prize, so the lookup is meaningful only once
    // the prize has left the scene, as checked just before.
    engine::RefPtr<LayerDreamRewardPopup> next(
        dynamic_cast<LayerDreamRewardPopup*>(scene_->getChildByName(LayerDreamRewardPopup::kNodeName)));
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->kind(), Kind::cycleFinished);
    ASSERT_NE(game::textChild(next->claimButton()), nullptr);
    EXPECT_EQ(game::textChild(next->claimButton())->getString(),
              game::localizedString(LayerDreamRewardPopup::kCycleFinishedButtonRow));
    claim(next.get());
    stepFor(1.0);
    EXPECT_EQ(next->getParent(), nullptr);
    EXPECT_EQ(scene_->getChildByName(LayerDreamRewardPopup::kNodeName), nullptr);
    // The prize was paid by the map before the popup; the popups pay nothing.
    EXPECT_EQ(game::CoinCounter::count(), before);
}

}  // namespace
