// The monthly pass's screens as a player meets them: the panel's slots and their claim
// buttons pressed by tag (a claim stores its slot and goods before the reward list shows them;
// a double tap pays once), the VIP claim of a pass without VIP opening the offer, the offer's
// sums, the lobby icon's count and the month renewed when the icon is bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/base/NotificationNames.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/passes/LayerMonthlyPass.h"
#include "game/passes/LayerMonthlyPassComplete.h"
#include "game/passes/LayerMonthlyPassVipOffer.h"
#include "game/passes/LayerRewardList.h"
#include "game/passes/MonthlyPassIcon.h"
#include "game/passes/MonthlyPassRules.h"
#include "game/play/LevelWin.h"
#include "game/scene/SceneBase.h"
#include "game/tutorial/LayerTutorialGuide.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/ListWindow.h"

namespace {

using game::LayerMonthlyPass;
using game::LayerMonthlyPassVipOffer;
using game::MonthlyPassRules;
using Track = MonthlyPassRules::Track;

// Runs the real panels and the icon on a live scene over a real store. Tests write the stored keys
// first and then open the panel or bind the icon, since much of what these show (claim buttons,
// scroll place, counts) is settled at that moment. A test that calls passState with a panel
// already open does so on purpose, to see the next press act on the new values.
class MonthlyPassPanelsTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        scene_ = game::SceneBase::createScene();
        run(scene_);
        // Level 70 lies above 67, the first level at which the pass counts wins, renews its month
        // and enables the icon. Tests of that border set their own level.
        setLevel(70);
        setStored(game::CoinCounter::kBalanceKey, 100);
        // With the current month stored, a renewal finds nothing to clear, so the counters a test
        // stores survive the opening of a panel or the binding of the icon.
        setStored(MonthlyPassRules::kMonthKey, game::currentMonth());
        // Cleared after the scene is built, so the later empty() checks speak only of layouts the
        // test itself opened.
        engine::LayoutDiagnostics::instance().clear();
    }
    // Writes the two keys straight to the store, past the rules, and leaves the claimed marks as
    // they are. Ten counted levels reach one slot: 25 reaches slots 0 and 1.
    void passState(int counted, bool vip) const {
        setStored(MonthlyPassRules::kFinishedKey, counted);
        setStored(MonthlyPassRules::kVipKey, vip ? 1 : 0);
    }
    // Returns null when the panel cannot be created, so callers assert before using it. The panel
    // is added under its layout name because the closing test looks it up by that name to see it
    // gone.
    LayerMonthlyPass* openPanel() {
        auto* panel = LayerMonthlyPass::create();
        if (panel) scene_->addChild(panel, 0, game::layoutName(LayerMonthlyPass::kNodeNameEntry));
        step(0.5);
        return panel;
    }
    // Counts by type among the scene's direct children, so two lists opened by one double tap
    // would show as 2.
    int rewardLists() const {
        int n = 0;
        for (engine::Node* child : scene_->getChildren()) n += dynamic_cast<game::LayerRewardList*>(child) ? 1 : 0;
        return n;
    }
    // Null while no offer is open. A lookup by name yields a single node, so it cannot tell one
    // offer from two; the offer test counts by type for that.
    engine::Node* offer() const {
        return scene_->getChildByName(game::layoutName(LayerMonthlyPassVipOffer::kNodeNameEntry));
    }
    // Binding reads the level and the stored pass and may renew the month, so both must be set
    // before the call. The layout node and the icon are separate nodes: a caller that binds
    // several in turn removes both each round.
    game::MonthlyPassIcon* attachIcon() {
        engine::Node* node = engine::LayoutReader::createNode(game::layoutName(game::MonthlyPassIcon::kTimelineEntry));
        EXPECT_NE(node, nullptr);
        if (!node) return nullptr;
        scene_->addChild(node);
        auto* icon = game::MonthlyPassIcon::create();
        icon->attachToLayout(node, scene_);
        return icon;
    }
    engine::Scene* scene_ = nullptr;
};

TEST_F(MonthlyPassPanelsTest, TheClaimButtonsShowForReachedUnclaimedSlotsOnly) {
    passState(25, false);
    // Marks are joined by "*" from slot 0 on: here slot 0 is unclaimed and slot 1 claimed. Slots
    // past the end of the list read as unclaimed.
    store().setString(MonthlyPassRules::kCollectedKey, "0*1");
    LayerMonthlyPass* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
    struct Case {
        int slot;
        bool freeClaim, vipClaim, freeBadge, stepShown;
    };
    const Case cases[] = {
        {0, true, true, false, true},    // reached, nothing claimed; the VIP button offers the purchase
        {1, false, true, true, true},    // free claimed
        {2, false, false, false, false}  // not reached
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        const LayerMonthlyPass::SlotRow& row = panel->slot(c.slot);
        ASSERT_NE(row.freeClaim, nullptr);
        EXPECT_EQ(row.freeClaim->isVisible(), c.freeClaim);
        EXPECT_EQ(row.vipClaim->isVisible(), c.vipClaim);
        EXPECT_EQ(row.freeBadge->isVisible(), c.freeBadge);
        EXPECT_EQ(row.step->isVisible(), c.stepShown);
        // The glow is tested by the child's existence, not its visibility. It is there for reached
        // slots even though VIP is not bought in this state.
        EXPECT_EQ(row.vipCell->getChildByName("light") != nullptr, c.stepShown) << "the glow of a VIP reward waiting";
    }
    EXPECT_TRUE(panel->buyButton()->isVisible());
    EXPECT_TRUE(panel->progressBox()->isVisible());
    EXPECT_FALSE(panel->finishedText()->isVisible());
    // Claimed, the glow goes.
    passState(25, true);
    // A button's tag is its track's base plus the slot number. The panel was opened without VIP,
    // so this claim succeeds only if the press goes by the flag stored just now.
    tapTag(panel, LayerMonthlyPass::kVipClaimTag + 1);
    EXPECT_EQ(panel->slot(1).vipCell->getChildByName("light"), nullptr);
    EXPECT_NE(panel->slot(0).vipCell->getChildByName("light"), nullptr);
}

TEST_F(MonthlyPassPanelsTest, ADoubleTapOnAClaimPaysItsSlotOnceBeforeTheRewardListShowsIt) {
    // Twenty levels reach slots 0 and 1, so the free claim of slot 1 and the VIP claim of slot 0
    // are both open and the two tracks can be told apart.
    passState(20, true);
    LayerMonthlyPass* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // Starts listening only once the panel is open, so the counts below hold what the claims post
    // and nothing from the opening.
    economytest::NotificationLog log({MonthlyPassRules::kIconNotice});
    doubleTapTag(panel, LayerMonthlyPass::kFreeClaimTag + 1);
    // Three are held at the start and the slot pays one. A second payment by the double tap would
    // make 5.
    EXPECT_EQ(game::ItemInventory::itemCount(game::GameItem::preLevelBoosterC), 3 + 1);
    // The whole list is compared, not just slot 1, so a mark set by mistake on another slot fails
    // here too.
    EXPECT_EQ(store().getString(MonthlyPassRules::kCollectedKey, ""), MonthlyPassRules::formatCollected([] {
                  std::vector<bool> marks(30, false);
                  marks[1] = true;
                  return marks;
              }()));
    EXPECT_EQ(log.count(MonthlyPassRules::kIconNotice), 1);
    EXPECT_FALSE(panel->slot(1).freeClaim->isVisible());
    EXPECT_TRUE(panel->slot(1).freeBadge->isVisible());

    step(3.0);  // the reward list over the pass flies what was paid and goes
    doubleTapTag(panel, LayerMonthlyPass::kVipClaimTag + 0);
    for (game::GameItem bonus : {game::GameItem::coinRewardBonus, game::GameItem::starChestBonus})
        EXPECT_EQ(game::ItemInventory::itemCount(bonus), 5);
    EXPECT_TRUE(MonthlyPassRules::isClaimed(Track::vip, 0));
    EXPECT_FALSE(MonthlyPassRules::isClaimed(Track::free, 0));
    EXPECT_TRUE(panel->slot(0).vipBadge->isVisible());
    EXPECT_EQ(log.count(MonthlyPassRules::kIconNotice), 2);
    // Free slot 0 pays 1000 coins, so a balance still at 100 shows that the VIP press left the
    // free track alone.
    EXPECT_EQ(game::CoinCounter::count(), 100);
    // With VIP bought, the same button claims; the offer opens only without it.
    EXPECT_EQ(offer(), nullptr);
    step(5.0);
    EXPECT_EQ(rewardLists(), 0) << "the popups go by themselves";
}

// The claim pays before the reward list shows it: the list closed in the middle of its flight
// (or the scene left) takes nothing back and the counters show the coins at once.
TEST_F(MonthlyPassPanelsTest, TheRewardListClosedMidFlightLeavesTheClaimPaid) {
    // Ten levels reach slot 0 alone, whose free reward is 1000 coins.
    passState(10, false);
    LayerMonthlyPass* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    tapTag(panel, LayerMonthlyPass::kFreeClaimTag + 0);
    EXPECT_EQ(game::CoinCounter::count(), 100 + 1000);
    EXPECT_EQ(game::CoinCounter::shownCount(), 100) << "the counters wait for the coins to land";
    // Long enough for the flight to have started, short enough for the list to be still open. The
    // two asserts below check both, so a change of the list's timing fails there and not in the
    // coin counts.
    step(1.5);
    engine::Node* list = nullptr;
    for (engine::Node* child : scene_->getChildren())
        if (dynamic_cast<game::LayerRewardList*>(child)) list = child;
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(static_cast<game::LayerRewardList*>(list)->hasFlown());
    // No step runs between the removal and the checks, so the shown count must catch up through
    // the removal itself and not through a later frame.
    list->removeFromParent();
    EXPECT_EQ(game::CoinCounter::count(), 100 + 1000);
    EXPECT_EQ(game::CoinCounter::shownCount(), 100 + 1000);
    EXPECT_TRUE(MonthlyPassRules::isClaimed(Track::free, 0));
    // Lets any leftover action of the closed list run out: a late second payment would raise the
    // balance past 1100.
    step(3.0);
    EXPECT_EQ(game::CoinCounter::count(), 100 + 1000);
    EXPECT_FALSE(panel->slot(0).freeClaim->isVisible());
}

TEST_F(MonthlyPassPanelsTest, WithoutVipTheVipClaimOpensOneOfferAndTheBuyButtonAsksTheHost) {
    // Eighty levels reach slots 0 to 7, so slot 7 is the last one whose VIP button shows.
    passState(80, false);
    LayerMonthlyPass* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    doubleTapTag(panel, LayerMonthlyPass::kVipClaimTag + 7);  // the list opens scrolled to it
    EXPECT_FALSE(MonthlyPassRules::isClaimed(Track::vip, 7));
    EXPECT_EQ(game::ItemInventory::itemCount(game::GameItem::levelChestBonus), 0);
    ASSERT_NE(offer(), nullptr);
    int offers = 0;
    // Counted by type, because a second offer under the same name would stay unseen by offer().
    for (engine::Node* child : scene_->getChildren()) offers += dynamic_cast<LayerMonthlyPassVipOffer*>(child) ? 1 : 0;
    EXPECT_EQ(offers, 1);
    step(0.5);
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();

    // "Now": nine bonus and booster icons and the coins; "later" has its own.
    engine::Node* content = static_cast<LayerMonthlyPassVipOffer*>(offer())->content();
    engine::Node* now = game::childByEntry(content, 886);
    ASSERT_NE(now, nullptr);
    // Eighty levels give nine kinds besides coins: items 0 to 4 and 33 to 36, as the rules' sums
    // have it. They fill Node_0 to Node_8, Node_9 to Node_11 stay empty, and the coins go to the
    // node named "Node".
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(now->getChildByName("Node_" + std::to_string(k))->getChildrenCount() > 0, k < 9) << k;
    EXPECT_GT(now->getChildByName("Node")->getChildrenCount(), 0u);

    // The offer must outlive its own buy press, as the close button is tapped on it next.
    tapTag(offer(), LayerMonthlyPassVipOffer::kBuyTag);
    tapTag(offer(), LayerMonthlyPassVipOffer::kCloseTag);
    step(1.0);
    EXPECT_EQ(offer(), nullptr);
    tapTag(panel, LayerMonthlyPass::kBuyTag);
    const std::vector<int> sent = host().messages();
    // One message from the offer's buy button and one from the panel's: both ask the host with the
    // same message.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), LayerMonthlyPass::kHostBuyMessage), 2);
}

TEST_F(MonthlyPassPanelsTest, ClosingPostsTheIconAndTheArrivalQueueOnce) {
    passState(10, false);
    LayerMonthlyPass* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // Opened after the panel, so only what closing posts is counted.
    economytest::NotificationLog log({MonthlyPassRules::kIconNotice, game::notify::kCheckShowLayer});
    doubleTapTag(panel, LayerMonthlyPass::kCloseTag);
    // Checked before any step: the icon's notice goes out with the press itself. The arrival
    // queue's notice is looked for after a second, when the panel has gone.
    EXPECT_EQ(log.count(MonthlyPassRules::kIconNotice), 1);
    step(1.0);
    EXPECT_EQ(log.count(game::notify::kCheckShowLayer), 1);
    EXPECT_EQ(scene_->getChildByName(game::layoutName(LayerMonthlyPass::kNodeNameEntry)), nullptr);
}

TEST_F(MonthlyPassPanelsTest, TheListOpensScrolledToTheCurrentSlotFrom50Levels) {
    // The expected y is read only when moved is true; otherwise the place is compared with that of
    // a panel opened at zero levels.
    struct Case {
        int counted;
        bool moved;
        float y;
    };
    // The place is slot * 129 - 3870, where 3870 is 30 rows of 129. For 50 levels the slot is 5,
    // and 645 - 3870 = -3225; for 300 it is 30, which gives 0, the end of the list.
    const Case cases[] = {{49, false, 0.0f}, {50, true, -3225.0f}, {300, true, 30 * 129.0f - 3870.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counted);
        passState(c.counted, false);
        // Neither panel joins the scene: create() alone must have read the counter and placed the
        // list. That is also why the counter can be set to 0 for the second panel without moving
        // the first.
        auto* reference = LayerMonthlyPass::create();
        passState(0, false);
        auto* unscrolled = LayerMonthlyPass::create();
        ASSERT_NE(reference, nullptr);
        ASSERT_NE(unscrolled, nullptr);
        const float y = reference->scrollView()->getInnerContainerPosition().y;
        const float start = unscrolled->scrollView()->getInnerContainerPosition().y;
        EXPECT_FLOAT_EQ(y, c.moved ? c.y : start);
        // Thirty slots of ten levels are finished at 300.
        EXPECT_EQ(reference->finishedText()->isVisible(), c.counted >= 300);
    }
}

// The win's payment counts the level for the pass in its own batch, from level 67 on.
TEST_F(MonthlyPassPanelsTest, AWonLevelCountsForThePassFromLevel67) {
    for (int level : {66, 67, 68}) {
        // The paid mark of the round before is dropped, so that it cannot make this level's first
        // payment count as a repeat.
        store().remove(game::LevelWin::kPaidKey);
        game::LevelWin::Payment win;
        win.level = level;
        EXPECT_TRUE(game::LevelWin::pay(win));
        EXPECT_FALSE(game::LevelWin::pay(win)) << "paid once";
    }
    // Levels 67 and 68 count, 66 does not. The refused second payments add nothing either, or the
    // count would be 4.
    EXPECT_EQ(MonthlyPassRules::finishedLevels(), 2);
}

TEST_F(MonthlyPassPanelsTest, TheNoticeAfterThePurchaseShowsItsTitleAndClosesOnTap) {
    auto* notice = game::LayerMonthlyPassComplete::create();
    ASSERT_NE(notice, nullptr);
    scene_->addChild(notice, 3);
    step(0.5);
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
    engine::Text* title = game::textChild(game::childByEntry(notice->content(), 22));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), game::localizedString(17));
    doubleTapTag(notice, game::LayerPanel::kCloseTag);
    step(1.0);
    // The notice was added without a name, so its absence is checked by type over all the scene's
    // children.
    for (engine::Node* child : scene_->getChildren())
        EXPECT_EQ(dynamic_cast<game::LayerMonthlyPassComplete*>(child), nullptr);
}

TEST_F(MonthlyPassPanelsTest, TheIconCountsClaimableRewardsWithAndWithoutVip) {
    // The text is the remainder over ten and the count is the reached slots times the open tracks.
    // 57 without VIP gives "7/10" and 5; 10 with VIP gives "0/10" and 2. The count stops at 30
    // slots a track, so a huge counter with VIP still gives 60.
    struct Case {
        int counted;
        bool vip;
        int level;
        const char* text;
        bool dot;
        const char* count;
    };
    // The "Done!" of a pass whose every slot is reached, whatever the level: a player far into
    // the levels (past 200 x the month's number + 200) still sees the month's progress.
    const Case cases[] = {{9, false, 70, "9/10", false, "0"},          {10, false, 70, "0/10", true, "1"},
                          {10, true, 70, "0/10", true, "2"},           {57, false, 2500, "7/10", true, "5"},
                          {299, false, 70, "9/10", true, "29"},        {300, false, 70, "Done!", true, "30"},
                          {2000000000, true, 70, "Done!", true, "60"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.counted) + (c.vip ? " VIP" : "") + " at level " + std::to_string(c.level));
        setLevel(c.level);
        passState(c.counted, c.vip);
        game::MonthlyPassIcon* icon = attachIcon();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->progressText()->getString(), c.text);
        EXPECT_EQ(icon->redDot()->isVisible(), c.dot);
        EXPECT_EQ(icon->redDotText()->getString(), c.count);
        EXPECT_EQ(icon->isAttentionPlaying(), c.dot);
        EXPECT_EQ(icon->vipBadge()->isVisible(), c.vip);
        // Both nodes go before the next case, so no icon of an earlier state stays in the scene.
        icon->layoutNode()->removeFromParent();
        icon->removeFromParent();
    }
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
}

TEST_F(MonthlyPassPanelsTest, BindingTheIconInANewMonthRenewsThePassFromLevel67Only) {
    // Forty days are longer than any month, so the current month differs from the one SetUp
    // stored, whatever day the clock started on.
    advanceClock(40 * 86400.0);
    // Level 50 must come first: it leaves the old month stored, so the renewal is still due when
    // level 67 binds its icon. The other way round, level 50 would find the month already renewed
    // and prove nothing.
    for (int level : {50, 67}) {
        SCOPED_TRACE("level " + std::to_string(level));
        setLevel(level);
        passState(33, true);
        game::ItemInventory::addCount(game::GameItem::levelChestBonus, 9);
        game::MonthlyPassIcon* icon = attachIcon();
        ASSERT_NE(icon, nullptr);
        const bool renewed = level >= 67;
        EXPECT_EQ(stored(MonthlyPassRules::kFinishedKey), renewed ? 0 : 33);
        EXPECT_EQ(MonthlyPassRules::isVip(), !renewed);
        EXPECT_EQ(game::ItemInventory::itemCount(game::GameItem::levelChestBonus), renewed ? 0 : 9);
        EXPECT_EQ(icon->button()->isEnabled(), renewed) << "grey below level 67";
        icon->layoutNode()->removeFromParent();
        icon->removeFromParent();
    }
}

// A slot's row shows while any part of it is in the list's window (the clip cuts it at the
// edge); rows wholly outside are hidden.
TEST_F(MonthlyPassPanelsTest, RowsAcrossTheWindowsEdgesShowAndOnlyRowsOutsideAreHidden) {
    // Ten levels leave the list at its top, since it opens scrolled only from 50. Row feet lie at
    // 134 + 129 * row: at a scroll of 1000, row 6 ends at 908 and is out, while row 7 ends at 1037
    // and is in. The window ends at 1660, so row 12, starting at 1558, shows and row 13, starting
    // at 1687, does not.
    passState(10, false);
    LayerMonthlyPass* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    step(0.5);
    // Rows of 124 every 129 in a 660 tall window.
    test_support::expectRowsShown(
        panel->scrollView(),
        {
            {"at the top: the sixth row across the bottom edge", 0, test_support::indexRange(0, 5)},
            {"half a row down: the first across the top edge", 64.5f, test_support::indexRange(0, 5)},
            {"a row down: the first still in by 5, the seventh coming in", 129, test_support::indexRange(0, 6)},
            {"far down", 1000, test_support::indexRange(7, 12)},
        },
        MonthlyPassRules::kSlots, [&](size_t i) { return panel->slot(static_cast<int>(i)).row; });
}

}  // namespace

namespace {

// The lobby's guide reaches the pass through what its registration gave it: from level 67 it
// points at the icon once; before, it stays quiet and stores nothing.
TEST_F(MonthlyPassPanelsTest, TheLobbyGuidePointsAtTheIconOnceThePassIsThere) {
    auto* guide = game::LayerTutorialGuide::create();
    ASSERT_NE(guide, nullptr);
    scene_->addChild(guide, 1);
    // Bound while the level is still SetUp's 70, because an icon bound below 67 gets a disabled
    // button and the tap at the end needs it enabled.
    game::MonthlyPassIcon* bound = attachIcon();
    ASSERT_NE(bound, nullptr);
    engine::Node* icon = bound->layoutNode();
    icon->setPosition(480, 70);  // where the lobby's bottom bar holds it
    setLevel(MonthlyPassRules::kFirstLevel - 1);
    // The refused try must leave the key at 0, so that the same guide can still show the step when
    // the level is reached.
    EXPECT_FALSE(guide->tryMonthlyPassGuideStep1(icon));
    EXPECT_EQ(stored("monthly_guide"), 0);
    EXPECT_FALSE(guide->isVisible());
    setLevel(MonthlyPassRules::kFirstLevel);
    EXPECT_TRUE(guide->tryMonthlyPassGuideStep1(icon));
    EXPECT_EQ(stored("monthly_guide"), 1);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_FALSE(guide->tryMonthlyPassGuideStep1(icon));
    // A tap on the icon's button, where the hand points, goes through the guide to the icon.
    step(0.5);
    // Clears the request first, so a value left from before cannot pass for the one the tap makes.
    game::requestLobbyPanel(-1);
    tap(bound->button());
    step(0.1);
    EXPECT_FALSE(guide->isVisible());
    EXPECT_EQ(game::requestedLobbyPanel(), static_cast<int>(game::ELayers::monthlyPass));
}

}  // namespace
