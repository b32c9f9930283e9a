// The flower sale's panel and popups as a player meets them: the choice popup a new run opens,
// a buy that first asks for the missing choices, choices stored at the tap, the purchases
// count, the purchase popup and the lobby icon.
#include <gtest/gtest.h>

#include <string>

#include "dev/bot/PanelAnswer.h"
#include "engine/ui/Text.h"
#include "game/base/HostCallbacks.h"
#include "game/base/LocalClock.h"
#include "game/base/PendingPurchases.h"
#include "game/lobby/SceneLobby.h"
#include "game/rewards/LayerDailyReward.h"
#include "game/sales/flower_sale/FlowerSaleIcon.h"
#include "game/ui/NodeCountdownClock.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/sales/FlowerSaleFixture.h"

namespace {

using namespace flowersaletest;
using G = GameItem;

constexpr const char* kNewRun = "-1*-1*-1*-1*-1*-1*-1*-1*-1*0*0*0*0";
constexpr const char* kAllChosen = "1*2*-1*0*1*-1*3*0*1*0*0*0*0";

bool hasIcon(const engine::Node* slot) { return slot && slot->getChildByName("content"); }

TEST_F(FlowerSaleSceneTest, ANewRunOpensTheChoiceOfTheFirstSlotAfterHalfASecondBesideIt) {
    startRun(5000);
    storeConfig(kNewRun);
    LayerFlowerSale* panel = openPanel(0.3);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->loadFailure(), nullptr);
    EXPECT_EQ(selectPopup(), nullptr);
    step(1.0);
    game::LayerFlowerSaleSelect* popup = selectPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->loadFailure(), nullptr);
    EXPECT_EQ(game::LayerFlowerSaleSelect::index, 0);
    EXPECT_EQ(game::LayerFlowerSaleSelect::subIndex, 0);
    ASSERT_NE(popup->shownPanel(), nullptr);
    // The options stand just above the slot they are for, wholly on the screen.
    engine::Node* slot = panel->slotNode(0, 0);
    const engine::Vec2 slotAt = slot->convertToWorldSpace(engine::Vec2(slot->getContentSize().width / 2, 0));
    const engine::Vec2 shownAt = popup->shownPanel()->convertToWorldSpace(engine::Vec2(0, 0));
    const float width = popup->shownPanel()->getContentSize().width;
    EXPECT_GT(shownAt.y, slotAt.y);
    EXPECT_LT(shownAt.y, slotAt.y + 200);
    EXPECT_LE(shownAt.x, slotAt.x);
    EXPECT_GE(shownAt.x + width, slotAt.x);
    EXPECT_GE(shownAt.x, 0.0f);
    EXPECT_LE(shownAt.x + width, 720.0f);
    for (int option = 0; option < 3; ++option) EXPECT_NE(popup->optionButton(option), nullptr);
    EXPECT_EQ(popup->optionButton(3), nullptr) << "bundle 0 has three options";

    // A panel opened again with a choice made opens nothing by itself.
    tapTag(popup->root(), 1);
    step(1.0);
    EXPECT_EQ(selectPopup(), nullptr);
    panel->removeFromParent();
    openPanel(1.5);
    EXPECT_EQ(selectPopup(), nullptr);
}

// The tapped option is stored at once (a popup closed early keeps it), marked, and shown in its
// slot when the popup has gone; the background closes without choosing.
TEST_F(FlowerSaleSceneTest, AChosenOptionIsStoredAtTheTapAndShownInItsSlot) {
    struct Case {
        int bundle;
        int slot;
        int option;
        const char* after;
    };
    const Case cases[] = {
        {0, 1, 2, "1*2*-1*0*1*-1*3*0*1*0*0*0*0"},
        {1, 0, 2, "1*2*-1*2*1*-1*3*0*1*0*0*0*0"},
        {2, 2, 3, "1*2*-1*0*1*-1*3*0*3*0*0*0*0"},
        {2, 0, 0, "1*2*-1*0*1*-1*0*0*1*0*0*0*0"},
    };
    startRun(5000);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bundle) + "/" + std::to_string(c.slot));
        storeConfig(kAllChosen);
        LayerFlowerSale* panel = openPanel(1.0);
        ASSERT_NE(panel, nullptr);
        tap(panel->choiceButton(c.bundle, c.slot));
        step(0.5);
        game::LayerFlowerSaleSelect* popup = selectPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->optionButton(3) != nullptr, c.bundle == 2);
        tap(popup->optionButton(c.option));
        EXPECT_EQ(storedConfig(), c.after);
        ASSERT_NE(popup->checkMark(c.option), nullptr);
        EXPECT_TRUE(popup->checkMark(c.option)->isVisible());
        step(1.0);
        EXPECT_EQ(selectPopup(), nullptr);
        EXPECT_TRUE(hasIcon(panel->slotNode(c.bundle, c.slot)));
        panel->removeFromParent();
    }

    storeConfig(kNewRun);
    LayerFlowerSale* panel = openPanel(1.0);
    game::LayerFlowerSaleSelect* popup = selectPopup();
    ASSERT_NE(popup, nullptr);
    tap(game::childByEntry(popup->root(), 1));
    step(1.0);
    EXPECT_EQ(selectPopup(), nullptr);
    EXPECT_EQ(storedConfig(), kNewRun);
    EXPECT_FALSE(hasIcon(panel->slotNode(0, 0)));
}

// Buy asks the host only with every slot of its bundle chosen; otherwise it opens the choice of
// the first slot missing one, also for a stored choice that names no option.
TEST_F(FlowerSaleSceneTest, BuyAsksForTheFirstMissingChoiceBeforeItAsksTheHost) {
    struct Case {
        const char* stored;
        int bundle;
        int missing;  // -1: the host is asked
    };
    const Case cases[] = {
        {"0*-1*-1*-1*-1*-1*-1*-1*-1*0*0*0*1", 0, 1}, {"-1*2*-1*-1*-1*-1*-1*-1*-1*0*0*0*1", 0, 0},
        {"0*2*-1*-1*-1*-1*-1*-1*-1*0*0*0*1", 0, -1}, {"0*2*-1*1*-1*-1*-1*-1*-1*0*0*0*1", 1, 1},
        {"0*2*-1*1*0*-1*3*3*-1*0*0*0*1", 2, 2},      {"0*2*-1*1*0*-1*3*3*3*0*0*0*1", 2, -1},
        {"0*2*-1*3*0*-1*4*3*3*0*0*0*1", 1, 0},  // 3 is no option of bundle 1
        {"0*2*-1*1*0*-1*4*3*3*0*0*0*1", 2, 0},  // 4 is no option of bundle 2
    };
    startRun(5000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        storeConfig(c.stored);
        LayerFlowerSale* panel = openPanel(1.0);
        ASSERT_NE(panel, nullptr);
        // The button says what the store will charge before it is pressed.
        const char* const prices[] = {"$4.99", "$6.99", "$9.99"};
        for (int b = 0; b < LayerFlowerSale::kBundles; ++b)
            EXPECT_EQ(game::textChild(panel->buyButton(b))->getString(), prices[b]) << b;
        const int before = buyMessages(c.bundle);
        tap(panel->buyButton(c.bundle));
        step(0.6);
        EXPECT_EQ(buyMessages(c.bundle) - before, c.missing < 0 ? 1 : 0);
        game::LayerFlowerSaleSelect* popup = selectPopup();
        EXPECT_EQ(popup != nullptr, c.missing >= 0);
        if (popup) {
            EXPECT_EQ(game::LayerFlowerSaleSelect::index, c.bundle);
            EXPECT_EQ(game::LayerFlowerSaleSelect::subIndex, c.missing);
            popup->removeFromParent();
        }
        EXPECT_EQ(gained(), Goods{}) << "asking grants nothing";
        panel->removeFromParent();
    }
}

// Two taps on buy ask the host twice (each could be a purchase), but only the purchases the host
// reports are granted, each once, and the open panel counts them up to 2/2.
TEST_F(FlowerSaleSceneTest, ABuyTappedTwiceAsksTwiceButEachReportedPurchaseIsGrantedOnce) {
    startRun(5000);
    storeConfig(kAllChosen);
    LayerFlowerSale* panel = openPanel(1.0);
    ASSERT_NE(panel, nullptr);
    tap(panel->buyButton(0));
    tap(panel->buyButton(0));
    EXPECT_EQ(buyMessages(0), 2);
    const Goods once = {{G::coins, 30000}, {G::wildBubble, 5}, {G::preLevelBoosterD, 8}};
    game::onHostItemBought(kFirstProduct);
    step(1.0);
    EXPECT_EQ(gained(), once);
    EXPECT_EQ(completePopups(), 1);
    ASSERT_NE(panel->purchasesText(0), nullptr);
    EXPECT_EQ(panel->purchasesText(0)->getString(), "1/2");
    EXPECT_TRUE(panel->buyButton(0)->isEnabled());
    step(2.0);
    EXPECT_EQ(gained(), once) << "one report, one grant";

    game::onHostItemBought(kFirstProduct);
    step(1.0);
    EXPECT_EQ(panel->purchasesText(0)->getString(), "2/2");
    EXPECT_FALSE(panel->buyButton(0)->isEnabled());
    const int asked = buyMessages(0);
    tap(panel->buyButton(0));
    EXPECT_EQ(buyMessages(0), asked) << "a bundle bought twice is not offered again";
    game::onHostItemBought(kFirstProduct);
    step(1.0);
    EXPECT_EQ(panel->purchasesText(0)->getString(), "2/2");
    EXPECT_EQ(panel->purchasesText(1)->getString(), "0/2");
}

// The purchase popup shows the bundle's coins and one reward per choice slot; either button
// closes it.
TEST_F(FlowerSaleSceneTest, ThePurchasePopupShowsTheBundlesCoinsAndEachChosenItem) {
    struct Case {
        int bundle;
        const char* coins;
        size_t rewards;
    };
    const Case cases[] = {{0, "30,000", 2}, {1, "42,000", 2}, {2, "66,000", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundle);
        storeConfig(kAllChosen);
        game::onHostItemBought(kFirstProduct + c.bundle);
        step(1.0);
        auto* popup =
            dynamic_cast<game::LayerFlowerSaleComplete*>(scene_->getChildByName(game::LayerFlowerSaleComplete::kNodeName));
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->loadFailure(), nullptr);
        EXPECT_EQ(popup->rewards().size(), c.rewards);
        auto* coins = game::childByEntryAs<engine::Text>(popup->content(), 941);
        ASSERT_NE(coins, nullptr);
        EXPECT_EQ(coins->getString(), c.coins);
        tapTag(popup->content(), game::LayerPanel::kCloseTag);
        step(1.0);
        EXPECT_EQ(completePopups(), 0);
    }
}

TEST_F(FlowerSaleTest, TheLobbyIconShowsWhileTheRunLastsAndOpensThePanel) {
    struct Case {
        int left;
        bool shown;
    };
    const Case cases[] = {{72000, true}, {59, true}, {0, false}, {LayerFlowerSale::kRunSeconds + 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        startRun(c.left);
        // Opened by itself in every hour so far: nothing is due on arrival.
        storeConfig("0*0*-1*0*0*-1*0*0*0*0*0*0*23");
        game::LayerDailyReward::hasShow = true;
        game::SceneLobby::fromType = game::EnterLevelFromType::levelLeft;
        auto* lobby = dynamic_cast<game::SceneLobby*>(game::SceneLobby::createScene());
        ASSERT_NE(lobby, nullptr);
        run(lobby);
        step(1.0);
        game::FlowerSaleIcon* icon = nullptr;
        for (engine::Node* child : lobby->getChildren())
            if (auto* found = dynamic_cast<game::FlowerSaleIcon*>(child)) icon = found;
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(icon->layoutNode(), nullptr);
        EXPECT_EQ(icon->layoutNode()->isVisible(), c.shown);
        if (!c.shown) continue;
        ASSERT_NE(icon->countdown(), nullptr);
        EXPECT_EQ(icon->countdown()->getString(), game::formatTimeLeft(LayerFlowerSale::remainingSeconds()));
        icon->onButtonTouch(icon->button(), engine::TouchEventType::Ended);
        step(0.5);
        EXPECT_NE(dynamic_cast<LayerFlowerSale*>(lobby->getChildByName(game::layoutName(LayerFlowerSale::kNodeNameEntry))),
                  nullptr);
    }
}

}  // namespace

namespace {

using namespace flowersaletest;

// The runner's bot passes through the sale as a player who buys nothing: the choice popup a new
// run opens is left by its background, the panel closed, a bought bundle's popup confirmed.
TEST_F(FlowerSaleSceneTest, TheBotLeavesTheChoiceAndThePanelAndConfirmsAPurchase) {
    startRun(5000);
    storeConfig(kNewRun);
    LayerFlowerSale* panel = openPanel(1.5);
    ASSERT_NE(selectPopup(), nullptr);
    EXPECT_EQ(bot::topPanel(scene_), selectPopup());
    engine::Widget* answer = bot::answerButton(selectPopup());
    ASSERT_NE(answer, nullptr);
    tap(answer);
    step(1.0);
    EXPECT_EQ(selectPopup(), nullptr);
    EXPECT_EQ(storedConfig(), kNewRun) << "nothing chosen";
    ASSERT_EQ(bot::topPanel(scene_), panel);
    answer = bot::answerButton(panel);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->getTag(), game::LayerPanel::kCloseTag);

    storeConfig(kAllChosen);
    game::onHostItemBought(kFirstProduct + 1);
    step(1.0);
    engine::Node* popup = scene_->getChildByName(game::LayerFlowerSaleComplete::kNodeName);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(bot::topPanel(scene_), popup);
    answer = bot::answerButton(popup);
    ASSERT_NE(answer, nullptr);
    tap(answer);
    step(1.0);
    EXPECT_EQ(completePopups(), 0);
}

}  // namespace

namespace {

using namespace flowersaletest;

// Arriving in the lobby from a level in the first hour of a new run opens the sale by itself,
// once: the mark is stored and the next arrival in that hour opens nothing.
TEST_F(FlowerSaleTest, TheFirstArrivalOfTheHourOpensThePanelByItselfOnce) {
    startRun(86000);
    storeConfig("-1*-1*-1*-1*-1*-1*-1*-1*-1*0*0*0*0");
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        game::LayerDailyReward::hasShow = true;
        game::SceneLobby::fromType = game::EnterLevelFromType::levelLeft;
        auto* lobby = dynamic_cast<game::SceneLobby*>(game::SceneLobby::createScene());
        ASSERT_NE(lobby, nullptr);
        run(lobby);
        step(3.0);
        const bool opened =
            lobby->getChildByName(game::layoutName(LayerFlowerSale::kNodeNameEntry)) != nullptr;
        EXPECT_EQ(opened, visit == 0);
        LayerFlowerSale::configs.clear();
        EXPECT_EQ(store().getString(LayerFlowerSale::kConfigKey), "-1*-1*-1*-1*-1*-1*-1*-1*-1*0*0*0*1");
    }
}

}  // namespace

namespace {

using namespace flowersaletest;

// The panel does not close at the end of the run: its countdown ticks down and then stands at
// its over state.
TEST_F(FlowerSaleSceneTest, ThePanelsCountdownTicksAndStopsWhenTheRunEnds) {
    startRun(3);
    storeConfig("1*2*-1*0*1*-1*3*0*1*0*0*0*0");
    LayerFlowerSale* panel = openPanel(0.1);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->clock(), nullptr);
    EXPECT_FALSE(panel->clock()->isOver());
    advanceClock(2);
    step(1.1);
    EXPECT_FALSE(panel->clock()->isOver()) << "one second left";
    advanceClock(1);
    step(1.1);
    EXPECT_TRUE(panel->clock()->isOver());
    EXPECT_EQ(panel->getParent(), scene_);
}

}  // namespace
