// The wonder deals' panel as a player meets it: the row from the current deal, its buttons by
// tag (a free deal once on a double tap, a paid one asked of the host, later slots inert), the
// row's move under the touch mask, and the close that lets the popup queue go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/ui/Text.h"
#include "game/base/HostCallbacks.h"
#include "game/base/LayoutNames.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/sales/wonder_deals/LayerWonderDeals.h"
#include "game/sales/wonder_deals/LayerWonderDealsComplete.h"
#include "game/sales/wonder_deals/WonderDealsIcon.h"
#include "game/sales/wonder_deals/WonderDealsRules.h"
#include "game/scene/SceneBase.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::LayerWonderDeals;
using game::WonderDealsRules;

class WonderDealsPanelTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        scene_ = game::SceneBase::createScene();
        run(scene_);
        setLevel(40);
        setStored(game::CoinCounter::kBalanceKey, 5000);
        WonderDealsRules::runEnd.store(now() + 7200);
        engine::LayoutDiagnostics::instance().clear();
    }
    LayerWonderDeals* openPanel(const std::string& config) {
        store().setString(WonderDealsRules::kConfigKey, config);
        auto* panel = LayerWonderDeals::create();
        if (panel) scene_->addChild(panel, 0, game::layoutName(LayerWonderDeals::kNodeNameEntry));
        step(0.5);
        return panel;
    }
    int buyMessages() const {
        const std::vector<int> sent = host().messages();
        return static_cast<int>(std::count(sent.begin(), sent.end(), WonderDealsRules::kBuyMessage));
    }
    std::string config() const { return store().getString(WonderDealsRules::kConfigKey); }

    game::SceneBase* scene_ = nullptr;
};

TEST_F(WonderDealsPanelTest, TheRowShowsSevenDealsFromTheCurrentOneAndOnlyTheFirstCanBeTaken) {
    const std::string free = game::localizedString(LayerWonderDeals::kFreeRow);
    struct Case {
        const char* config;
        std::vector<std::string> prices;
        std::vector<size_t> goods;
    };
    const Case cases[] = {
        {"", {free, free, free, free, "$2.99", free, free}, {1, 1, 1, 1, 4, 1, 1}},
        {"10*0*0", {free, free, "$2.99", free, free, free, free}, {1, 2, 4, 1, 1, 4, 1}},
        {"30*0*0", {free, free, free, "$2.99", free, free, free}, {1, 1, 1, 4, 1, 1, 4}},  // 33 reads row 12
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        LayerWonderDeals* panel = openPanel(c.config);
        ASSERT_NE(panel, nullptr);
        for (int k = 0; k < LayerWonderDeals::kSlots; ++k) {
            SCOPED_TRACE("slot " + std::to_string(k));
            ASSERT_NE(panel->slotPrice(k), nullptr);
            EXPECT_EQ(panel->slotPrice(k)->getString(), c.prices[static_cast<size_t>(k)]);
            EXPECT_EQ(panel->slotGoods(k)->getChildren().size(), c.goods[static_cast<size_t>(k)]);
            EXPECT_EQ(panel->slotButton(k)->isEnabled(), k == 0);
        }
        EXPECT_FALSE(panel->touchMask()->isVisible());
        EXPECT_EQ(panel->countdown()->getString(), game::formatTimeLeft(7200));
        panel->removeFromParent();
    }
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
}

TEST_F(WonderDealsPanelTest, AFreeDealIsGrantedOnceOnADoubleTapAndTheRowMovesOn) {
    LayerWonderDeals* panel = openPanel("0*0*0");
    ASSERT_NE(panel, nullptr);
    doubleTapTag(panel, LayerWonderDeals::kFirstSlotTag);
    EXPECT_EQ(game::CoinCounter::count(), 5000 + 1000);
    EXPECT_EQ(config(), "1*0*0") << "stored at the tap, before the move";
    EXPECT_TRUE(panel->isMoving());
    EXPECT_TRUE(panel->touchMask()->isVisible());
    EXPECT_EQ(buttonByTag(panel, LayerWonderDeals::kFirstSlotTag), nullptr) << "no button takes a tap while moving";
    step(LayerWonderDeals::moveSeconds() + 0.1);
    EXPECT_FALSE(panel->isMoving());
    EXPECT_FALSE(panel->touchMask()->isVisible());
    EXPECT_EQ(game::CoinCounter::count(), 5000 + 1000);
    // Deal 1 (row 1: one of item 6) is current now.
    const int before = game::ItemInventory::itemCount(game::GameItem::preLevelBoosterD);
    tapTag(panel, LayerWonderDeals::kFirstSlotTag);
    EXPECT_EQ(game::ItemInventory::itemCount(game::GameItem::preLevelBoosterD), before + 1);
    EXPECT_EQ(config(), "2*0*0");
}

TEST_F(WonderDealsPanelTest, APaidDealAsksTheHostAndLaterSlotsTakeNothing) {
    LayerWonderDeals* panel = openPanel("4*0*0");
    ASSERT_NE(panel, nullptr);
    for (int k = 1; k < LayerWonderDeals::kSlots; ++k) {
        EXPECT_EQ(buttonByTag(panel, LayerWonderDeals::kFirstSlotTag + k), nullptr) << k;
    }
    tapTag(panel, LayerWonderDeals::kFirstSlotTag);
    EXPECT_EQ(buyMessages(), 1);
    EXPECT_EQ(config(), "4*0*4");
    EXPECT_EQ(game::CoinCounter::count(), 5000) << "nothing before the purchase is reported";
    EXPECT_FALSE(panel->isMoving());
}

TEST_F(WonderDealsPanelTest, ClosingThePanelLetsThePopupQueueGoOnEvenDuringTheMove) {
    economytest::NotificationLog log({game::notify::kCheckShowLayer});
    LayerWonderDeals* panel = openPanel("0*0*0");
    ASSERT_NE(panel, nullptr);
    tapTag(panel, LayerWonderDeals::kFirstSlotTag);
    tapTag(panel, LayerWonderDeals::kCloseTag);
    step(1.0);
    EXPECT_EQ(scene_->getChildByName(game::layoutName(LayerWonderDeals::kNodeNameEntry)), nullptr);
    EXPECT_EQ(log.count(game::notify::kCheckShowLayer), 1);
    EXPECT_EQ(config(), "1*0*0") << "the deal taken before the close stays taken";
    LayerWonderDeals* again = openPanel(config());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->slotPrice(0)->getString(), game::localizedString(LayerWonderDeals::kFreeRow));
    tapTag(again, LayerWonderDeals::kFirstSlotTag);
    EXPECT_EQ(config(), "2*0*0");
    EXPECT_EQ(game::CoinCounter::count(), 5000 + 1000);
}

}  // namespace

namespace {

TEST_F(WonderDealsPanelTest, TheIconShowsDuringARunWithItsCountdownAndAsksForThePanel) {
    struct Case {
        int left;  // 0: no run
        bool shown;
    };
    for (const Case& c : {Case{7200, true}, Case{1, true}, Case{0, false}, Case{172801, false}}) {
        SCOPED_TRACE(std::to_string(c.left) + " s left");
        WonderDealsRules::runEnd.store(c.left > 0 ? now() + c.left : 0);
        engine::Node* node = engine::Node::create();
        scene_->addChild(node);
        auto* button = engine::Widget::create();
        node->addChild(button, 0, game::layoutName(20));
        auto* box = engine::Node::create();
        button->addChild(box, 0, game::layoutName(110));
        auto* label = engine::Text::create();
        box->addChild(label, 0, "Text");
        auto* icon = game::WonderDealsIcon::create();
        ASSERT_NE(icon, nullptr);
        icon->attachToLayout(node, scene_);
        EXPECT_EQ(node->isVisible(), c.shown);
        EXPECT_EQ(icon->button(), button);
        if (c.shown) {
            EXPECT_EQ(label->getString(), game::formatTimeLeft(c.left));
            icon->onButtonTouch(button, engine::TouchEventType::Ended);
            EXPECT_EQ(game::requestedLobbyPanel(), static_cast<int>(game::ELayers::wonderDeals));
        }
        node->removeFromParent();
        icon->removeFromParent();
    }
}

}  // namespace

namespace {

// A bought deal: the popup shows exactly the pending deal's goods (already granted), and its OK
// moves an open panel's row on past the bought deal, or opens the panel at the next deal.
TEST_F(WonderDealsPanelTest, TheCompletePopupShowsTheBoughtGoodsAndItsCloseMovesTheRowOn) {
    for (bool panelOpen : {true, false}) {
        SCOPED_TRACE(panelOpen ? "panel open" : "no panel");
        LayerWonderDeals* panel = panelOpen ? openPanel("4*0*0") : nullptr;
        if (panel) {
            tapTag(panel, LayerWonderDeals::kFirstSlotTag);
        } else {
            store().setString(WonderDealsRules::kConfigKey, "4*0*4");
        }
        ASSERT_EQ(config(), "4*0*4");
        const int coins = game::CoinCounter::count();
        game::onHostItemBought(WonderDealsRules::kProduct);
        step(1.0);
        EXPECT_EQ(game::CoinCounter::count(), coins + 10000);
        EXPECT_EQ(config(), "5*0*4");
        auto* popup = dynamic_cast<game::LayerWonderDealsComplete*>(
            scene_->getChildByName(game::LayerWonderDealsComplete::kNodeName));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->shownDeal(), 4);
        EXPECT_EQ(popup->goods()->getChildren().size(), 4u);
        if (panel) {
            EXPECT_EQ(panel->slotPrice(0)->getString(), "$2.99") << "the bought deal stays until the popup closes";
        }
        tapTag(popup, game::LayerPanel::kCloseTag);
        step(0.5);
        EXPECT_EQ(scene_->getChildByName(game::LayerWonderDealsComplete::kNodeName), nullptr);
        auto* shown =
            dynamic_cast<LayerWonderDeals*>(scene_->getChildByName(game::layoutName(LayerWonderDeals::kNodeNameEntry)));
        ASSERT_NE(shown, nullptr);
        if (panel) {
            EXPECT_EQ(shown, panel);
            EXPECT_TRUE(panel->isMoving());
        }
        step(LayerWonderDeals::moveSeconds() + 0.1);
        EXPECT_EQ(shown->slotPrice(0)->getString(), game::localizedString(LayerWonderDeals::kFreeRow));
        EXPECT_EQ(shown->slotGoods(0)->getChildren().size(), 1u) << "deal 5: 2000 coins";
        EXPECT_EQ(game::CoinCounter::count(), coins + 10000) << "granted once";
        shown->removeFromParent();
    }
}

}  // namespace
