// The treasure wheel's panel and popups as a player meets them: the spin button buys or spins,
// a spin tapped twice spins once, the spin is paid before its result shows (so closing the
// result early, or leaving the panel, keeps it paid once), the elite mark lands on the slot
// after the result closes, the first close offers a spin or asks to confirm, and the lobby
// icon counts the run down.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
#include "game/base/GameItem.h"
#include "game/base/HostCallbacks.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/NotificationNames.h"
#include "game/base/RandomPool.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/lobby/SceneLobby.h"
#include "game/sales/treasure_wheel/LayerTreasureWheel.h"
#include "game/sales/treasure_wheel/TreasureWheelIcon.h"
#include "game/sales/treasure_wheel/TreasureWheelPopups.h"
#include "game/sales/treasure_wheel/TreasureWheelRules.h"
#include "game/scene/SceneBase.h"
#include "tests/game/app/ArrivalQueue.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::GameItem;
using game::ItemInventory;
using game::LayerSaleTreasureWheelComplete;
using game::LayerTreasureWheel;
using Rules = game::TreasureWheelRules;

class TreasureWheelPanelTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        scene_ = game::SceneBase::createScene();
        run(scene_);
        setLevel(40);
        setStored(game::CoinCounter::kBalanceKey, 5000);
        setStored(ItemInventory::countKey(GameItem::plusFiveBubbles), 3);
        Rules::runEnd.store(now() + 7200);
    }
    void TearDown() override {
        game::RandomPool::numbers.clear();
        EconomyTest::TearDown();
    }
    LayerTreasureWheel* openPanel(int owed, const std::string& elite = "") {
        setStored(Rules::kBoughtKey, owed);
        setStored(Rules::kBoughtTimesKey, owed + Rules::eliteCount() - 1);
        store().setString(Rules::kEliteKey, elite);
        auto* panel = LayerTreasureWheel::create();
        if (panel) scene_->addChild(panel, 0, game::layoutName(LayerTreasureWheel::kNodeNameEntry));
        step(0.5);
        return panel;
    }
    // The next spin's draws: right slot `right` among the slots allowed, left slot `left`.
    static void drawNext(int rightDraw, int left) { game::RandomPool::numbers = {left, rightDraw}; }
    engine::Node* result() const { return scene_->getChildByName(LayerSaleTreasureWheelComplete::kNodeName); }
    static int coins() { return game::CoinCounter::count(); }
    static int boosters() { return ItemInventory::itemCount(GameItem::plusFiveBubbles); }
    int buyMessages() const {
        const std::vector<int> sent = host().messages();
        return static_cast<int>(std::count(sent.begin(), sent.end(), Rules::kBuyMessage));
    }
    // Steps until the result popup shows (at most the spin's length and a second).
    void stepToResult() {
        for (double t = 0; t < LayerTreasureWheel::spinSeconds() + 1.0 && !result(); t += 0.1) step(0.1);
    }

    game::SceneBase* scene_ = nullptr;
};

TEST_F(TreasureWheelPanelTest, WithoutASpinOwedTheSpinButtonBuysOneAndWithOneItSpins) {
    LayerTreasureWheel* panel = openPanel(0);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->loadFailure(), nullptr);
    const auto* price =
        dynamic_cast<const engine::Text*>(game::childByEntry(panel->spinButton(), LayerTreasureWheel::kBuyLabelEntry));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->getString(), "$1.99") << "the button says what a spin costs";
    EXPECT_TRUE(price->isVisible());
    tapTag(panel, LayerTreasureWheel::kSpinTag);
    EXPECT_EQ(buyMessages(), 1);
    EXPECT_FALSE(panel->isSpinning());
    EXPECT_EQ(coins(), 5000);

    game::onHostItemBought(Rules::kProduct);
    step(1.0);
    EXPECT_EQ(Rules::owedSpins(), 1);
    EXPECT_GT(panel->spinButton()->getNumberOfRunningActions(), 0u) << "the owed spin's button pulses";
    EXPECT_FALSE(price->isVisible()) << "an owed spin is not priced";
    tapTag(panel, LayerTreasureWheel::kSpinTag);
    EXPECT_EQ(buyMessages(), 1) << "an owed spin is spun, not bought";
    EXPECT_TRUE(panel->isSpinning());
}

// @two-tap: a spin tapped twice in one frame, or again while the wheels turn, spins once.
TEST_F(TreasureWheelPanelTest, ASpinTappedTwiceSpinsOnce) {
    LayerTreasureWheel* panel = openPanel(2);
    ASSERT_NE(panel, nullptr);
    drawNext(0, 3);
    doubleTapTag(panel, LayerTreasureWheel::kSpinTag);
    step(1.0);
    EXPECT_EQ(Rules::owedSpins(), 1);
    const Rules::Spin spin = panel->lastSpin();
    EXPECT_EQ(coins(), 5000 + spin.coins);
    // The button is disabled while the wheels turn; a tap sent anyway is refused.
    EXPECT_FALSE(panel->spinButton()->isEnabled());
    panel->onButtonTouch(panel->spinButton(), engine::TouchEventType::Ended);
    EXPECT_EQ(Rules::owedSpins(), 1);
    EXPECT_EQ(buyMessages(), 0);
    stepToResult();
    EXPECT_NE(result(), nullptr);
    int popups = 0;
    for (engine::Node* child : scene_->getChildren()) popups += dynamic_cast<LayerSaleTreasureWheelComplete*>(child) ? 1 : 0;
    EXPECT_EQ(popups, 1);
}

// @close-early: the spin is stored paid before its result shows; the result closed at once, or
// the panel and popup taken away mid-spin (a scene change), keep it paid once.
TEST_F(TreasureWheelPanelTest, ClosingTheResultEarlyStillGrantsOnce) {
    struct Case {
        const char* what;
        bool leaveMidSpin;
    };
    for (const Case& c : {Case{"result closed at once", false}, Case{"panel left mid-spin", true}}) {
        SCOPED_TRACE(c.what);
        setStored(game::CoinCounter::kBalanceKey, 5000);
        setStored(ItemInventory::countKey(GameItem::plusFiveBubbles), 3);
        LayerTreasureWheel* panel = openPanel(1);
        ASSERT_NE(panel, nullptr);
        drawNext(2, 6);  // right: the third slot not yet elite (slot 3); left: slot 6
        tapTag(panel, LayerTreasureWheel::kSpinTag);
        EXPECT_EQ(coins(), 5000 + Rules::kCoins[6]) << "paid at the tap, before anything turns";
        EXPECT_EQ(boosters(), 3 + Rules::kBoosters[3]);
        EXPECT_TRUE(Rules::isElite(3));
        EXPECT_EQ(Rules::owedSpins(), 0);
        if (c.leaveMidSpin) {
            step(1.0);
            panel->removeFromParent();
        } else {
            stepToResult();
            ASSERT_NE(result(), nullptr);
            auto* popup = dynamic_cast<LayerSaleTreasureWheelComplete*>(result());
            ASSERT_NE(popup->coinsText(), nullptr);
            EXPECT_EQ(popup->coinsText()->getString(), "17,500");
            EXPECT_EQ(popup->boostersText()->getString(), "x14");
            tapTag(popup, LayerSaleTreasureWheelComplete::kCloseTag);
        }
        step(LayerTreasureWheel::spinSeconds() + LayerTreasureWheel::eliteSeconds() + 1.0);
        EXPECT_EQ(result(), nullptr);
        EXPECT_EQ(coins(), 5000 + Rules::kCoins[6]);
        EXPECT_EQ(boosters(), 3 + Rules::kBoosters[3]);
        if (!c.leaveMidSpin) {
            EXPECT_FALSE(panel->isSpinning());
            EXPECT_TRUE(panel->spinButton()->isEnabled());
            panel->removeFromParent();
        }
    }
}

// A slot turned elite keeps its old amount until the result closes and the mark lands on it;
// then the count shows the new elite slots and the buttons come back.
TEST_F(TreasureWheelPanelTest, TheEliteMarkLandsOnTheSlotAfterTheResultCloses) {
    LayerTreasureWheel* panel = openPanel(1);
    ASSERT_NE(panel, nullptr);
    drawNext(4, 0);  // right: slot 5
    tapTag(panel, LayerTreasureWheel::kSpinTag);
    ASSERT_TRUE(Rules::isElite(5));
    ASSERT_NE(panel->eliteMark(5), nullptr);
    EXPECT_FALSE(panel->eliteMark(5)->isVisible()) << "stored elite, shown once the mark lands";
    stepToResult();
    ASSERT_NE(result(), nullptr);
    EXPECT_FALSE(panel->eliteMark(5)->isVisible());
    tapTag(result(), LayerSaleTreasureWheelComplete::kCloseTag);
    step(0.5);
    EXPECT_TRUE(panel->flyingMark()->isVisible());
    EXPECT_TRUE(panel->isSpinning());
    step(LayerTreasureWheel::kMarkWait + LayerTreasureWheel::kMarkFlight + LayerTreasureWheel::kMarkSettle);
    EXPECT_TRUE(panel->eliteMark(5)->isVisible());
    EXPECT_FALSE(panel->flyingMark()->isVisible());
    EXPECT_FALSE(panel->closeButton()->isEnabled());
    step(LayerTreasureWheel::eliteSeconds());
    EXPECT_FALSE(panel->isSpinning());
    EXPECT_TRUE(panel->closeButton()->isEnabled());
    EXPECT_EQ(panel->eliteCountText()->getString(), "2");
}

// The first close opens the leave offer while only slot 0 is elite and the confirmation once
// more are; the second closes the panel and lets the lobby's queue go on.
TEST_F(TreasureWheelPanelTest, TheFirstCloseOffersOrConfirmsAndTheSecondCloses) {
    struct Case {
        const char* elite;
        int offerEntry;
    };
    for (const Case& c : {Case{"", game::LayerTreasureWheelLeaveOffer::kNodeNameEntry},
                          Case{"0*1", game::LayerTreasureWheelCloseConfirm::kNodeNameEntry}}) {
        SCOPED_TRACE(c.elite);
        economytest::NotificationLog log({game::notify::kCheckShowLayer});
        LayerTreasureWheel* panel = openPanel(0, c.elite);
        ASSERT_NE(panel, nullptr);
        tapTag(panel, LayerTreasureWheel::kCloseTag);
        step(0.5);
        engine::Node* popup = scene_->getChildByName(game::layoutName(c.offerEntry));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(panel->getParent(), scene_) << "the panel stays behind the popup";
        tapTag(popup, game::TreasureWheelBuyPopup::kBuyTag);
        EXPECT_EQ(buyMessages(), 1);
        step(0.5);
        EXPECT_NE(scene_->getChildByName(game::layoutName(c.offerEntry)), nullptr) << "a buy leaves it open";
        tapTag(popup, LayerTreasureWheel::kCloseTag);
        step(0.5);
        EXPECT_EQ(scene_->getChildByName(game::layoutName(c.offerEntry)), nullptr);
        EXPECT_EQ(log.count(game::notify::kCheckShowLayer), 0);
        tapTag(panel, LayerTreasureWheel::kCloseTag);
        step(0.5);
        EXPECT_EQ(scene_->getChildByName(game::layoutName(LayerTreasureWheel::kNodeNameEntry)), nullptr);
        EXPECT_EQ(log.count(game::notify::kCheckShowLayer), 1);
        host().clearRecords();
    }
}

// A purchase delivered while the leave offer is up removes it at once and the panel shows the
// spin owed; a second purchase adds a second spin.
TEST_F(TreasureWheelPanelTest, APurchaseFromTheOfferIsDeliveredToThePanel) {
    LayerTreasureWheel* panel = openPanel(0);
    ASSERT_NE(panel, nullptr);
    tapTag(panel, LayerTreasureWheel::kCloseTag);
    step(0.5);
    ASSERT_NE(scene_->getChildByName(game::layoutName(game::LayerTreasureWheelLeaveOffer::kNodeNameEntry)), nullptr);
    game::onHostItemBought(Rules::kProduct);
    step(1.0);
    EXPECT_EQ(scene_->getChildByName(game::layoutName(game::LayerTreasureWheelLeaveOffer::kNodeNameEntry)), nullptr);
    EXPECT_EQ(Rules::owedSpins(), 1);
    game::onHostItemBought(Rules::kProduct);
    step(1.0);
    EXPECT_EQ(Rules::owedSpins(), 2);
    EXPECT_EQ(panel->getParent(), scene_);
}

// During a run the arrival popups open the panel once per installation, never at launch; a
// later run does not open it again.
TEST_F(TreasureWheelPanelTest, TheArrivalOpensThePanelOnceAndNeverAtLaunch) {
    const std::string name = game::layoutName(LayerTreasureWheel::kNodeNameEntry);
    auto enter = [this](game::EnterLevelFromType from) {
        game::SceneLobby::fromType = from;
        auto* lobby = dynamic_cast<game::SceneLobby*>(game::SceneLobby::createScene());
        if (lobby) run(lobby);
        return lobby;
    };
    game::SceneLobby* atLaunch = enter(game::EnterLevelFromType::appLaunch);
    ASSERT_NE(atLaunch, nullptr);
    EXPECT_EQ(economytest::panelAfterQueue(atLaunch, name, 16), nullptr);
    EXPECT_TRUE(Rules::shouldShow());

    game::SceneLobby* lobby = enter(game::EnterLevelFromType::levelLeft);
    ASSERT_NE(lobby, nullptr);
    EXPECT_NE(economytest::panelAfterQueue(lobby, name, 16), nullptr);
    EXPECT_FALSE(Rules::shouldShow());

    Rules::reset();
    game::SceneLobby* again = enter(game::EnterLevelFromType::levelLeft);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(economytest::panelAfterQueue(again, name, 16), nullptr) << "a new run does not open it again";
}

// The icon shows the run's time left from its first second and hides once the run has ended (the
// scheduler starts no new run within its pause).
TEST_F(TreasureWheelPanelTest, TheIconShowsTheRunsTimeLeftAndHidesOutsideIt) {
    struct Case {
        long long endFromNow;
        bool shown;
    };
    for (const Case& c : {Case{86400, true}, Case{1, true}, Case{0, false}, Case{-3600, false}}) {
        SCOPED_TRACE(c.endFromNow);
        Rules::runEnd.store(now() + c.endFromNow);
        setStored("treasure_wheel_canshow", 1);
        game::SceneLobby::fromType = game::EnterLevelFromType::appLaunch;
        auto* lobby = dynamic_cast<game::SceneLobby*>(game::SceneLobby::createScene());
        ASSERT_NE(lobby, nullptr);
        run(lobby);
        step(0.1);
        auto* icon = dynamic_cast<game::TreasureWheelIcon*>(lobby->getChildByName(game::TreasureWheelIcon::kHostName));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->layoutNode()->isVisible(), c.shown);
        if (c.shown) {
            ASSERT_NE(icon->countdown(), nullptr);
            EXPECT_EQ(icon->countdown()->getString(), game::formatTimeLeft(static_cast<int>(c.endFromNow)));
        }
    }
}

}  // namespace
