// The shell tower's layer as a player meets it: the view the stored climb opens in, its buttons
// paying through the rules (start, refill short of coins, collect, revive, give up), a shell
// tapped twice picking once, and the lobby icon opening one tower.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/LayoutNames.h"
#include "game/base/NotificationNames.h"
#include "game/base/RandomPool.h"
#include "game/economy/CoinCounter.h"
#include "game/events/shell_tower/LayerShellTower.h"
#include "game/events/shell_tower/ShellTowerIcon.h"
#include "game/events/shell_tower/ShellTowerRules.h"
#include "game/lobby/SceneLobby.h"
#include "game/scene/SceneBase.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::LayerShellTower;
using Rules = game::ShellTowerRules;
using View = LayerShellTower::View;

constexpr const char* kNoFinds = "0*0*0*0*0*0*0*0*0*0*0*0*0";
// Three coin finds (4,500), one of unlimited lives and one undo.
constexpr const char* kSomeFinds = "3*1*1*0*0*0*0*0*0*0*0*0*0";

class ShellTowerLayerTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        scene_ = game::SceneBase::createScene();
        run(scene_);
        setLevel(40);
        setStored(game::CoinCounter::kBalanceKey, 5000);
        Rules::runEnd.store(now() + 100000);
        coinStoreCalls_ = 0;
        engine::NotificationCenter::instance().addObserver(static_cast<const void*>(this), game::notify::kOpenCoinStore,
                                                           [this] { ++coinStoreCalls_; });
        engine::LayoutDiagnostics::instance().clear();
    }
    void TearDown() override {
        engine::NotificationCenter::instance().removeAllObservers(static_cast<const void*>(this));
        game::RandomPool::numbers.clear();
        EconomyTest::TearDown();
    }
    void setClimb(int floor, int tickets, const char* finds, bool caught = false, int revives = 0) const {
        setStored(Rules::kFloorKey, floor);
        setStored(Rules::kTicketsKey, tickets);
        setStored(Rules::kCaughtKey, caught ? 1 : 0);
        setStored(Rules::kRevivesKey, revives);
        store().setString(Rules::kRewardsKey, finds);
    }
    LayerShellTower* open() {
        auto* tower = LayerShellTower::create();
        if (tower) scene_->addChild(tower, 1, game::layoutName(LayerShellTower::kNodeNameEntry));
        step(0.5);
        return tower;
    }
    static std::string label(engine::Node* node) {
        auto* text = dynamic_cast<engine::Text*>(node);
        return text ? text->getString() : "(none)";
    }
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }
    static bool enabled(const engine::Widget* button) { return button && button->isEnabled(); }
    int coins() const { return stored(game::CoinCounter::kBalanceKey); }

    game::SceneBase* scene_ = nullptr;
    int coinStoreCalls_ = 0;
};

TEST_F(ShellTowerLayerTest, TheTowerOpensInTheViewOfTheStoredClimb) {
    struct Case {
        const char* name;
        int floor;
        int tickets;
        const char* finds;
        bool caught;
        int revives;
        View view;
        bool mainShown;
        bool mainEnabled;
        const char* price;        // the refill price, "" when hidden
        const char* revivePrice;  // "" when the ghost panel is hidden
        size_t barIcons;
        int marked;
    };
    const Case cases[] = {
        {"full tickets", -1, 10, kNoFinds, false, 0, View::start, true, true, "", "", 0, 29},
        {"four tickets", -1, 4, kNoFinds, false, 0, View::start, true, true, "12,000", "", 0, 29},
        {"damaged tickets", -1, -3, kNoFinds, false, 0, View::start, true, true, "20,000", "", 0, 29},
        {"first floor", 0, 10, kNoFinds, false, 0, View::climb, true, false, "", "", 0, 0},
        {"climbing", 9, 10, kSomeFinds, false, 0, View::climb, true, true, "", "", 3, 9},
        {"caught, first revive", 12, 10, kSomeFinds, true, 0, View::caught, false, true, "", "Free", 3, 12},
        {"caught, second revive", 12, 10, kSomeFinds, true, 1, View::caught, false, true, "", "15,000", 3, 12},
        {"top, no coins found", 29, 10, "0*1*0*0*0*0*0*0*0*0*0*0*0", false, 0, View::top, true, true, "", "", 2, 29},
        {"past the top", 40, 10, kSomeFinds, false, 0, View::top, true, true, "", "", 3, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setClimb(c.floor, c.tickets, c.finds, c.caught, c.revives);
        LayerShellTower* tower = open();
        ASSERT_NE(tower, nullptr);
        EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
        EXPECT_EQ(tower->view(), c.view);
        EXPECT_EQ(shown(tower->startPanel()), c.view == View::start);
        EXPECT_EQ(shown(tower->playGroup()), c.view != View::start);
        EXPECT_EQ(shown(tower->ghostPanel()), c.view == View::caught);
        EXPECT_EQ(shown(tower->topPanel()), c.view == View::top);
        EXPECT_EQ(shown(tower->mainButton()), c.mainShown);
        if (c.mainShown) {
            EXPECT_EQ(enabled(tower->mainButton()), c.mainEnabled);
        }
        const bool priced = *c.price != '\0';
        EXPECT_EQ(shown(tower->priceLabel()->getParent()), priced);
        if (priced) {
            EXPECT_EQ(label(tower->priceLabel()), c.price);
        }
        if (c.view == View::caught) {
            EXPECT_EQ(label(tower->revivePriceLabel()), c.revivePrice);
        }
        EXPECT_EQ(tower->rewardBar()->getChildren().size(), c.barIcons);
        EXPECT_EQ(tower->markedFloor(), c.marked);
        tower->removeFromParent();
    }
}

TEST_F(ShellTowerLayerTest, AShellTappedTwicePicksOnceAndTheNextFloorCanBePicked) {
    setClimb(0, 10, kNoFinds);
    LayerShellTower* tower = open();
    ASSERT_NE(tower, nullptr);
    game::RandomPool::numbers.assign(64, 0);
    doubleTapTag(tower, LayerShellTower::kFirstShellTag + 1);
    EXPECT_EQ(stored(Rules::kFloorKey), 1) << "the first floors never catch: one floor up, stored at the tap";
    EXPECT_TRUE(tower->isPicking());
    for (int i = 0; i < Rules::kShells; ++i) EXPECT_FALSE(enabled(tower->shellButton(i))) << "shell " << i;
    tower->onButtonTouch(tower->shellButton(2), engine::TouchEventType::Ended);
    tower->onButtonTouch(tower->mainButton(), engine::TouchEventType::Ended);
    EXPECT_EQ(stored(Rules::kFloorKey), 1) << "nothing else acts while the shells are turned";
    int found = 0;
    for (int count : Rules::rewardCounts()) found += count;
    EXPECT_EQ(found, 1);
    step(LayerShellTower::kRevealSeconds + 0.1);
    EXPECT_FALSE(tower->isPicking());
    EXPECT_EQ(tower->view(), View::climb);
    EXPECT_EQ(tower->markedFloor(), 1);
    EXPECT_TRUE(enabled(tower->mainButton())) << "a floor climbed can be collected";
    for (int i = 0; i < Rules::kShells; ++i) EXPECT_TRUE(enabled(tower->shellButton(i))) << "shell " << i;
    tapTag(tower, LayerShellTower::kFirstShellTag);
    EXPECT_EQ(stored(Rules::kFloorKey), 2);
}

TEST_F(ShellTowerLayerTest, TheButtonsPayThroughTheRules) {
    // Four tickets cost 12,000 coins: short of them the coin store opens and nothing changes.
    setClimb(-1, 4, kNoFinds);
    LayerShellTower* tower = open();
    ASSERT_NE(tower, nullptr);
    tapTag(tower, LayerShellTower::kMainTag);
    EXPECT_EQ(coinStoreCalls_, 1);
    EXPECT_EQ(stored(Rules::kFloorKey), -1);
    EXPECT_EQ(coins(), 5000);
    EXPECT_EQ(tower->view(), View::start);
    setStored(game::CoinCounter::kBalanceKey, 20000);
    tapTag(tower, LayerShellTower::kMainTag);
    EXPECT_EQ(coins(), 8000);
    EXPECT_EQ(stored(Rules::kFloorKey), 0);
    EXPECT_EQ(tower->view(), View::climb);
    tower->removeFromParent();

    // Collecting on floor 9 pays the finds once and shows the start again.
    setClimb(9, 0, kSomeFinds);
    tower = open();
    ASSERT_NE(tower, nullptr);
    doubleTapTag(tower, LayerShellTower::kMainTag);
    EXPECT_EQ(coins(), 8000 + 4500);
    EXPECT_EQ(stored(Rules::kFloorKey), -1);
    EXPECT_EQ(tower->view(), View::start);
    tower->removeFromParent();

    // Caught: the first revive is free and climbs on; a give-up loses the finds.
    setClimb(12, 0, kSomeFinds, true, 0);
    tower = open();
    ASSERT_NE(tower, nullptr);
    tapTag(tower, LayerShellTower::kReviveTag);
    EXPECT_EQ(tower->view(), View::climb);
    EXPECT_FALSE(Rules::isCaught());
    EXPECT_EQ(coins(), 12500);
    tower->removeFromParent();
    setClimb(12, 0, kSomeFinds, true, 1);
    tower = open();
    ASSERT_NE(tower, nullptr);
    tapTag(tower, LayerShellTower::kGiveUpTag);
    EXPECT_EQ(tower->view(), View::start);
    EXPECT_EQ(stored(Rules::kFloorKey), -1);
    EXPECT_EQ(coins(), 12500) << "a give-up pays nothing";
    int found = 0;
    for (int count : Rules::rewardCounts()) found += count;
    EXPECT_EQ(found, 0);
}

TEST_F(ShellTowerLayerTest, TheLobbyIconShowsWhileTheRunLastsAndOpensOneTower) {
    setClimb(-1, 10, kNoFinds);
    store().setInt(Rules::kShownKey, now());
    game::SceneLobby::fromType = game::EnterLevelFromType::appLaunch;
    auto* lobby = dynamic_cast<game::SceneLobby*>(game::SceneLobby::createScene());
    ASSERT_NE(lobby, nullptr);
    run(lobby);
    step(0.5);
    auto* icon = dynamic_cast<game::ShellTowerIcon*>(lobby->getChildByName(game::ShellTowerIcon::kHostName));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->layoutNode()->isVisible());
    EXPECT_FALSE(label(icon->countdown()).empty());
    for (int i = 0; i < 2; ++i) icon->onButtonTouch(icon->button(), engine::TouchEventType::Ended);
    step(0.5);
    int towers = 0;
    for (engine::Node* child : lobby->getChildren())
        if (dynamic_cast<LayerShellTower*>(child)) ++towers;
    EXPECT_EQ(towers, 1);
    // Closed, the tower goes and the lobby looks for its next arrival.
    int checks = 0;
    engine::NotificationCenter::instance().addObserver(static_cast<const void*>(&checks), game::notify::kCheckShowLayer,
                                                       [&checks] { ++checks; });
    auto* tower = dynamic_cast<LayerShellTower*>(lobby->getChildByName(game::layoutName(LayerShellTower::kNodeNameEntry)));
    ASSERT_NE(tower, nullptr);
    tapTag(tower, LayerShellTower::kCloseTag);
    step(1.0);
    engine::NotificationCenter::instance().removeAllObservers(static_cast<const void*>(&checks));
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(lobby->getChildByName(game::layoutName(LayerShellTower::kNodeNameEntry)), nullptr);
    Rules::runEnd.store(0);
    step(1.0);
    EXPECT_FALSE(icon->layoutNode()->isVisible()) << "no run, no icon";
}

}  // namespace
