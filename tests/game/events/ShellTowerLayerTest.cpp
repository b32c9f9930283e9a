// The shell tower's layer as a player meets it: the view the stored climb opens in, its buttons
// paying through the rules (start, refill short of coins, revive) and its dialogs (stop
// climbing, give up, collect: each acting once, going back changing nothing), a shell tapped
// twice picking once, and the lobby icon opening one tower.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dev/bot/PanelAnswer.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/services/NotificationCenter.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/LayoutNames.h"
#include "game/base/NotificationNames.h"
#include "game/base/RandomPool.h"
#include "game/economy/CoinCounter.h"
#include "game/events/shell_tower/LayerShellTower.h"
#include "game/events/shell_tower/LayerShellTowerDialog.h"
#include "game/events/shell_tower/ShellTowerIcon.h"
#include "game/events/shell_tower/ShellTowerRules.h"
#include "game/lobby/SceneLobby.h"
#include "game/popups/LayerCoinStore.h"
#include "game/scene/SceneBase.h"
#include "game/ui/PanelSupport.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::LayerShellTower;
using Rules = game::ShellTowerRules;
using View = LayerShellTower::View;
using Dialog = game::LayerShellTowerDialog;

// Thirteen counts joined by stars, one place for each kind of find; the first place counts coin
// finds of 1,500 each. Tests also compare this text with the stored one after a payment, so it
// must match character for character.
constexpr const char* kNoFinds = "0*0*0*0*0*0*0*0*0*0*0*0*0";
// Three coin finds (4,500), one of unlimited lives and one undo.
constexpr const char* kSomeFinds = "3*1*1*0*0*0*0*0*0*0*0*0*0";

// Fixture that writes a climb straight into the store and then opens the tower on a plain scene,
// so each test starts from a stored state and needs no earlier play to reach it. The scene also
// receives the coin store when coins run short.
class ShellTowerLayerTest : public economytest::EconomyTest {
protected:
    // The order matters at the end: the layout diagnostics are cleared last, so whatever the base
    // set-up or the scene logged can't fail the tests that expect an empty report.
    void SetUp() override {
        EconomyTest::SetUp();
        scene_ = game::SceneBase::createScene();
        run(scene_);
        setLevel(40);
        setStored(game::CoinCounter::kBalanceKey, 5000);
        // A run end in the future keeps the event running through the whole test; the lobby test
        // sets it to 0 to end the run.
        Rules::runEnd.store(now() + 100000);
        coinStoreCalls_ = 0;
        // The fixture's address is the observer key, and the callback writes to a member through
        // `this`, so the observer has to be removed before the fixture goes.
        engine::NotificationCenter::instance().addObserver(static_cast<const void*>(this), game::notify::kOpenCoinStore,
                                                           [this] { ++coinStoreCalls_; });
        engine::LayoutDiagnostics::instance().clear();
    }
    // The notification center and the random numbers are shared by the whole process. Left as they
    // are, the callback would point to a dead fixture and the fixed numbers would steer the next
    // test's draws.
    void TearDown() override {
        engine::NotificationCenter::instance().removeAllObservers(static_cast<const void*>(this));
        game::RandomPool::numbers.clear();
        EconomyTest::TearDown();
    }
    // Writes the store only, so call it before open(). Floor -1 means no climb has started, 0 is
    // the bottom, 29 the top. The finds are stored as given, so a test can also set up states that
    // play would hardly reach, such as floor 40 or -3 tickets.
    void setClimb(int floor, int tickets, const char* finds, bool caught = false, int revives = 0) const {
        setStored(Rules::kFloorKey, floor);
        setStored(Rules::kTicketsKey, tickets);
        setStored(Rules::kCaughtKey, caught ? 1 : 0);
        setStored(Rules::kRevivesKey, revives);
        store().setString(Rules::kRewardsKey, finds);
    }
    // Adds the tower under its layout name, which the tests that wait for it to close look up,
    // then runs half a second so that its opening is over before the first tap. Returns null when
    // the layer can't be created, so callers assert first.
    LayerShellTower* open() {
        auto* tower = LayerShellTower::create();
        if (tower) scene_->addChild(tower, 1, game::layoutName(LayerShellTower::kNodeNameEntry));
        step(0.5);
        return tower;
    }
    // A node that is missing or no text gives "(none)", which equals no price a case expects, so
    // the comparison fails with a readable message and not with a crash.
    static std::string label(engine::Node* node) {
        auto* text = dynamic_cast<engine::Text*>(node);
        return text ? text->getString() : "(none)";
    }
    // Null counts as hidden here and as disabled in the next helper, so a check can be written
    // without a null test of its own.
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }
    static bool enabled(const engine::Widget* button) { return button && button->isEnabled(); }
    int coins() const { return stored(game::CoinCounter::kBalanceKey); }
    // Looks among the tower's direct children only. The stop-climbing and give-up dialogs share
    // one node name, so a test that cares which of them opened must check kind() too.
    static Dialog* dialogOf(const LayerShellTower* tower, const char* name) {
        return dynamic_cast<Dialog*>(tower->getChildByName(name));
    }
    // Counts by type and not by name: a lookup by name gives one node even if two dialogs were
    // stacked, while this count would show 2.
    static size_t dialogCount(const LayerShellTower* tower) {
        size_t n = 0;
        for (engine::Node* child : tower->getChildren())
            if (dynamic_cast<Dialog*>(child)) ++n;
        return n;
    }
    // The tower's own button of that tag (shown or not).
    static engine::Widget* buttonOf(LayerShellTower* tower, int tag) {
        // Any tag without a case of its own ends at the close button, so a test that uses another
        // button must add its case here.
        switch (tag) {
            case LayerShellTower::kMainTag: return tower->mainButton();
            case LayerShellTower::kGiveUpTag: return tower->giveUpButton();
            default: return tower->closeButton();
        }
    }

    game::SceneBase* scene_ = nullptr;
    int coinStoreCalls_ = 0;
};

// Each case stores a climb, opens a new tower and compares every visible part with what that
// stored state calls for, including states out of range.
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
    // A refill costs 2,000 coins for each ticket missing from ten: 4 tickets lack 6, so 12,000; -3
    // counts as none, so 20,000. Icons count the kinds found and not the finds: 3*1*1 gives 3
    // icons, not 5. At the top the bonus adds a coin icon if no coins were found, so one other
    // find gives 2. Floor 40 is treated as the top, 29, which is also the floor marked before a
    // climb starts.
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
        // The start panel and the play group exclude each other. The ghost panel and the top panel
        // come on top of the play group, so a caught climb shows both the group and the ghost.
        EXPECT_EQ(shown(tower->startPanel()), c.view == View::start);
        EXPECT_EQ(shown(tower->playGroup()), c.view != View::start);
        EXPECT_EQ(shown(tower->ghostPanel()), c.view == View::caught);
        EXPECT_EQ(shown(tower->topPanel()), c.view == View::top);
        EXPECT_EQ(shown(tower->mainButton()), c.mainShown);
        // On a caught climb the main button is hidden, and its enabled state is then left
        // unchecked.
        if (c.mainShown) {
            EXPECT_EQ(enabled(tower->mainButton()), c.mainEnabled);
        }
        const bool priced = *c.price != '\0';
        // The label's parent is what gets hidden, so the visibility check goes to the parent and
        // the text is compared only when a price is due.
        EXPECT_EQ(shown(tower->priceLabel()->getParent()), priced);
        if (priced) {
            EXPECT_EQ(label(tower->priceLabel()), c.price);
        }
        if (c.view == View::caught) {
            EXPECT_EQ(label(tower->revivePriceLabel()), c.revivePrice);
        }
        EXPECT_EQ(tower->rewardBar()->getChildren().size(), c.barIcons);
        EXPECT_EQ(tower->markedFloor(), c.marked);
        // Taken out before the next case, so that only one tower at a time stands under the layout
        // name.
        tower->removeFromParent();
    }
}

// Covers the lock that a pick puts on the tower and its release: a second tap during the reveal
// must not climb again, and the shells must work once the reveal is over.
TEST_F(ShellTowerLayerTest, AShellTappedTwicePicksOnceAndTheNextFloorCanBePicked) {
    setClimb(0, 10, kNoFinds);
    LayerShellTower* tower = open();
    ASSERT_NE(tower, nullptr);
    // Fixed numbers make the picks repeatable; TearDown empties the pool again.
    game::RandomPool::numbers.assign(64, 0);
    // Shell tags run on from the first, so +1 is the shell at index 1.
    doubleTapTag(tower, LayerShellTower::kFirstShellTag + 1);
    EXPECT_EQ(stored(Rules::kFloorKey), 1) << "the first floors never catch: one floor up, stored at the tap";
    EXPECT_TRUE(tower->isPicking());
    for (int i = 0; i < Rules::kShells; ++i) EXPECT_FALSE(enabled(tower->shellButton(i))) << "shell " << i;
    // These calls go straight to the handler, past the disabled state of the buttons, so they
    // check that the handler itself refuses input during a pick.
    tower->onButtonTouch(tower->shellButton(2), engine::TouchEventType::Ended);
    tower->onButtonTouch(tower->mainButton(), engine::TouchEventType::Ended);
    EXPECT_EQ(stored(Rules::kFloorKey), 1) << "nothing else acts while the shells are turned";
    // The sum over all kinds is 1 whichever kind was drawn: one pick adds one find, and the second
    // tap of the double tap adds none.
    int found = 0;
    for (int count : Rules::rewardCounts()) found += count;
    EXPECT_EQ(found, 1);
    // A tenth of a second past the reveal, so the step surely crosses its end.
    step(LayerShellTower::kRevealSeconds + 0.1);
    EXPECT_FALSE(tower->isPicking());
    EXPECT_EQ(tower->view(), View::climb);
    EXPECT_EQ(tower->markedFloor(), 1);
    EXPECT_TRUE(enabled(tower->mainButton())) << "a floor climbed can be collected";
    for (int i = 0; i < Rules::kShells; ++i) EXPECT_TRUE(enabled(tower->shellButton(i))) << "shell " << i;
    // A second pick, with another shell, shows that the lock is really gone and not only that the
    // buttons look enabled.
    tapTag(tower, LayerShellTower::kFirstShellTag);
    EXPECT_EQ(stored(Rules::kFloorKey), 2);
}

// Separates the stored result from its animation: the floor and the finds change at the tap, while
// the shells and the marker follow later and may be cut off without losing anything.
TEST_F(ShellTowerLayerTest, APickIsStoredAtTheTapAndTheShellsAndTheMarkerOnlyShowIt) {
    setClimb(0, 10, kNoFinds);
    LayerShellTower* tower = open();
    ASSERT_NE(tower, nullptr);
    ASSERT_NE(tower->marker(), nullptr);
    // Cut to whole units because the marker stands at whole positions: a floor item at 103.7 would
    // have its marker at 103, and the exact comparisons below would fail against the uncut value.
    const float floor0 = static_cast<float>(static_cast<int>(tower->floorItem(0)->getPositionY()));
    const float floor1 = static_cast<float>(static_cast<int>(tower->floorItem(1)->getPositionY()));
    // Hides the fixture's shown() inside this test. It gives the first icon in a shell, or null
    // while the shell is empty.
    auto shown = [tower](int i) {
        const auto& icons = tower->shellContent(i)->getChildren();
        return icons.empty() ? nullptr : icons.front();
    };
    game::RandomPool::numbers.assign(64, 0);
    tapTag(tower, LayerShellTower::kFirstShellTag + 1);
    EXPECT_EQ(stored(Rules::kFloorKey), 1) << "stored at the tap";
    EXPECT_FLOAT_EQ(tower->marker()->getPositionY(), floor0) << "the marker climbs only after the shell opened";
    for (int i = 0; i < Rules::kShells; ++i) {
        ASSERT_NE(shown(i), nullptr) << "shell " << i;
        // The icons are in all shells from the tap on, but at scale 0, so the reveal only has to
        // scale them up.
        EXPECT_FLOAT_EQ(shown(i)->getScale(), 0.0f) << "shell " << i;
    }
    // Timeline from the tap: at 0.4 s the picked shell is open and the others are still at 0; at
    // 1.0 s the others are open too and the marker is between two floors; at 1.2 s it has arrived.
    // Changing a delay in the reveal means changing these steps.
    step(0.4);
    EXPECT_NEAR(shown(1)->getScale(), 0.7f, 0.01f) << "the picked shell opened first";
    EXPECT_FLOAT_EQ(shown(0)->getScale(), 0.0f) << "the others wait";
    step(0.6);
    // The shells other than the picked one, index 1.
    for (int i : {0, 2, 3}) {
        EXPECT_NEAR(shown(i)->getScale(), 0.7f, 0.01f) << "shell " << i;
        // Half of 255, rounded down; the picked shell's icon keeps the full 255.
        EXPECT_EQ(shown(i)->getColor().r, 127) << "a shell not picked shows grey";
    }
    EXPECT_EQ(shown(1)->getColor().r, 255);
    EXPECT_GT(tower->marker()->getPositionY(), floor0) << "climbing";
    EXPECT_LT(tower->marker()->getPositionY(), floor1);
    step(0.2);
    EXPECT_FLOAT_EQ(tower->marker()->getPositionY(), floor1);
    EXPECT_EQ(tower->markedFloor(), 1);

    // A tower closed while the shells open has already stored the whole pick.
    step(LayerShellTower::kRevealSeconds);
    // The step before this ends the first reveal; a tap during it would be refused and the floor
    // would stay at 1.
    tapTag(tower, LayerShellTower::kFirstShellTag + 2);
    // Read right after the tap, so the comparison at the end shows that neither the rest of the
    // reveal nor the removal changes the finds.
    const std::string finds = store().getString(Rules::kRewardsKey, "");
    step(0.3);
    // Removed 0.3 s into the reveal. The two seconds that follow give anything still scheduled
    // time to run, and it must not touch the store.
    tower->removeFromParent();
    step(2.0);
    EXPECT_EQ(stored(Rules::kFloorKey), 2);
    EXPECT_EQ(store().getString(Rules::kRewardsKey, ""), finds);
}

// Both motions are measured over time and with a tolerance, since a step ends on a frame and not
// exactly at the end of a movement.
TEST_F(ShellTowerLayerTest, TheCaughtGhostFloatsAndTheRaysOfTheTopTurn) {
    setClimb(12, 0, kSomeFinds, true, 1);
    LayerShellTower* tower = open();
    ASSERT_NE(tower, nullptr);
    ASSERT_NE(tower->floatingGhost(), nullptr);
    const float start = tower->floatingGhost()->getPositionY();
    float low = start;
    float high = start;
    // Thirty-six steps of 0.05 s make 1.8 s, one full float. Lowest and highest are both tracked,
    // so the height of 12 is measured whichever way the ghost moves first.
    for (int i = 0; i < 36; ++i) {
        step(0.05);
        low = std::min(low, tower->floatingGhost()->getPositionY());
        high = std::max(high, tower->floatingGhost()->getPositionY());
    }
    EXPECT_NEAR(high - low, 12.0f, 1.0f) << "up and down";
    EXPECT_NEAR(tower->floatingGhost()->getPositionY(), start, 1.0f) << "and back, without drifting";
    tower->removeFromParent();

    setClimb(29, 0, kSomeFinds);
    tower = open();
    ASSERT_NE(tower, nullptr);
    ASSERT_NE(tower->topRays(), nullptr);
    const float before = tower->topRays()->getRotation();
    step(0.5);
    // Half a second of a two-second turn is 360 / 4 = 90 degrees. At 180 degrees a second, the 6
    // allowed stand for about 0.03 s.
    EXPECT_NEAR(tower->topRays()->getRotation() - before, 90.0f, 6.0f) << "a turn every two seconds";
}

// One balance runs through the whole test: 5,000, set to 20,000, 8,000 after the refill, 12,500
// after the collect, and still 12,500 after the free revive and the give-up. A change to one part
// shifts the amounts in those after it.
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
    // The balance changes while the tower is open, so the second tap must check the coins anew:
    // 20,000 - 12,000 leaves 8,000.
    setStored(game::CoinCounter::kBalanceKey, 20000);
    tapTag(tower, LayerShellTower::kMainTag);
    EXPECT_EQ(coins(), 8000);
    EXPECT_EQ(stored(Rules::kFloorKey), 0);
    EXPECT_EQ(tower->view(), View::climb);
    tower->removeFromParent();

    // Collecting on floor 9 goes through the stop and collect dialogs, pays the finds once and
    // shows the start again.
    setClimb(9, 0, kSomeFinds);
    tower = open();
    ASSERT_NE(tower, nullptr);
    // Floor 9 is below the top, so the main button asks first; the reward dialog comes only after
    // the player chose to leave.
    doubleTapTag(tower, LayerShellTower::kMainTag);
    Dialog* quit = dialogOf(tower, Dialog::kQuitNodeName);
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->kind(), Dialog::Kind::quit);
    EXPECT_EQ(dialogCount(tower), 1u) << "a double tap opens one dialog";
    EXPECT_EQ(stored(Rules::kFloorKey), 9) << "asking changes nothing";
    // Leaving replaces the question with the reward dialog. The half second lets the first one go,
    // so the check that it is gone holds.
    doubleTapTag(quit, Dialog::kLeaveTag);
    step(0.5);
    Dialog* collect = dialogOf(tower, Dialog::kRewardNodeName);
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(dialogOf(tower, Dialog::kQuitNodeName), nullptr);
    EXPECT_EQ(collect->rewardList()->getChildren().size(), 3u);
    EXPECT_EQ(coins(), 8000) << "nothing paid before the collect button";
    doubleTapTag(collect, Dialog::kCollectTag);
    // Three coin finds at 1,500 make 4,500. The balance is checked before any time passes, so the
    // payment can't hang on the coins' flight.
    EXPECT_EQ(coins(), 8000 + 4500) << "paid once, at the tap";
    EXPECT_EQ(stored(Rules::kFloorKey), -1);
    // Long enough for the reward dialog to finish and go; a payment at the end of its animation
    // would show up as a second 4,500.
    step(2.0);
    EXPECT_EQ(dialogCount(tower), 0u);
    EXPECT_EQ(coins(), 8000 + 4500);
    EXPECT_EQ(tower->view(), View::start);
    tower->removeFromParent();

    // Caught: the first revive is free and climbs on; a give-up, confirmed in its dialog, loses
    // the finds.
    setClimb(12, 0, kSomeFinds, true, 0);
    tower = open();
    ASSERT_NE(tower, nullptr);
    // No revive used yet, so this one is free; the price starts with the second.
    tapTag(tower, LayerShellTower::kReviveTag);
    EXPECT_EQ(tower->view(), View::climb);
    EXPECT_FALSE(Rules::isCaught());
    EXPECT_EQ(coins(), 12500);
    tower->removeFromParent();
    setClimb(12, 0, kSomeFinds, true, 1);
    tower = open();
    ASSERT_NE(tower, nullptr);
    tapTag(tower, LayerShellTower::kGiveUpTag);
    Dialog* giveUp = dialogOf(tower, Dialog::kQuitNodeName);
    ASSERT_NE(giveUp, nullptr);
    EXPECT_EQ(giveUp->kind(), Dialog::Kind::giveUp);
    EXPECT_EQ(giveUp->rewardList()->getChildren().size(), 3u) << "it lists what is lost";
    EXPECT_EQ(stored(Rules::kFloorKey), 12);
    doubleTapTag(giveUp, Dialog::kGiveUpTag);
    // The store changes at the tap, while the dialog needs the half second below to close.
    EXPECT_EQ(stored(Rules::kFloorKey), -1) << "given up at the tap";
    step(0.5);
    EXPECT_EQ(dialogCount(tower), 0u);
    EXPECT_EQ(tower->view(), View::start);
    EXPECT_EQ(coins(), 12500) << "a give-up pays nothing";
    int found = 0;
    for (int count : Rules::rewardCounts()) found += count;
    EXPECT_EQ(found, 0);
}

// Tests both sides of each price: the exact amount leaves 0 coins, one coin less takes nothing.
TEST_F(ShellTowerLayerTest, ARefillOrAReviveTakesExactlyItsPriceOrOpensTheCoinStore) {
    struct Case {
        const char* name;
        int floor;
        int tickets;
        bool caught;
        int revives;
        int coins;
        int tag;
        View viewAfter;
        int coinsAfter;
        bool paid;  // else the coin store opens
    };
    // Seven tickets lack 3, so the refill costs 3 x 2,000 = 6,000; a second revive costs 15,000.
    // The finds stay stored in all cases, as neither payment is a way out of the climb.
    const Case cases[] = {
        {"refill, exactly the price", -1, 7, false, 0, 6000, LayerShellTower::kMainTag, View::climb, 0, true},
        {"refill, one coin short", -1, 7, false, 0, 5999, LayerShellTower::kMainTag, View::start, 5999, false},
        {"revive, exactly the price", 12, 0, true, 1, 15000, LayerShellTower::kReviveTag, View::climb, 0, true},
        {"revive, one coin short", 12, 0, true, 1, 14999, LayerShellTower::kReviveTag, View::caught, 14999, false},
    };
    const std::string storeName = game::layoutName(game::LayerCoinStore::kNodeNameEntry);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setClimb(c.floor, c.tickets, kSomeFinds, c.caught, c.revives);
        setStored(game::CoinCounter::kBalanceKey, c.coins);
        coinStoreCalls_ = 0;
        LayerShellTower* tower = open();
        ASSERT_NE(tower, nullptr);
        doubleTapTag(tower, c.tag);
        EXPECT_EQ(coins(), c.coinsAfter);
        // Only whether the store was asked for is checked, since each tap may ask; the count of
        // store layers below is what must be exactly one.
        EXPECT_EQ(coinStoreCalls_ > 0, !c.paid);
        size_t stores = 0;
        for (engine::Node* child : scene_->getChildren())
            if (child->getName() == storeName) ++stores;
        EXPECT_EQ(stores, c.paid ? 0u : 1u) << "one coin store, however often tapped";
        EXPECT_EQ(tower->view(), c.viewAfter);
        const bool paid = c.paid;
        // A paid refill starts the climb, -1 to 0; a paid revive stays on its floor, 12. Unpaid,
        // the floor is as before.
        EXPECT_EQ(stored(Rules::kFloorKey), c.floor < 0 && paid ? 0 : c.floor);
        EXPECT_EQ(Rules::isCaught(), c.caught && !paid);
        // Only a paid revive raises the count, here from 1 to 2; a refill leaves it alone.
        EXPECT_EQ(stored(Rules::kRevivesKey), c.caught && paid ? c.revives + 1 : c.revives);
        tower->removeFromParent();
        // The coin store is a child of the scene and outlives the tower, so without this the next
        // short case would count the store left by this one.
        if (engine::Node* store = scene_->getChildByName(storeName)) store->removeFromParent();
    }
}

// The dialog depends on the state as well as on the button: close asks to stop while climbing but
// to give up while caught, and at the top the main button goes to the reward without asking.
TEST_F(ShellTowerLayerTest, EachWayOutOfAClimbOpensItsOwnDialog) {
    struct Case {
        const char* name;
        int floor;
        bool caught;
        int tag;
        const char* node;  // the dialog opened, null for none
        Dialog::Kind kind;
    };
    const Case cases[] = {
        {"close while climbing", 9, false, LayerShellTower::kCloseTag, Dialog::kQuitNodeName, Dialog::Kind::quit},
        {"close on floor 0", 0, false, LayerShellTower::kCloseTag, Dialog::kQuitNodeName, Dialog::Kind::quit},
        {"main button while climbing", 9, false, LayerShellTower::kMainTag, Dialog::kQuitNodeName, Dialog::Kind::quit},
        {"close while caught", 12, true, LayerShellTower::kCloseTag, Dialog::kQuitNodeName, Dialog::Kind::giveUp},
        {"give-up button", 12, true, LayerShellTower::kGiveUpTag, Dialog::kQuitNodeName, Dialog::Kind::giveUp},
        {"main button at the top", 29, false, LayerShellTower::kMainTag, Dialog::kRewardNodeName,
         Dialog::Kind::collect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setClimb(c.floor, 0, kSomeFinds, c.caught, 1);
        LayerShellTower* tower = open();
        ASSERT_NE(tower, nullptr);
        // Two calls with no time between them: the second arrives when the dialog has only just
        // been added, so the tower must refuse it at once and not after an animation.
        tower->onButtonTouch(buttonOf(tower, c.tag), engine::TouchEventType::Ended);
        tower->onButtonTouch(buttonOf(tower, c.tag), engine::TouchEventType::Ended);
        Dialog* dialog = dialogOf(tower, c.node);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->kind(), c.kind);
        EXPECT_EQ(dialogCount(tower), 1u) << "a second tap opens no second dialog";
        EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
        EXPECT_EQ(stored(Rules::kFloorKey), c.floor) << "opening a dialog changes nothing";
        // Under the dialog the tower's own buttons wait.
        for (int i = 0; i < Rules::kShells; ++i)
            tower->onButtonTouch(tower->shellButton(i), engine::TouchEventType::Ended);
        // The revive button is tried in every case, caught or not: neither the caught mark nor the
        // coins may change while a dialog is open.
        tower->onButtonTouch(tower->reviveButton(), engine::TouchEventType::Ended);
        EXPECT_EQ(stored(Rules::kFloorKey), c.floor);
        EXPECT_EQ(Rules::isCaught(), c.caught);
        EXPECT_EQ(coins(), 5000);
        tower->removeFromParent();
    }
}

TEST_F(ShellTowerLayerTest, GoingBackFromADialogChangesNothingStored) {
    // The two arrays are read by the same index: close while climbing, then give up while caught.
    const int tags[] = {LayerShellTower::kCloseTag, LayerShellTower::kGiveUpTag};
    const bool caught[] = {false, true};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "stop climbing" : "give up");
        setClimb(12, 0, kSomeFinds, caught[i], 1);
        // The whole-number keys a climb touches, compared before and after; the finds are stored
        // as text and so are checked on their own below.
        const std::vector<std::string> keys = {Rules::kFloorKey,   Rules::kTicketsKey, Rules::kGhostFloorKey,
                                               Rules::kRevivesKey, Rules::kCaughtKey,  game::CoinCounter::kBalanceKey};
        std::vector<int> before;
        for (const std::string& key : keys) before.push_back(stored(key));
        LayerShellTower* tower = open();
        ASSERT_NE(tower, nullptr);
        const View view = tower->view();
        tapTag(tower, tags[i]);
        Dialog* dialog = dialogOf(tower, Dialog::kQuitNodeName);
        ASSERT_NE(dialog, nullptr);
        doubleTapTag(dialog, Dialog::kBackTag);
        step(0.5);
        EXPECT_EQ(dialogCount(tower), 0u);
        EXPECT_EQ(tower->view(), view);
        for (size_t k = 0; k < keys.size(); ++k) EXPECT_EQ(stored(keys[k]), before[k]) << keys[k];
        EXPECT_EQ(store().getString(Rules::kRewardsKey, ""), kSomeFinds);
        // The tower goes on as before: a dialog can be opened again.
        tapTag(tower, tags[i]);
        // Shows that the closed dialog also released the tower's buttons: a lock left on would
        // give 0 here.
        EXPECT_EQ(dialogCount(tower), 1u);
        tower->removeFromParent();
    }
}

TEST_F(ShellTowerLayerTest, LeavingOnFloorZeroKeepsTheClimbAndLetsTheLobbyGoOn) {
    setClimb(0, 0, kNoFinds);
    LayerShellTower* tower = open();
    ASSERT_NE(tower, nullptr);
    int checks = 0;
    // A local variable's address serves as the key and the callback refers to that variable, so
    // the observer must be removed before the test ends.
    engine::NotificationCenter::instance().addObserver(static_cast<const void*>(&checks), game::notify::kCheckShowLayer,
                                                       [&checks] { ++checks; });
    tapTag(tower, LayerShellTower::kCloseTag);
    Dialog* quit = dialogOf(tower, Dialog::kQuitNodeName);
    ASSERT_NE(quit, nullptr);
    // On floor 0 there is nothing to collect, so leaving closes the tower without a reward dialog
    // and keeps floor 0 stored.
    doubleTapTag(quit, Dialog::kLeaveTag);
    step(1.5);
    engine::NotificationCenter::instance().removeAllObservers(static_cast<const void*>(&checks));
    EXPECT_EQ(scene_->getChildByName(game::layoutName(LayerShellTower::kNodeNameEntry)), nullptr) << "the tower closed";
    // Exactly one: none would leave the lobby waiting, and two would come from the second tap
    // being handled as well.
    EXPECT_EQ(checks, 1) << "the lobby's next arrival is not left waiting";
    EXPECT_EQ(stored(Rules::kFloorKey), 0);
    EXPECT_EQ(stored(Rules::kTicketsKey), 0);
    tower = open();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->view(), View::climb) << "the next opening shows floor 0 again";
}

TEST_F(ShellTowerLayerTest, CollectingAtTheTopPaysTheFoundCoinsAndTheTopBonusOnce) {
    // One coin find (1,500) and the 100,000 of the top.
    setClimb(29, 0, "1*0*0*0*0*0*0*0*0*0*0*0*0");
    LayerShellTower* tower = open();
    ASSERT_NE(tower, nullptr);
    tapTag(tower, LayerShellTower::kMainTag);
    Dialog* collect = dialogOf(tower, Dialog::kRewardNodeName);
    ASSERT_NE(collect, nullptr);
    // The coin find and the top bonus share one entry, so the list has one icon and not two.
    ASSERT_EQ(collect->rewardList()->getChildren().size(), 1u);
    doubleTapTag(collect, Dialog::kCollectTag);
    EXPECT_EQ(coins(), 5000 + 1500 + 100000);
    // Removed right after the tap, with the dialog still inside the tower. The sum, 5,000 + 1,500
    // + 100,000 = 106,500, must neither grow nor shrink in the two seconds after.
    tower->removeFromParent();
    step(2.0);
    EXPECT_EQ(coins(), 5000 + 1500 + 100000) << "a dialog gone mid-flight paid once";
    EXPECT_EQ(store().getString(Rules::kRewardsKey, ""), kNoFinds);

    // At the top with no coin found the bonus alone is paid, no coin find more.
    setClimb(29, 0, kNoFinds);
    tower = open();
    ASSERT_NE(tower, nullptr);
    tapTag(tower, LayerShellTower::kMainTag);
    collect = dialogOf(tower, Dialog::kRewardNodeName);
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(collect->rewardList()->getChildren().size(), 1u) << "the coins show with the bonus";
    tapTag(collect, Dialog::kCollectTag);
    // The balance carries on from 106,500, so the bonus alone brings it to 206,500.
    EXPECT_EQ(coins(), 5000 + 1500 + 100000 + 100000);
    step(2.0);
    EXPECT_EQ(tower->view(), View::start);
}

// Plays the tower with the bot's own choice of button, so a dialog the bot can't answer shows up
// as a tower that never closes.
TEST_F(ShellTowerLayerTest, TheBotPassesThroughEveryDialogAndClosesTheTower) {
    struct Case {
        const char* name;
        int floor;
        bool caught;
        int coinsAfter;
    };
    const Case cases[] = {
        {"climbing: leaves and collects", 9, false, 5000 + 4500},
        {"floor 0: leaves", 0, false, 5000},
        {"caught: gives up", 12, true, 5000},
        {"at the top: collects", 29, false, 5000 + 4500 + 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setClimb(c.floor, 0, c.floor == 0 ? kNoFinds : kSomeFinds, c.caught, 1);
        setStored(game::CoinCounter::kBalanceKey, 5000);
        ASSERT_NE(open(), nullptr);
        const std::string towerName = game::layoutName(LayerShellTower::kNodeNameEntry);
        // At most 40 turns of half a second, 20 s in all, so a bot that is stuck fails the check
        // below and doesn't hang the test. A turn without a button to press only lets time pass.
        for (int turn = 0; turn < 40 && scene_->getChildByName(towerName); ++turn) {
            if (engine::Widget* button = bot::answerButton(bot::topPanel(scene_))) tap(button);
            step(0.5);
        }
        EXPECT_EQ(scene_->getChildByName(towerName), nullptr) << "the bot got out of the tower";
        EXPECT_EQ(coins(), c.coinsAfter);
        // Leaving on floor 0 keeps the climb; the other three ways end it and store -1.
        EXPECT_EQ(stored(Rules::kFloorKey), c.floor == 0 ? 0 : -1);
    }
}

TEST_F(ShellTowerLayerTest, TheLobbyIconShowsWhileTheRunLastsAndOpensOneTower) {
    setClimb(-1, 10, kNoFinds);
    store().setInt(Rules::kShownKey, now());
    // Static, so it has to be set before the lobby is created.
    game::SceneLobby::fromType = game::EnterLevelFromType::appLaunch;
    auto* lobby = dynamic_cast<game::SceneLobby*>(game::SceneLobby::createScene());
    ASSERT_NE(lobby, nullptr);
    run(lobby);
    step(0.5);
    auto* icon = dynamic_cast<game::ShellTowerIcon*>(lobby->getChildByName(game::ShellTowerIcon::kHostName));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->layoutNode()->isVisible());
    EXPECT_FALSE(label(icon->countdown()).empty());
    // Both touches come before any time passes, so the second must be turned away although the
    // first tower has only just opened.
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
    auto* tower =
        dynamic_cast<LayerShellTower*>(lobby->getChildByName(game::layoutName(LayerShellTower::kNodeNameEntry)));
    ASSERT_NE(tower, nullptr);
    // With no climb started there is nothing to ask, so close acts at once, without the dialog the
    // other states open.
    tapTag(tower, LayerShellTower::kCloseTag);
    step(1.0);
    engine::NotificationCenter::instance().removeAllObservers(static_cast<const void*>(&checks));
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(lobby->getChildByName(game::layoutName(LayerShellTower::kNodeNameEntry)), nullptr);
    // Ends the run under an open lobby: the icon has to notice it by itself within the second that
    // follows.
    Rules::runEnd.store(0);
    step(1.0);
    EXPECT_FALSE(icon->layoutNode()->isVisible()) << "no run, no icon";
}

}  // namespace
