// The treasure express's panel, popup and lobby icon as a player meets them: what the panel shows
// of the stored state, its buttons by tag (a spin tapped twice spins once, a spin cut short by
// the close keeps its wagon, the buy and refresh of a full train), the bought train's trip, and
// the icon's spin badge.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/HostCallbacks.h"
#include "game/base/LayoutNames.h"
#include "game/base/RandomPool.h"
#include "game/economy/CoinCounter.h"
#include "game/lobby/SceneLobby.h"
#include "game/sales/treasure_express/LayerTreasureExpress.h"
#include "game/sales/treasure_express/LayerTreasureExpressComplete.h"
#include "game/sales/treasure_express/LayerTreasureExpressHelp.h"
#include "game/sales/treasure_express/LayerTreasureExpressTickets.h"
#include "game/sales/treasure_express/TreasureExpressIcon.h"
#include "game/sales/treasure_express/TreasureExpressRules.h"
#include "game/scene/SceneBase.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::LayerTreasureExpress;
using Rules = game::TreasureExpressRules;

// Long enough for the slowest spin's cursor run and the reward's flight into its wagon.
constexpr double kWholeSpinSeconds = 8.0;

// Starts each test at level 40 with 5000 coins and a run under way. The tests describe the train
// by its stored config, nine numbers joined by stars: the first is the tickets, the third the
// cursor's cell, the fourth the number of filled wagons, the next four the cells won into the
// wagons, and the last picks the run's amounts and price.
class TreasureExpressPanelTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        scene_ = game::SceneBase::createScene();
        run(scene_);
        setLevel(40);
        setStored(game::CoinCounter::kBalanceKey, 5000);
        Rules::runEnd.store(now() + 7200);
        // Cleared last, so a later check for an empty report covers what the test itself opens and
        // not the scene built above.
        engine::LayoutDiagnostics::instance().clear();
    }
    // Writes the config before the panel is created, so the panel is built from the state under
    // test. The config is replaced whole, which lets a test open several panels with different
    // trains.
    LayerTreasureExpress* openPanel(const std::string& config) {
        store().setString(Rules::kConfigKey, config);
        auto* panel = LayerTreasureExpress::create();
        if (panel) scene_->addChild(panel, 0, game::layoutName(LayerTreasureExpress::kNodeNameEntry));
        step(0.7);
        return panel;
    }
    std::string config() const { return store().getString(Rules::kConfigKey); }
    // A null node or one that is no text gives "(none)", so a missing label fails with a readable
    // difference and is not mistaken for an empty one.
    static std::string label(engine::Node* node) {
        auto* text = dynamic_cast<engine::Text*>(node);
        return text ? text->getString() : "(none)";
    }
    // A null button reads as disabled.
    static bool enabled(const engine::Widget* button) { return button && button->isEnabled(); }
    int sent(int message) const {
        const std::vector<int> all = host().messages();
        return static_cast<int>(std::count(all.begin(), all.end(), message));
    }

    game::SceneBase* scene_ = nullptr;
};

TEST_F(TreasureExpressPanelTest, ThePanelShowsTheStoredTrainTicketsAndTheAmountsOfTheRun) {
    struct Case {
        const char* config;
        const char* progress;
        std::vector<std::string> cellLabels;  // cells 0, 2, 8
        int filledWagons;
        const char* firstWagon;
        bool spin;
        bool buy;
        const char* price;
    };
    // In the second row the wagons hold cells 2, 5, 9 and 0, so the first wagon shows cell 2's
    // "50,000". The third row has no tickets and still expects the spin button enabled: only a
    // full train turns it off, and too few tickets are refused on the tap. Its config ends in 2,
    // hence the other amounts and price.
    const Case cases[] = {
        {"25*1*8*0*0*0*0*0*1", "Tickets: 25/10", {"X3", "50,000", "30,000"}, 0, "", true, false, "US$6.99"},
        {"5*0*2*4*2*5*9*0*1", "Tickets: 5/10", {"X3", "50,000", "30,000"}, 4, "50,000", false, true, "US$6.99"},
        {"0*1*3*2*5*8*0*0*2", "Tickets: 0/10", {"X1", "20,000", "10,000"}, 2, "x5", true, false, "US$2.99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        LayerTreasureExpress* panel = openPanel(c.config);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
        EXPECT_EQ(label(panel->progressLabel()), c.progress);
        const int cells[] = {0, 2, 8};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(label(game::childByEntry(panel->cell(cells[i]), 59)), c.cellLabels[static_cast<size_t>(i)]);
        // Wagons fill from the front: with two filled, wagons 0 and 1 hold one reward each and the
        // rest none.
        for (int w = 0; w < Rules::kWagons; ++w)
            EXPECT_EQ(panel->wagonHolder(w)->getChildren().size(), w < c.filledWagons ? 1u : 0u) << "wagon " << w;
        // An empty train has no reward to read, so its row leaves firstWagon blank.
        if (c.filledWagons > 0) {
            EXPECT_EQ(label(game::childByEntry(panel->wagonHolder(0)->getParent(), 43)), c.firstWagon);
        }
        EXPECT_EQ(enabled(panel->spinButton()), c.spin);
        // Checked in all rows, since the price stands on the button even while it is disabled.
        EXPECT_EQ(label(game::textChild(game::childByEntry(panel->refreshButton(), 65))), "2,000")
            << "the paid refresh's price";
        EXPECT_EQ(enabled(panel->buyButton()), c.buy);
        EXPECT_EQ(enabled(panel->refreshButton()), c.buy);
        EXPECT_EQ(label(game::textChild(panel->buyButton())), c.price);
        EXPECT_EQ(panel->shownCursorCell(), Rules::cursorCell());
        // Taken away so that the next case's panel, added under the same name, is the only one in
        // the scene.
        panel->removeFromParent();
    }
}

TEST_F(TreasureExpressPanelTest, ASpinTappedTwiceSpinsOnce) {
    LayerTreasureExpress* panel = openPanel("25*1*8*0*0*0*0*0*1");
    ASSERT_NE(panel, nullptr);
    // The numbers are taken from the back. The first spin uses 3 and moves 25 + 3 cells from cell
    // 8, to 36, which is cell 0 on the ring of 12; the second uses 5 and ends at 30, which is cell
    // 6.
    game::RandomPool::numbers = {5, 3};
    doubleTapTag(panel, LayerTreasureExpress::kSpinTag);
    // Tickets go from 25 to 15, the cursor from 8 to 0, and the first wagon gets cell 0. A second
    // spin let through would have left 5 tickets and two wagons.
    EXPECT_EQ(config(), "15*1*0*1*0*0*0*0*1") << "ten tickets, the wagon stored as the spin starts";
    EXPECT_TRUE(panel->isSpinning());
    EXPECT_FALSE(enabled(panel->spinButton()));
    EXPECT_EQ(panel->wagonHolder(0)->getChildren().size(), 0u) << "the reward is still on its way";
    // A further tap while the cursor runs; the same config after the wait shows that it neither
    // paid nor won anything.
    tap(panel->spinButton());
    step(kWholeSpinSeconds);
    EXPECT_EQ(config(), "15*1*0*1*0*0*0*0*1");
    EXPECT_FALSE(panel->isSpinning());
    EXPECT_EQ(panel->shownCursorCell(), 0);
    EXPECT_EQ(panel->wagonHolder(0)->getChildren().size(), 1u);
    EXPECT_TRUE(enabled(panel->spinButton()));
    // The next spin starts from where this one stopped: 25 + 5 cells from cell 0.
    tapTag(panel, LayerTreasureExpress::kSpinTag);
    step(kWholeSpinSeconds);
    // Another ten tickets are gone, the cursor rests on 6 and the second wagon holds cell 6 behind
    // the first one's 0.
    EXPECT_EQ(config(), "5*1*6*2*0*6*0*0*1");
}

TEST_F(TreasureExpressPanelTest, ASpinRefusedShowsItsMessageAndChangesNothing) {
    struct Case {
        const char* config;
        int row;
    };
    // Nine tickets are one short of a spin's ten. The second case has three wagons filled, so one
    // is still free; its row of -1 means that no message is expected and the spin must start.
    for (const Case& c :
         {Case{"9*1*8*0*0*0*0*0*1", LayerTreasureExpress::kFewTicketsRow}, Case{"40*1*8*3*0*0*0*0*1", -1}}) {
        SCOPED_TRACE(c.config);
        LayerTreasureExpress* panel = openPanel(c.config);
        ASSERT_NE(panel, nullptr);
        // Both touch phases are handed straight to the panel's handler.
        panel->onButtonTouch(panel->spinButton(), engine::TouchEventType::Began);
        panel->onButtonTouch(panel->spinButton(), engine::TouchEventType::Ended);
        if (c.row < 0) {
            EXPECT_TRUE(panel->isSpinning()) << "three wagons and tickets: it spins";
        } else {
            EXPECT_EQ(config(), c.config);
            EXPECT_TRUE(panel->message()->isVisible());
            step(3.0);
            EXPECT_FALSE(panel->message()->isVisible()) << "the bubble goes down again";
        }
        panel->removeFromParent();
    }
}

// Closed during the cursor's run, the panel has lost nothing: the next one shows the wagon.
TEST_F(TreasureExpressPanelTest, APanelClosedDuringASpinKeepsTheWonWagon) {
    LayerTreasureExpress* panel = openPanel("10*1*8*0*0*0*0*0*1");
    ASSERT_NE(panel, nullptr);
    // With 0 the cursor moves exactly 25 cells, from 8 to 33, which is cell 9.
    game::RandomPool::numbers = {0};
    tapTag(panel, LayerTreasureExpress::kSpinTag);
    step(0.2);
    panel->removeFromParent();
    // Runs past the time the spin would have needed, so anything still acting for the removed
    // panel would show in the config read next.
    step(kWholeSpinSeconds);
    LayerTreasureExpress* again = openPanel(config());
    ASSERT_NE(again, nullptr);
    // The spin used all ten tickets; 9 stands once as the cursor's cell and once as the first
    // wagon's.
    EXPECT_EQ(config(), "0*1*9*1*9*0*0*0*1");
    EXPECT_EQ(again->wagonHolder(0)->getChildren().size(), 1u);
    EXPECT_EQ(again->shownCursorCell(), 9);
}

// A full train: the buy asks the host for the run's train, the delivery grants it and opens the
// popup, and closing the popup sends the train off to come back empty with its buttons back.
TEST_F(TreasureExpressPanelTest, ABoughtTrainLeavesAndComesBackEmpty) {
    LayerTreasureExpress* panel = openPanel("5*0*2*4*2*5*9*0*1");
    ASSERT_NE(panel, nullptr);
    tapTag(panel, LayerTreasureExpress::kBuyTag);
    // The config ends in 1, an odd run, so the odd message is expected here and the odd product is
    // delivered below.
    EXPECT_EQ(sent(Rules::kOddBuyMessage), 1);
    game::onHostItemBought(Rules::kOddProduct);
    step(1.0);
    // The 5000 at the start plus the 50,000 of cell 2 in the first wagon; the other three wagons
    // add no coins.
    EXPECT_EQ(game::CoinCounter::count(), 55000);
    auto* popup = scene_->getChildByName(game::LayerTreasureExpressComplete::kNodeName);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Rules::filledWagonCount(), 4) << "the train stays full until it leaves";
    tapTag(popup, game::LayerPanel::kCloseTag);
    step(1.0);
    EXPECT_EQ(scene_->getChildByName(game::LayerTreasureExpressComplete::kNodeName), nullptr);
    // The train is on its trip now: both buttons stay off, so the same train can be neither bought
    // again nor refreshed while it leaves.
    EXPECT_FALSE(enabled(panel->buyButton()));
    EXPECT_FALSE(enabled(panel->refreshButton()));
    step(6.0);
    // Only the count of filled wagons returns to 0. The old cells 2, 5, 9 and 0 stay in the config
    // but no longer count, as the empty holders below show.
    EXPECT_EQ(config(), "5*0*2*0*2*5*9*0*1");
    for (int w = 0; w < Rules::kWagons; ++w) EXPECT_EQ(panel->wagonHolder(w)->getChildren().size(), 0u);
    EXPECT_TRUE(enabled(panel->spinButton()));
    EXPECT_EQ(game::CoinCounter::count(), 55000) << "granted once";
}

TEST_F(TreasureExpressPanelTest, ARefreshEmptiesTheFullTrainOrOpensTheCoinStoreWhenShort) {
    economytest::NotificationLog log({"show_coins_store"});
    // Exactly the price still counts as short: with 2000 coins the store is asked for and the
    // train stays full, with 2001 the refresh goes through and leaves 1.
    setStored(game::CoinCounter::kBalanceKey, 2000);
    LayerTreasureExpress* panel = openPanel("5*0*2*4*2*5*9*0*1");
    ASSERT_NE(panel, nullptr);
    tapTag(panel, LayerTreasureExpress::kRefreshTag);
    EXPECT_EQ(log.count("show_coins_store"), 1);
    EXPECT_EQ(config(), "5*0*2*4*2*5*9*0*1");
    EXPECT_EQ(panel->wagonHolder(3)->getChildren().size(), 1u);
    setStored(game::CoinCounter::kBalanceKey, 2001);
    tapTag(panel, LayerTreasureExpress::kRefreshTag);
    EXPECT_EQ(game::CoinCounter::count(), 1);
    // The paid refresh also takes the second number from 0 to -1, while a bought train's departure
    // leaves it at 0.
    EXPECT_EQ(config(), "5*-1*2*0*2*5*9*0*1");
    EXPECT_EQ(panel->wagonHolder(0)->getChildren().size(), 0u);
    EXPECT_FALSE(enabled(panel->refreshButton()));
}

TEST_F(TreasureExpressPanelTest, TheLobbyIconBadgeCountsSpinsAndItsTapOpensOnePanel) {
    // The badge shows whole spins of ten tickets: 25 / 10 gives "2", and fewer than ten hide it.
    // The 0 comes last to check that a badge already shown is hidden again.
    const std::pair<int, const char*> cases[] = {{9, nullptr}, {10, "1"}, {25, "2"}, {0, nullptr}};
    game::SceneLobby::fromType = game::EnterLevelFromType::appLaunch;
    auto* lobby = dynamic_cast<game::SceneLobby*>(game::SceneLobby::createScene());
    ASSERT_NE(lobby, nullptr);
    run(lobby);
    step(0.5);
    auto* icon = dynamic_cast<game::TreasureExpressIcon*>(lobby->getChildByName(game::TreasureExpressIcon::kHostName));
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->badge(), nullptr);
    EXPECT_TRUE(icon->layoutNode()->isVisible());
    for (const auto& [tickets, badge] : cases) {
        SCOPED_TRACE(tickets);
        // Stored behind the icon's back, with no call to it: the icon has to pick up the new count
        // by itself within the second that follows.
        store().setString(Rules::kConfigKey, std::to_string(tickets) + "*1*8*0*0*0*0*0*1");
        step(1.0);
        EXPECT_EQ(icon->badge()->isVisible(), badge != nullptr);
        if (badge) {
            EXPECT_EQ(label(game::textChild(icon->badge())), badge);
        }
    }
    // No frame runs between the two taps, so the second one comes before the first panel has had
    // any time to open.
    for (int i = 0; i < 2; ++i) icon->onButtonTouch(icon->button(), engine::TouchEventType::Ended);
    step(0.5);
    // Counted by type over all children, because a lookup by name would find one panel and not
    // reveal a second.
    int panels = 0;
    for (engine::Node* child : lobby->getChildren())
        if (dynamic_cast<LayerTreasureExpress*>(child)) ++panels;
    EXPECT_EQ(panels, 1);
    Rules::runEnd.store(0);
    step(1.0);
    EXPECT_FALSE(icon->layoutNode()->isVisible()) << "no run, no icon";
}

}  // namespace

namespace {

// The tickets popup of a won level: the count from the event's old total to the credited one,
// the bar, the slider and the badge at its end, and the button to go on once it counted.
TEST_F(TreasureExpressPanelTest, TheTicketsPopupCountsUpToTheCreditAndThenGoesOn) {
    struct Case {
        int before;
        int after;
        const char* progress;
        float percent;
        const char* badge;  // nullptr: hidden
    };
    // The bar shows the tickets beyond the last whole ten and the badge the tens: 29 gives "9/10",
    // 90 percent and "2". Going from 7 to 12 crosses a ten on the way, so the bar ends lower than
    // it began. With 4 and 4 there is nothing to count.
    const Case cases[] = {
        {7, 12, "2/10", 20.0f, "1"},
        {3, 15, "5/10", 50.0f, "1"},
        {4, 4, "4/10", 40.0f, nullptr},
        {25, 29, "9/10", 90.0f, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.after));
        // The popup's callback holds a reference to this counter, so the popup has to be closed
        // before the case ends.
        int done = 0;
        auto* popup = game::LayerTreasureExpressTickets::create(c.before, c.after, [&done] { ++done; });
        ASSERT_NE(popup, nullptr);
        scene_->addChild(popup, 0, game::LayerTreasureExpressTickets::kNodeName);
        step(0.1);
        // After 0.1 s the count has not moved yet; it must start from the old total and not from
        // the credited one.
        EXPECT_EQ(popup->shownTickets(), c.before);
        auto* ok = dynamic_cast<engine::Widget*>(game::childByEntry(popup->content(), 77));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->isVisible(), c.before == c.after) << "a count to run hides the button";
        step(2.5);
        EXPECT_EQ(popup->shownTickets(), c.after);
        EXPECT_EQ(label(popup->progressLabel()), c.progress);
        EXPECT_FLOAT_EQ(popup->bar()->getPercent(), c.percent);
        EXPECT_EQ(popup->badge()->isVisible(), c.badge != nullptr);
        if (c.badge) {
            EXPECT_EQ(label(game::childByEntry(popup->badge(), 43)), c.badge);
        }
        EXPECT_TRUE(ok->isVisible());
        // The second tap reaches a popup that is already closing and must not run the callback
        // again.
        doubleTapTag(popup, game::LayerPanel::kCloseTag);
        step(1.0);
        EXPECT_EQ(done, 1) << "the level-complete panel opens once";
        EXPECT_EQ(scene_->getChildByName(game::LayerTreasureExpressTickets::kNodeName), nullptr);
    }
}

}  // namespace

namespace {

TEST_F(TreasureExpressPanelTest, TheHelpOpensOnceOverThePanelAndAnyButtonClosesIt) {
    LayerTreasureExpress* panel = openPanel("25*1*8*0*0*0*0*0*1");
    ASSERT_NE(panel, nullptr);
    doubleTapTag(panel, LayerTreasureExpress::kHelpTag);
    step(0.5);
    // Counts by type, since two helps under one name would look like one to getChildByName.
    int helps = 0;
    for (engine::Node* child : scene_->getChildren())
        if (dynamic_cast<game::LayerTreasureExpressHelp*>(child)) ++helps;
    EXPECT_EQ(helps, 1);
    auto* help = scene_->getChildByName(game::LayerTreasureExpressHelp::kNodeName);
    ASSERT_NE(help, nullptr);
    // Nothing has cleared the report since SetUp, so this covers the layouts of both the panel and
    // the help.
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
    tapTag(help, game::LayerPanel::kCloseTag);
    step(1.0);
    EXPECT_EQ(scene_->getChildByName(game::LayerTreasureExpressHelp::kNodeName), nullptr);
    EXPECT_EQ(panel->getParent(), scene_) << "the panel stays open";
}

}  // namespace
