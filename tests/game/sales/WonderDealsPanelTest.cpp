// The wonder deals' panel as a player meets it: the row from the current deal, its buttons by
// tag (a free deal once on a double tap, a paid one asked of the host, later slots inert), the
// row's move under the touch mask, and the close that lets the popup queue go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/base/CommonHelpers.h"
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
#include "game/sales/wonder_deals/WonderDealSlot.h"
#include "game/sales/wonder_deals/WonderDealsIcon.h"
#include "game/sales/wonder_deals/WonderDealsRules.h"
#include "game/scene/SceneBase.h"
#include "game/ui/RewardRow.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::LayerWonderDeals;
using game::WonderDealSlot;
using game::WonderDealsRules;

// The buttons a player can see under the node.
int visibleButtons(const engine::Node* node) {
    // Walks the whole subtree but does not count the node itself. A button under a hidden parent
    // is left out, since visibility is asked for the whole chain of parents, and the walk goes on
    // below buttons too.
    int count = 0;
    for (engine::Node* child : node->getChildren()) {
        auto* button = dynamic_cast<engine::Button*>(child);
        if (button && button->isVisibleInTree()) ++count;
        count += visibleButtons(child);
    }
    return count;
}

// Where the slot's timeline stands: the range it plays (or rests on) and whether it plays.
struct Frames {
    int first;
    int last;
    bool playing;
    // Compares all three members, so a slot resting on a frame never equals one playing a range
    // that starts there.
    bool operator==(const Frames&) const = default;
};
// Lets a failed comparison print the frames in readable form, such as "3..3 resting", instead of
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Frames& f) {
    return out << f.first << ".." << f.last << (f.playing ? " playing" : " resting");
}
// Reads a slot's timeline into one comparable value. A playing timeline gives its start and end
// frame; a resting one gives its current frame twice, so resting on frame f reads {f, f, false}. A
// slot with no timeline gives -1 for both ends.
Frames framesOf(const LayerWonderDeals& panel, int k) {
    const engine::Timeline* t = panel.slotView(k).timeline();
    if (!t) return {-1, -1, false};
    return {t->isPlaying() ? t->getStartFrame() : t->getCurrentFrame(),
            t->isPlaying() ? t->getEndFrame() : t->getCurrentFrame(), t->isPlaying()};
}

// Puts the panel into a plain base scene, not a lobby, so no arrival queue or icon opens one
// unasked. Each test starts with 5000 coins, level 40 and a run with 7200 s left.
class WonderDealsPanelTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        scene_ = game::SceneBase::createScene();
        run(scene_);
        setLevel(40);
        setStored(game::CoinCounter::kBalanceKey, 5000);
        WonderDealsRules::runEnd.store(now() + 7200);
        // Cleared last, after the scene is up, so that the checks for an empty report cover what
        // the test itself opens.
        engine::LayoutDiagnostics::instance().clear();
    }
    // Opens the panel on a given stored progress. The config is written before the panel is
    // created, because the row is built from it, and the panel gets the node name by which the
    // tests and the bought-deal popup's path find it again. Null means creation failed.
    LayerWonderDeals* openPanel(const std::string& config) {
        store().setString(WonderDealsRules::kConfigKey, config);
        auto* panel = LayerWonderDeals::create();
        if (panel) scene_->addChild(panel, 0, game::layoutName(LayerWonderDeals::kNodeNameEntry));
        step(0.5);
        return panel;
    }
    // Counts over all messages the host has received so far in the test, so one expected purchase
    // reads as 1 in total, not as a difference.
    int buyMessages() const {
        const std::vector<int> sent = host().messages();
        return static_cast<int>(std::count(sent.begin(), sent.end(), WonderDealsRules::kBuyMessage));
    }
    // The raw stored text. Its first part is the number of the current deal and its third the deal
    // last asked of the host: taking free deal 0 turns "0*0*0" into "1*0*0", and asking for paid
    // deal 4 turns "4*0*0" into "4*0*4".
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
    // Slot k shows the deal k places after the current one. With deal 10 current, slot 2 shows
    // deal 12, the paid one with four goods. With deal 30 current, slot 3 shows deal 33, which
    // reads row 12 again, so slots 3 to 6 there repeat slots 2 to 5 of the case before.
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
            // Later slots keep their buttons as objects but disabled, so only the current deal can
            // react to a touch.
            EXPECT_EQ(panel->slotButton(k)->isEnabled(), k == 0);
        }
        EXPECT_FALSE(panel->touchMask()->isVisible());
        EXPECT_EQ(panel->countdown()->getString(), game::formatTimeLeft(7200));
        // Taken out before the next case, which adds its panel under the same node name.
        panel->removeFromParent();
    }
    // Checked after all cases, so a layout problem met while opening any of the three rows fails
    // the test and is printed.
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
}

// Deal 0 pays 1000 coins. The first tap stores the progress and starts the move, which switches
// the buttons off, so the second tap has nothing to hit and the balance ends at 6000, not 7000.
TEST_F(WonderDealsPanelTest, AFreeDealIsGrantedOnceOnADoubleTapAndTheRowMovesOn) {
    LayerWonderDeals* panel = openPanel("0*0*0");
    ASSERT_NE(panel, nullptr);
    doubleTapTag(panel, LayerWonderDeals::kFirstSlotTag);
    EXPECT_EQ(game::CoinCounter::count(), 5000 + 1000);
    EXPECT_EQ(config(), "1*0*0") << "stored at the tap, before the move";
    EXPECT_TRUE(panel->isMoving());
    EXPECT_TRUE(panel->touchMask()->isVisible());
    EXPECT_EQ(buttonByTag(panel, LayerWonderDeals::kFirstSlotTag), nullptr) << "no button takes a tap while moving";
    // The extra tenth of a second carries the clock of the move safely past its end.
    step(LayerWonderDeals::moveSeconds() + 0.1);
    EXPECT_FALSE(panel->isMoving());
    EXPECT_FALSE(panel->touchMask()->isVisible());
    EXPECT_EQ(game::CoinCounter::count(), 5000 + 1000);
    // Deal 1 (row 1: one of item 6) is current now.
    const int before = game::ItemInventory::itemCount(game::GameItem::preLevelBoosterD);
    // The same tag as before now takes the next deal: the tag belongs to the first place in the
    // row, not to a particular deal.
    tapTag(panel, LayerWonderDeals::kFirstSlotTag);
    EXPECT_EQ(game::ItemInventory::itemCount(game::GameItem::preLevelBoosterD), before + 1);
    EXPECT_EQ(config(), "2*0*0");
}

// A taken deal's goods jump into a row in the middle of the screen, stay a moment and then
// curve off to the top-left corner, gone before the row has finished moving.
TEST_F(WonderDealsPanelTest, ATakenDealsGoodsStandInARowInTheMiddleThenFlyToTheCorner) {
    LayerWonderDeals* panel = openPanel("7*0*0");  // row 7: four goods, free
    ASSERT_NE(panel, nullptr);
    // Finds the goods in flight by their z-order of 10 among the root's direct children, and sorts
    // them from left to right, since the order of children need not be the order in the row.
    // Nothing else directly under the root may use that z-order, or the count of four no longer
    // holds.
    const auto flying = [panel] {
        std::vector<engine::Node*> goods;
        for (engine::Node* child : panel->root()->getChildren())
            if (child->getLocalZOrder() == 10) goods.push_back(child);
        std::sort(goods.begin(), goods.end(),
                  [](const engine::Node* a, const engine::Node* b) { return a->getPositionX() < b->getPositionX(); });
        return goods;
    };
    tapTag(panel, LayerWonderDeals::kFirstSlotTag);
    // One second in, the goods have reached the row and are standing still, which is why their
    // exact places can be compared.
    step(1.0);
    const std::vector<engine::Node*> shown = flying();
    ASSERT_EQ(shown.size(), 4u);
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(shown[i]->getPositionX(), game::rewardRowPosition(4, static_cast<int>(i)).x, 0.5f);
        EXPECT_NEAR(shown[i]->getPositionY(), 640.0f, 0.5f);
    }
    // Two seconds after the tap in total. The row must still be moving then, so shortening the
    // move to two seconds or less breaks the last check here.
    step(1.0);
    EXPECT_TRUE(flying().empty());
    EXPECT_TRUE(panel->isMoving()) << "the goods are gone before the row rests";
}

// A paid deal is only requested here: one message goes to the host, while coins, current deal and
// row stay as they were.
TEST_F(WonderDealsPanelTest, APaidDealAsksTheHostAndLaterSlotsTakeNothing) {
    LayerWonderDeals* panel = openPanel("4*0*0");
    ASSERT_NE(panel, nullptr);
    for (int k = 1; k < LayerWonderDeals::kSlots; ++k) {
        EXPECT_EQ(buttonByTag(panel, LayerWonderDeals::kFirstSlotTag + k), nullptr) << k;
    }
    tapTag(panel, LayerWonderDeals::kFirstSlotTag);
    EXPECT_EQ(buyMessages(), 1);
    // The asked deal is noted in the third part and the first part still says 4, because the deal
    // does not count as taken until the purchase is reported.
    EXPECT_EQ(config(), "4*0*4");
    EXPECT_EQ(game::CoinCounter::count(), 5000) << "nothing before the purchase is reported";
    EXPECT_FALSE(panel->isMoving());
}

TEST_F(WonderDealsPanelTest, ClosingThePanelLetsThePopupQueueGoOnEvenDuringTheMove) {
    // Starts listening before the panel exists, so a notification sent too early, at opening,
    // would be counted as well.
    economytest::NotificationLog log({game::notify::kCheckShowLayer});
    LayerWonderDeals* panel = openPanel("0*0*0");
    ASSERT_NE(panel, nullptr);
    tapTag(panel, LayerWonderDeals::kFirstSlotTag);
    // Closes right after the tap, with no frame between, so the move has only just begun. Closing
    // must work although the row's own buttons are off.
    tapTag(panel, LayerWonderDeals::kCloseTag);
    step(1.0);
    EXPECT_EQ(scene_->getChildByName(game::layoutName(LayerWonderDeals::kNodeNameEntry)), nullptr);
    // Exactly one notification: with none the popup queue would stop here, and a second would push
    // it on twice.
    EXPECT_EQ(log.count(game::notify::kCheckShowLayer), 1);
    EXPECT_EQ(config(), "1*0*0") << "the deal taken before the close stays taken";
    // Opens on the very text that was stored, as a later visit would, and must offer deal 1, not
    // deal 0 again.
    LayerWonderDeals* again = openPanel(config());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->slotPrice(0)->getString(), game::localizedString(LayerWonderDeals::kFreeRow));
    tapTag(again, LayerWonderDeals::kFirstSlotTag);
    EXPECT_EQ(config(), "2*0*0");
    // Deal 1 pays a booster and no coins, so 6000 shows that deal 0 was paid a single time across
    // both panels.
    EXPECT_EQ(game::CoinCounter::count(), 5000 + 1000);
}

}  // namespace

namespace {

// Builds by hand the small piece of layout the icon looks for: a button under the given node, a
// box in the button and a label called "Text" in the box. The icon finds them by these names, so a
// renamed or moved node leaves it without its button or countdown.
TEST_F(WonderDealsPanelTest, TheIconShowsDuringARunWithItsCountdownAndAsksForThePanel) {
    struct Case {
        int left;  // 0: no run
        bool shown;
    };
    // One second left still counts as a run. 172801 s is a second more than two days, and an end
    // that far ahead is treated like no run at all.
    for (const Case& c : {Case{7200, true}, Case{1, true}, Case{0, false}, Case{172801, false}}) {
        SCOPED_TRACE(std::to_string(c.left) + " s left");
        // Stores 0 for the case without a run instead of the present time, as that is how a
        // missing run is written.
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
            // In a scene that is no lobby the touch does not open the panel; it leaves a request
            // that names the wanted panel.
            icon->onButtonTouch(button, engine::TouchEventType::Ended);
            EXPECT_EQ(game::requestedLobbyPanel(), static_cast<int>(game::ELayers::wonderDeals));
        }
        // The layout node and the icon are removed one by one, so the next case starts with
        // neither in the scene.
        node->removeFromParent();
        icon->removeFromParent();
    }
}

}  // namespace

namespace {

// A bought deal: the popup shows exactly the pending deal's goods (already granted), and its OK
// moves an open panel's row on past the bought deal, or opens the panel at the next deal.
TEST_F(WonderDealsPanelTest, TheCompletePopupShowsTheBoughtGoodsAndItsCloseMovesTheRowOn) {
    // Both rounds reach the same stored state, deal 4 current and asked for. The first gets there
    // by a tap on the open panel, the second has it written straight into the store, like a
    // purchase whose panel is gone.
    for (bool panelOpen : {true, false}) {
        SCOPED_TRACE(panelOpen ? "panel open" : "no panel");
        LayerWonderDeals* panel = panelOpen ? openPanel("4*0*0") : nullptr;
        if (panel) {
            tapTag(panel, LayerWonderDeals::kFirstSlotTag);
        } else {
            store().setString(WonderDealsRules::kConfigKey, "4*0*4");
        }
        ASSERT_EQ(config(), "4*0*4");
        // Read anew in each round, because the second begins with the 10000 coins the first one
        // earned.
        const int coins = game::CoinCounter::count();
        game::onHostItemBought(WonderDealsRules::kProduct);
        step(1.0);
        EXPECT_EQ(game::CoinCounter::count(), coins + 10000);
        // The delivery moves the current deal from 4 to 5 but leaves the asked deal at 4. The
        // popup has to show the asked one; going by the current deal it would show deal 5's single
        // item instead of four goods.
        EXPECT_EQ(config(), "5*0*4");
        auto* popup = dynamic_cast<game::LayerWonderDealsComplete*>(
            scene_->getChildByName(game::LayerWonderDealsComplete::kNodeName));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->shownDeal(), 4);
        EXPECT_EQ(popup->goods()->getChildren().size(), 4u);
        if (panel) {
            // The store already says deal 5 here while the open row still shows deal 4's price, so
            // the row must not be refilled on delivery, only once the popup is closed.
            EXPECT_EQ(panel->slotPrice(0)->getString(), "$2.99") << "the bought deal stays until the popup closes";
        }
        tapTag(popup, game::LayerPanel::kCloseTag);
        step(0.5);
        EXPECT_EQ(scene_->getChildByName(game::LayerWonderDealsComplete::kNodeName), nullptr);
        // One lookup by name serves both rounds: it finds the panel that was open all along, or
        // the one opened by closing the popup.
        auto* shown =
            dynamic_cast<LayerWonderDeals*>(scene_->getChildByName(game::layoutName(LayerWonderDeals::kNodeNameEntry)));
        ASSERT_NE(shown, nullptr);
        if (panel) {
            EXPECT_EQ(shown, panel);
            EXPECT_TRUE(panel->isMoving());
        }
        // Needed for the panel that was already open, whose row has to finish its move; a newly
        // opened one already stands at deal 5.
        step(LayerWonderDeals::moveSeconds() + 0.1);
        EXPECT_EQ(shown->slotPrice(0)->getString(), game::localizedString(LayerWonderDeals::kFreeRow));
        EXPECT_EQ(shown->slotGoods(0)->getChildren().size(), 1u) << "deal 5: 2000 coins";
        // Neither closing the popup nor moving or opening the row may pay the goods again.
        EXPECT_EQ(game::CoinCounter::count(), coins + 10000) << "granted once";
        shown->removeFromParent();
    }
}

}  // namespace

namespace {

// The current deal alone is offered with a button; a later deal shows its goods and its price
// on a plain tag and offers nothing to press, and the seventh slot waits hidden.
TEST_F(WonderDealsPanelTest, OnlyTheCurrentDealIsOfferedWithAButtonAndLaterDealsShowTheirPriceOnATag) {
    const std::string free = game::localizedString(LayerWonderDeals::kFreeRow);
    struct Case {
        const char* config;
        std::string currentPrice;
        std::string laterPrice;  // slot 1's
    };
    // Deal 4 is the paid one, so the second case has it in front and the third, with deal 3
    // current, has it in slot 1. A price taken from the wrong slot or the wrong look shows up in
    // one of the two.
    for (const Case& c : {Case{"0*0*0", free, free}, Case{"4*0*0", "$2.99", free}, Case{"3*0*0", free, "$2.99"}}) {
        SCOPED_TRACE(c.config);
        LayerWonderDeals* panel = openPanel(c.config);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->slotPrice(0)->getString(), c.currentPrice);
        EXPECT_EQ(panel->slotPrice(1)->getString(), c.laterPrice);
        for (int k = 0; k < LayerWonderDeals::kSlots; ++k) {
            SCOPED_TRACE("slot " + std::to_string(k));
            const WonderDealSlot& slot = panel->slotView(k);
            const bool current = k == 0;
            const bool shown = k < LayerWonderDeals::kSlots - 1;
            // Slot 0 rests on the current frame, slots 1 to 5 on the later frame and slot 6 on the
            // hidden one.
            const int frame = current ? WonderDealSlot::kCurrentFrame
                                      : (shown ? WonderDealSlot::kLaterFrame : WonderDealSlot::kHiddenFrame);
            EXPECT_EQ(framesOf(*panel, k), (Frames{frame, frame, false}));
            EXPECT_EQ(slot.node()->isVisibleInTree(), shown);
            // The hidden slot is left out of the rest, since nothing in it is visible and the
            // checks on its shown look would fail.
            if (!shown) continue;
            EXPECT_EQ(visibleButtons(slot.node()), current ? 1 : 0);
            EXPECT_EQ(slot.button()->isVisibleInTree(), current);
            const WonderDealSlot::Look look = current ? WonderDealSlot::Look::current : WonderDealSlot::Look::later;
            const WonderDealSlot::Look other = current ? WonderDealSlot::Look::later : WonderDealSlot::Look::current;
            ASSERT_NE(slot.goods(look), nullptr);
            EXPECT_TRUE(slot.goods(look)->isVisibleInTree());
            EXPECT_FALSE(slot.goods(other)->isVisibleInTree());
            EXPECT_TRUE(slot.price(look)->isVisibleInTree());
            EXPECT_FALSE(slot.price(other)->isVisibleInTree());
            // Each slot carries its deal in both looks, filled alike, so when the timeline turns a
            // later slot into the current look, the goods and price appearing there are already
            // right.
            EXPECT_EQ(slot.price(other)->getString(), slot.price(look)->getString()) << "both looks show one deal";
            // One icon on each goods position of the shown group, in both looks.
            for (const engine::Node* group : {slot.goods(look), slot.goods(other)})
                for (const engine::Node* place : group->getChildren()) EXPECT_EQ(place->getChildren().size(), 1u);
        }
        panel->removeFromParent();
    }
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
}

// The row's move: the current slot leaves, the next unlocks into the current look after a
// third of a second, the others slide up in turn and the hidden last one appears on its way
// up; at the end the row rests again, one deal on.
TEST_F(WonderDealsPanelTest, TheMoveLeavesUnlocksSlidesAndShowsTheLastSlotThenRestsOneDealOn) {
    LayerWonderDeals* panel = openPanel("0*0*0");
    ASSERT_NE(panel, nullptr);
    std::vector<engine::Vec2> places;
    // The resting places are noted before the tap, to be compared with the places during and after
    // the move.
    for (int k = 0; k < LayerWonderDeals::kSlots; ++k) places.push_back(panel->slot(k)->getPosition());
    tapTag(panel, LayerWonderDeals::kFirstSlotTag);
    const Frames later{WonderDealSlot::kLaterFrame, WonderDealSlot::kLaterFrame, false};
    const Frames hidden{WonderDealSlot::kHiddenFrame, WonderDealSlot::kHiddenFrame, false};
    // Looked at with no frame stepped since the tap: the first slot starts to leave at once, while
    // the others still rest.
    EXPECT_EQ(framesOf(*panel, 0), (Frames{WonderDealSlot::kLeaveFirstFrame, WonderDealSlot::kLeaveLastFrame, true}));
    EXPECT_EQ(framesOf(*panel, 1), later) << "unlocks only after a third of a second";
    EXPECT_EQ(framesOf(*panel, 6), hidden);
    // With each button disabled from the very start of the move, a quick second tap cannot take
    // another deal.
    for (int k = 0; k < LayerWonderDeals::kSlots; ++k) EXPECT_FALSE(panel->slotButton(k)->isEnabled()) << k;

    // 0.4 s is past the third of a second after which slot 1 unlocks, but well before the last
    // slot's start at about 0.92 s.
    step(0.4);
    EXPECT_EQ(framesOf(*panel, 1), (Frames{WonderDealSlot::kUnlockFirstFrame, WonderDealSlot::kUnlockLastFrame, true}));
    EXPECT_EQ(framesOf(*panel, 6), hidden) << "the last slot starts after the others";
    step(0.6);  // 1.0 s: past the last slot's start (1/6 + 5 * 0.15 s)
    // Slot 1 has slid into the place slot 0 held at rest, so the deal now in front stands where
    // the player taps.
    EXPECT_EQ(panel->slot(1)->getPosition(), places[0]);
    EXPECT_EQ(framesOf(*panel, 1).first, WonderDealSlot::kUnlockFirstFrame);
    EXPECT_TRUE(panel->slotView(1).button()->isVisibleInTree()) << "slot 1 has turned into the current look";
    // The two ends of the range differ, which a resting timeline cannot give, so these two checks
    // together also show that the last slot is still playing.
    EXPECT_EQ(framesOf(*panel, 6).first, WonderDealSlot::kHiddenFrame);
    EXPECT_EQ(framesOf(*panel, 6).last, WonderDealSlot::kAppearLastFrame);
    EXPECT_TRUE(panel->slot(6)->isVisibleInTree()) << "appearing";
    EXPECT_EQ(framesOf(*panel, 2), later);

    // One second has been stepped already (0.4 + 0.6), so this goes to the end of the move and
    // 0.05 s beyond it.
    step(LayerWonderDeals::moveSeconds() - 1.0 + 0.05);
    EXPECT_FALSE(panel->isMoving());
    // The slots do not stay one place further up. After the move each one is back in its own place
    // and look, and shows the deal that follows the one it had, so slot 0 is again the only one to
    // take and slot 6 is ready to appear in the next move.
    EXPECT_EQ(framesOf(*panel, 0), (Frames{WonderDealSlot::kCurrentFrame, WonderDealSlot::kCurrentFrame, false}));
    for (int k = 1; k < LayerWonderDeals::kSlots - 1; ++k) EXPECT_EQ(framesOf(*panel, k), later) << k;
    EXPECT_EQ(framesOf(*panel, 6), hidden);
    for (int k = 0; k < LayerWonderDeals::kSlots; ++k) {
        EXPECT_EQ(panel->slot(k)->getPosition(), places[static_cast<size_t>(k)]) << k;
        EXPECT_EQ(panel->slotButton(k)->isEnabled(), k == 0) << k;
    }
    EXPECT_EQ(panel->slotGoods(0)->getChildren().size(), 1u) << "deal 1: one of item 6";
}

// The seven slots sit in the row's scroll view, without a scroll bar; the six shown lie inside
// its window and the seventh waits under it, with the line on how the row moves below.
TEST_F(WonderDealsPanelTest, TheSlotsSitInTheScrollViewWithTheLineUnderIt) {
    for (bool tall : {false, true}) {
        SCOPED_TRACE(tall ? "tall screen" : "usual screen");
        // Set before the panel opens, so that it is laid out for this screen shape.
        game::setTallScreen(tall ? 1 : 0);
        LayerWonderDeals* panel = openPanel("0*0*0");
        ASSERT_NE(panel, nullptr);
        engine::ScrollView* list = panel->list();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getScrollBarWidth(), 0.0f);
        // The window's corners are taken in world space, because the slots lie in the scroll
        // view's inner container and their own coordinates cannot be compared with the list's.
        const engine::Vec2 low = list->convertToWorldSpace(engine::Vec2(0, 0));
        const engine::Vec2 high = list->convertToWorldSpace(
            engine::Vec2(list->getContentSize().width, list->getContentSize().height));
        for (int k = 0; k < LayerWonderDeals::kSlots; ++k) {
            SCOPED_TRACE("slot " + std::to_string(k));
            engine::Node* slot = panel->slot(k);
            ASSERT_NE(slot, nullptr);
            // Slots must hang in the inner container, the node that a scroll view clips and
            // scrolls, not on the list or the panel's root.
            EXPECT_EQ(slot->getParent(), list->getInnerContainer());
            const engine::Vec2 bottom = slot->convertToWorldSpace(engine::Vec2(0, 0));
            const engine::Vec2 top =
                slot->convertToWorldSpace(engine::Vec2(slot->getContentSize().width, slot->getContentSize().height));
            // A slot counts as inside only when all four edges lie within the window, so a slot
            // cut off at the border fails as one of the six shown.
            const bool inside = bottom.x >= low.x && top.x <= high.x && bottom.y >= low.y && top.y <= high.y;
            EXPECT_EQ(inside, k < LayerWonderDeals::kSlots - 1);
        }
        ASSERT_NE(panel->hint(), nullptr);
        EXPECT_EQ(panel->hint()->getString(), game::localizedString(LayerWonderDeals::kHintRow));
        // The line's origin must be lower than the window's bottom edge yet above 0, the bottom of
        // the screen. Both screen shapes have to leave room for it.
        EXPECT_LT(panel->hint()->convertToWorldSpace(engine::Vec2(0, 0)).y, low.y);
        EXPECT_GT(panel->hint()->convertToWorldSpace(engine::Vec2(0, 0)).y, 0.0f) << "on the screen";
        panel->removeFromParent();
    }
    // The screen shape is a global setting and would otherwise carry over into the tests that
    // follow.
    game::setTallScreen(0);
}

// A lost slot timeline leaves the slots still, each in one look: later deals still offer no
// button, and the current deal is still taken once.
TEST_F(WonderDealsPanelTest, WithoutTheSlotsTimelineEachSlotStillShowsOneLook) {
    // Removed before the panel is opened, since the slots look for their timeline as they are
    // built. The file name is derived from the same layout name that the slot uses.
    removeAsset(engine::LayoutReader::fileNameFor(game::layoutName(WonderDealSlot::kTimelineEntry)));
    LayerWonderDeals* panel = openPanel("0*0*0");
    ASSERT_NE(panel, nullptr);
    // The same checks run twice, on the fresh row and after a deal was taken, because without
    // frames to set the looks the refilled row must again show a button on the first slot only.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "opened" : "after a deal was taken");
        for (int k = 0; k < LayerWonderDeals::kSlots; ++k) {
            SCOPED_TRACE("slot " + std::to_string(k));
            EXPECT_EQ(panel->slotView(k).timeline(), nullptr);
            EXPECT_EQ(visibleButtons(panel->slot(k)), k == 0 ? 1 : 0);
            // This includes the seventh slot: with no timeline there is no hidden frame to put it
            // on, so it shows its price like the other later slots.
            EXPECT_TRUE(panel->slotPrice(k)->isVisibleInTree());
        }
        if (round == 0) {
            // With no leaving animation to watch, the deal must still be paid and counted once:
            // 1000 coins for two taps, and the progress one deal further on, not two.
            doubleTapTag(panel, LayerWonderDeals::kFirstSlotTag);
            step(LayerWonderDeals::moveSeconds() + 0.1);
        }
    }
    EXPECT_EQ(game::CoinCounter::count(), 5000 + 1000);
    EXPECT_EQ(config(), "1*0*0");
}

}  // namespace
