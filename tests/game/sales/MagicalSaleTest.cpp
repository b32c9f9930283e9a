// The magical sale's stages: won stars reach its bar with the win, a full bar completes a stage
// (extra stars dropped), the bonus follows the stage, and the bundle's purchase is granted
// exactly once and starts the stages again.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/base/HostCallbacks.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/PendingPurchases.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/lobby/SceneLobby.h"
#include "game/play/LevelWin.h"
#include "game/sales/magical_sale/LayerMagicalSale.h"
#include "game/sales/magical_sale/MagicalSaleIcon.h"
#include "game/scene/SceneBase.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/game/sales/MagicalSaleFixture.h"
#include "tests/support/KilledChild.h"

namespace {

using namespace magicalsaletest;

TEST_F(MagicalSaleTest, AFullBarCompletesOneStageAndTheBonusFollowsTheStage) {
    struct Case {
        const char* slots;  // stage*progress*pending*shows before the panel opens
        bool completes;
        std::vector<int> after;
        int bonus;
    };
    const Case cases[] = {
        {"0*0*3*1", true, {1, 0, 0, 1}, 60},
        {"0*0*2*0", false, {0, 2, 0, 0}, 0},
        {"0*2*1*0", true, {1, 0, 0, 0}, 60},
        {"0*2*3*0", true, {1, 0, 0, 0}, 60},  // two extra stars dropped
        {"1*1*2*1", true, {2, 0, 0, 1}, 120},
        {"2*0*3*2", true, {3, 0, 0, 2}, 150},
        {"3*0*3*3", true, {4, 0, 0, 3}, 210},
        {"4*0*3*4", false, {4, 0, 3, 4}, 210},  // after the last stage stars stay pending
        {"0*1*0*0", false, {0, 1, 0, 0}, 0},    // nothing pending: nothing moves
        {"0*3*2*0", true, {1, 0, 2, 0}, 60},    // a bar left full: it completes, pending stays
        {"-2*0*3*0", true, {1, 0, 0, 0}, 60},
        {"9*0*3*0", false, {9, 0, 3, 0}, 210},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slots);
        storeSlots(c.slots);
        EXPECT_EQ(LayerMagicalSale::movePendingOntoBar(), c.completes);
        // The stage and the emptied bar are stored at once: a panel closed straight after
        // leaves no full bar to count a second time.
        EXPECT_EQ(storedSlots(), c.after);
        EXPECT_EQ(LayerMagicalSale::bonusPercent(LayerMagicalSale::stage()), c.bonus);
        EXPECT_EQ(LayerMagicalSale::isComplete(), c.after[0] >= 4);
    }
    EXPECT_EQ(LayerMagicalSale::bonusPercent(-1), 0);
    EXPECT_EQ(LayerMagicalSale::bonusPercent(7), 210);
}

TEST_F(MagicalSaleTest, DamagedSlotsReadAsZerosAndClampWhereTheyAreShown) {
    struct Case {
        const char* stored;
        int stage;
        int progress;
        int pending;
    };
    const Case cases[] = {
        {"", 0, 0, 0},        {"3", 0, 0, 0},  // a single value is no list
        {"x*y*z*w", 0, 0, 0}, {"2*1", 2, 1, 0}, {"1*2*3*4*5*6", 1, 2, 3}, {"99999999999*-7*5", 4, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        storeSlots(c.stored);
        EXPECT_EQ(LayerMagicalSale::stage(), c.stage);
        EXPECT_EQ(LayerMagicalSale::progress(), c.progress);
        EXPECT_EQ(LayerMagicalSale::pendingProgress(), c.pending);
        EXPECT_EQ(LayerMagicalSale::configs.size(), LayerMagicalSale::kConfigSlots);
    }
}

TEST_F(MagicalSaleTest, ItOpensByItselfOncePerStageWhenTheBarWouldBeFull) {
    struct Case {
        const char* slots;
        bool due;
    };
    const Case cases[] = {
        {"0*0*3*0", true},  {"0*0*2*0", false}, {"0*2*1*0", true},
        {"0*0*3*1", false}, {"1*0*3*0", false},  // a stage completed from the icon leaves the shows count behind
        {"2*1*2*2", true},  {"0*5*0*0", true},  {"6*0*3*4", true},
    };
    startRun(1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slots);
        storeSlots(c.slots);
        EXPECT_EQ(LayerMagicalSale::shouldShow(), c.due);
    }
    storeSlots("0*0*3*0");
    LayerMagicalSale::markShown();
    EXPECT_FALSE(LayerMagicalSale::shouldShow());
    EXPECT_EQ(storedSlots(), (std::vector<int>{0, 0, 3, 1}));
}

TEST_F(MagicalSaleTest, TheRunCountsAsRunningUpToTwoDaysAhead) {
    struct Case {
        int ahead;
        int left;
    };
    const Case cases[] = {{172800, 172800}, {172801, -1}, {1, 1}, {0, -1}, {-30, -1}, {INT_MAX / 2, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ahead);
        startRun(c.ahead);
        EXPECT_EQ(LayerMagicalSale::remainingSeconds(), c.left);
    }
}

// The win's stars are stored by the win's own payment, so a kill after it neither loses them
// nor counts them twice; outside a run they are not the sale's.
TEST_F(MagicalSaleTest, AWonLevelsStarsBecomePendingWithTheWinWhileTheRunLasts) {
    struct Case {
        int secondsLeft;
        const char* before;
        int stars;
        int pending;
    };
    const Case cases[] = {
        {1000, "0*0*0*0", 3, 3}, {1000, "1*2*1*1", 2, 3}, {1000, "0*0*-4*0", 1, 1},
        {1000, "0*0*0*0", 7, 3}, {1000, "0*0*0*0", 0, 0}, {0, "0*0*0*0", 3, 0},
    };
    int level = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " +" + std::to_string(c.stars));
        storeSlots(c.before);
        startRun(c.secondsLeft);
        game::LevelWin::Payment win;
        win.level = ++level;
        win.stars = c.stars;
        ASSERT_TRUE(game::LevelWin::pay(win));
        EXPECT_FALSE(game::LevelWin::pay(win));
        EXPECT_EQ(storedSlots()[LayerMagicalSale::kPendingSlot], c.pending);
    }
}

TEST_F(MagicalSaleDeliveryTest, ABoughtBundleIsGrantedOnceWithItsPopupAndTheStagesStartAgain) {
    storeSlots("4*0*2*4");
    game::onHostItemBought(kProduct);
    step(1.0);
    expectBundleGranted(1);
    EXPECT_EQ(store().getString(LayerMagicalSale::kConfigKey), "0*0*0*0");
    EXPECT_EQ(LayerMagicalSale::stage(), 0);
    EXPECT_EQ(popups(), 1);
    EXPECT_EQ(game::PendingPurchases::count(kProduct), 0);

    step(3.0);
    expectBundleGranted(1);
    EXPECT_EQ(popups(), 1);
}

TEST_F(MagicalSaleDeliveryTest, AKillAtAnyWriteOfTheDeliveryLeavesThePurchasePendingOrGrantedOnce) {
    bool sawPending = false;
    bool sawGranted = false;
    int killAt = 1;
    for (; killAt <= 40; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        setStored(game::CoinCounter::kBalanceKey, kStartCoins);
        clearItems();
        storeSlots("4*0*1*4");
        store().remove(game::PendingPurchases::key(kProduct));
        game::onHostItemBought(kProduct);
        const int status = testsupport::playInChildKilledAtWrite(settings_.path(), killAt, [this] { step(1.0); });
        ASSERT_TRUE(status == testsupport::kKilledAtWrite || status == testsupport::kPlayedOut) << status;
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
        LayerMagicalSale::configs.clear();
        if (game::PendingPurchases::count(kProduct) == 1) {
            expectBundleGranted(0);
            EXPECT_EQ(storedSlots(), (std::vector<int>{4, 0, 1, 4}));
            sawPending = true;
        } else {
            expectBundleGranted(1);
            EXPECT_EQ(storedSlots(), (std::vector<int>{0, 0, 0, 0}));
            sawGranted = true;
        }
        // The relaunch delivers what is pending, and nothing twice.
        step(1.0);
        expectBundleGranted(1);
        EXPECT_EQ(game::PendingPurchases::count(kProduct), 0);
        if (status == testsupport::kPlayedOut) break;
    }
    EXPECT_TRUE(sawPending && sawGranted);
    EXPECT_LE(killAt, 40) << "the delivery ends within the writes tried";
}

}  // namespace

namespace {

using namespace magicalsaletest;

// What the panel settles on after its animation, and whether buy asks the host.
TEST_F(MagicalSalePanelTest, ThePanelShowsTheStageItReachedAndBuysOnlyAfterTheLast) {
    struct Case {
        const char* slots;
        float bar;
        const char* bonus;
        bool buy;
    };
    const Case cases[] = {
        {"0*0*2*0", 200.0f / 3, "0%", false}, {"0*0*3*0", 0.0f, "60%", false}, {"1*2*3*1", 0.0f, "120%", false},
        {"3*1*2*3", 0.0f, "210%", true},      {"4*0*5*4", 0.0f, "210%", true}, {"2*1*0*2", 100.0f / 3, "120%", false},
    };
    startRun(1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slots);
        storeSlots(c.slots);
        LayerMagicalSale* panel = openPanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->loadFailure(), nullptr);
        EXPECT_NEAR(panel->barPercent(), c.bar, 0.01f);
        EXPECT_EQ(panel->bonusText(), c.bonus);
        EXPECT_EQ(panel->buyEnabled(), c.buy);
        EXPECT_EQ(game::textChild(game::childByEntry(panel->content(), 60))->getString(), "$19.99")
            << "the price shows before the last stage too";
        // What the price buys: the plate, the coins and each of the five boosters.
        const engine::Node* goods = game::childByEntry(panel->content(), 3283);
        ASSERT_NE(goods, nullptr);
        EXPECT_EQ(goods->getChildren().size(), 1u + 1u + LayerMagicalSale::bundle().items.size());
        const int before = buyMessages();
        tap(game::childByEntry(panel->content(), 60));  // the buy button, also while disabled
        EXPECT_EQ(buyMessages() - before, c.buy ? 1 : 0);
        EXPECT_EQ(game::CoinCounter::count(), kStartCoins) << "asking grants nothing";
        panel->removeFromParent();
    }
}

// A bundle delivered with the panel open: the panel shows stage 0 at once, under the popup,
// and either button of the popup closes it.
TEST_F(MagicalSalePanelTest, ADeliveryRedrawsTheOpenPanelUnderItsPopup) {
    startRun(1000);
    storeSlots("4*0*0*4");
    LayerMagicalSale* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    game::onHostItemBought(kProduct);
    step(1.0);
    EXPECT_FALSE(panel->buyEnabled());
    EXPECT_EQ(panel->bonusText(), "0%");
    auto* popup = dynamic_cast<game::LayerMagicalSaleComplete*>(
        scene_->getChildByName(game::LayerMagicalSaleComplete::kNodeName));
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->loadFailure(), nullptr);
    EXPECT_GT(scene_->getChildren().size(), 0u);
    EXPECT_EQ(scene_->getChildren().back(), popup) << "the popup stands over the panel";
    tapTag(popup->content(), game::LayerPanel::kCloseTag);
    step(1.0);
    EXPECT_EQ(scene_->getChildByName(game::LayerMagicalSaleComplete::kNodeName), nullptr);
    expectBundleGranted(1);
}

}  // namespace

namespace {

using namespace magicalsaletest;

// The lobby's icon follows the run: shown with its countdown while it lasts, hidden after;
// a tap opens the panel.
TEST_F(MagicalSaleTest, TheLobbyIconShowsWhileTheRunLastsAndOpensThePanel) {
    struct Case {
        int left;
        bool shown;
    };
    const Case cases[] = {{90061, true}, {59, true}, {0, false}, {LayerMagicalSale::kRunSeconds + 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        startRun(c.left);
        storeSlots("0*0*0*0");
        game::SceneLobby* lobby = enterLobby(1.0);
        ASSERT_NE(lobby, nullptr);
        game::MagicalSaleIcon* icon = iconOf(lobby);
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(icon->layoutNode(), nullptr);
        EXPECT_EQ(icon->layoutNode()->isVisible(), c.shown);
        if (!c.shown) continue;
        ASSERT_NE(icon->countdown(), nullptr);
        EXPECT_EQ(icon->countdown()->getString(), game::formatTimeLeft(LayerMagicalSale::remainingSeconds()));
        icon->onButtonTouch(icon->button(), engine::TouchEventType::Ended);
        step(0.5);
        EXPECT_NE(dynamic_cast<LayerMagicalSale*>(lobby->getChildByName(game::layoutName(3165))), nullptr);
    }
}

}  // namespace
