// The piggy bank's screens as a player meets them: the panel's look at each fill and on the
// last day, its buttons by tag, the purchase through the delivery (paid once, also when the
// game is killed at any write), the payout panel that only shows the paid coins, and the
// lobby icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/Timeline.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "game/base/FeatureStrings.h"
#include "game/base/HostCallbacks.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/Localization.h"
#include "game/base/PendingPurchases.h"
#include "game/economy/CoinCounter.h"
#include "game/rewards/LayerPiggyBank.h"
#include "game/rewards/LayerPiggyBankHelp.h"
#include "game/rewards/LayerPiggyBankOpen.h"
#include "game/rewards/PiggyBankIcon.h"
#include "game/rewards/PiggyBankRules.h"
#include "game/rewards/PiggyBankTexts.h"
#include "game/scene/SceneBase.h"
#include "game/ui/NodeCountdownClock.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/KilledChild.h"

namespace {

using game::LayerPiggyBank;
using game::PendingPurchases;
using game::PiggyBankRules;

// Drives the bank's panels inside a plain scene: a test stores a cycle and a coin count, opens a
// panel, then moves frames with step() and the clock with advanceClock(). A purchase goes through
// onHostItemBought(), which leaves it pending; the frames stepped afterwards deliver it, credit
// the wallet and swap the bank's panel for the payout panel. Since scene, store and host messages
// are shared by the rounds of a test, each round sets its values again and takes its panel away.
// LayoutDiagnostics is cleared in the set-up and has to be empty at the end of the layout tests.
constexpr int kProduct = 18;
constexpr int kCycle = 518400;

class PiggyBankPanelsTest : public economytest::EconomyTest {
protected:
    // Level 30 is above the bank's first level, and the known balance of 5000 lets the tests check
    // exact wallet sums. The diagnostics are cleared last, so that a later report holds only what
    // the test itself caused, not what building the scene left behind.
    void SetUp() override {
        EconomyTest::SetUp();
        scene_ = game::SceneBase::createScene();
        run(scene_);
        setLevel(30);
        setStored(game::CoinCounter::kBalanceKey, 5000);
        engine::LayoutDiagnostics::instance().clear();
    }
    // Writes the end as an absolute time, now plus `left`, so a `left` of 0 means a bank at rest
    // and not a running one. The opening stage is not touched here.
    void setCycle(int left, int coins, bool bought = false) const {
        store().setDouble(PiggyBankRules::kEndTimeKey, static_cast<double>(now()) + left);
        setStored(PiggyBankRules::kCoinsKey, coins);
        setStored(PiggyBankRules::kBoughtKey, bought ? 1 : 0);
    }
    // Adds the panel under its layout name, which is what child() looks for later, and steps half
    // a second before returning it. The result is null if the panel could not be created.
    LayerPiggyBank* openPanel() {
        auto* panel = LayerPiggyBank::create();
        if (panel) scene_->addChild(panel, 0, game::layoutName(LayerPiggyBank::kNodeNameEntry));
        step(0.5);
        return panel;
    }
    // Looks the panel up by name in the scene. Once a panel may have closed itself, ask here and
    // leave the old pointer alone, as it may no longer point to a live node.
    engine::Node* child(const std::string& name) const { return scene_->getChildByName(name); }
    int coins() const { return game::CoinCounter::count(); }
    // Counts only the buy message among everything sent to the host, so other messages don't
    // disturb the expectation.
    int buyMessages() const {
        const std::vector<int> sent = host().messages();
        return static_cast<int>(std::count(sent.begin(), sent.end(), LayerPiggyBank::kHostBuyMessage));
    }

    game::SceneBase* scene_ = nullptr;
};

TEST_F(PiggyBankPanelsTest, ThePanelShowsTheFillTheStepsAndTheLastDay) {
    // The text for a bank one coin short: 40000 needed less the 39999 of the first case gives the
    // 1.
    const std::string toOpen =
        game::localizedString(game::piggytext::kOnly) + " 1 " + game::localizedString(game::piggytext::kMoreToOpen);
    struct Case {
        int coins;
        int left;
        bool buyable;
        bool lastDay;
        std::string progress;  // empty: hidden
        float percent;
    };
    // Both sides of each limit. Buying opens at 40000 coins, and the last day begins strictly
    // below 86400 seconds, so 86400 still shows the progress text and 86399 the last-day box. The
    // bar is a share of 65000: 52000 coins give 80 percent, and 80000 are cut to the full 100.
    const Case cases[] = {
        {39999, kCycle, false, false, toOpen, 39999 * 100.0f / 65000},
        {40000, kCycle, true, false, game::localizedString(game::piggytext::kOpenable), 40000 * 100.0f / 65000},
        {65000, 86400, true, false, game::localizedString(game::piggytext::kFull), 100.0f},
        {80000, 86400, true, false, game::localizedString(game::piggytext::kFull), 100.0f},
        {52000, 86399, true, true, "", 80.0f},
        {1000, 0, false, true, "", 1000 * 100.0f / 65000},  // resting: the last-day look, no countdown left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins, " + std::to_string(c.left) + " s left");
        setCycle(c.left, c.coins);
        LayerPiggyBank* panel = openPanel();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->buyButton(), nullptr);
        EXPECT_EQ(panel->buyButton()->isEnabled(), c.buyable);
        EXPECT_EQ(panel->lockSign()->isVisible(), !c.buyable);
        ASSERT_NE(panel->progressBar(), nullptr);
        EXPECT_FLOAT_EQ(panel->progressBar()->getPercent(), c.percent);
        EXPECT_EQ(panel->lastDayBox()->isVisible(), c.lastDay);
        EXPECT_EQ(panel->progressText()->isVisible(), !c.lastDay);
        // The text is compared only while it shows; in the last-day rows the expected string is
        // empty because the label is hidden.
        if (!c.lastDay) {
            EXPECT_EQ(panel->progressText()->getString(), c.progress);
        }
        EXPECT_EQ(panel->coinTotal()->getString(), game::FeatureStrings::formatThousands(std::min(c.coins, 65000)));
        ASSERT_NE(panel->clock(), nullptr);
        EXPECT_EQ(panel->clock()->isOver(), c.left <= 0) << "the clock stands still once the cycle is over";
        // The countdown must still match `left` after the half second stepped in openPanel(). The
        // lower bound of 0 makes a bank at rest show no time left and not a negative time.
        EXPECT_EQ(panel->countdown()->getString(), game::formatTimeLeft(std::max(c.left, 0)));
        // Without this the next round's panel would share the scene and the node name with this
        // one.
        panel->removeFromParent();
    }
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
}

TEST_F(PiggyBankPanelsTest, TheCountdownTicksAndTheLastDayComesWhileThePanelIsOpen) {
    // Starts two seconds above the last day's first second: 86401 - 2 = 86399, which is below
    // 86400. The box therefore has to appear on an open panel, not only on one built during the
    // last day.
    setCycle(86401, 45000);
    LayerPiggyBank* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->lastDayBox()->isVisible());
    // The clock moves first and the frames follow, so the panel has more than a second of updates
    // in which to notice the new time.
    advanceClock(2.0);
    step(1.1);
    EXPECT_TRUE(panel->lastDayBox()->isVisible());
    EXPECT_EQ(panel->countdown()->getString(), game::formatTimeLeft(PiggyBankRules::remainingSeconds()));
}

// Each of the bank's panels opens and closes on its own frames of its own layout, not on the
// shared panel's, and is gone a third of a second after its closing frames start.
TEST_F(PiggyBankPanelsTest, EachPanelOpensAndClosesOnItsOwnFrames) {
    setCycle(kCycle, 45000);
    struct Case {
        const char* name;
        // A function and not a ready panel, so that each one is created in its own round, right
        // before it is added to the scene.
        std::function<game::LayerPanel*()> open;
        int openLast;
        int closeFirst;
        int closeLast;
    };
    const Case cases[] = {
        {"panel", [] { return LayerPiggyBank::create(); }, LayerPiggyBank::kBankOpenLastFrame,
         LayerPiggyBank::kBankCloseFirstFrame, LayerPiggyBank::kBankCloseLastFrame},
        {"help", [] { return game::LayerPiggyBankHelp::create(); }, game::LayerPiggyBankHelp::kHelpOpenLastFrame,
         game::LayerPiggyBankHelp::kHelpCloseFirstFrame, game::LayerPiggyBankHelp::kHelpCloseLastFrame},
        {"payout", [] { return game::LayerPiggyBankOpen::create(45000); },
         game::LayerPiggyBankOpen::kPayoutOpenLastFrame, game::LayerPiggyBankOpen::kPayoutCloseFirstFrame,
         game::LayerPiggyBankOpen::kPayoutCloseLastFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::LayerPanel* panel = c.open();
        ASSERT_NE(panel, nullptr);
        scene_->addChild(panel, 0, c.name);
        ASSERT_NE(panel->timeline(), nullptr);
        EXPECT_EQ(panel->timeline()->getStartFrame(), 0);
        EXPECT_EQ(panel->timeline()->getEndFrame(), c.openLast);
        // Frames run at 60 a second, so the last frame's number divided by 60 is the length in
        // seconds; a last frame of 30 would take 0.5 s. The extra 0.1 s keeps rounding from
        // stopping the check one frame early.
        step(c.openLast / 60.0 + 0.1);
        EXPECT_EQ(panel->timeline()->getCurrentFrame(), c.openLast) << "the opening plays to its end";
        EXPECT_FLOAT_EQ(panel->content()->getScale(), 1.0f) << "at rest once open";

        tapTag(panel, game::LayerPanel::kCloseTag);
        EXPECT_EQ(panel->timeline()->getStartFrame(), c.closeFirst);
        EXPECT_EQ(panel->timeline()->getEndFrame(), c.closeLast);
        // The two steps of 0.2 s enclose the third of a second that closing takes: at 0.2 s the
        // panel is still there and fading, at 0.4 s it is gone. The last check goes by name
        // because `panel` can't be used after that.
        step(0.2);
        EXPECT_EQ(child(c.name), panel);
        EXPECT_LT(panel->content()->getOpacity(), 255) << "fading out with its closing frames";
        step(0.2);
        EXPECT_EQ(child(c.name), nullptr);
    }
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
}

TEST_F(PiggyBankPanelsTest, BuyAsksTheHostOnlyWhenOpenableAndHelpAndCloseWork) {
    // One coin below the limit, so no buy message may go out; the second half repeats the opening
    // with exactly 40000.
    setCycle(kCycle, 39999);
    LayerPiggyBank* locked = openPanel();
    tapTag(locked, game::LayerPanel::kCloseTag);  // the locked buy button takes no tap; close does
    step(1.0);
    EXPECT_EQ(buyMessages(), 0);
    EXPECT_EQ(child(game::layoutName(LayerPiggyBank::kNodeNameEntry)), nullptr);

    setCycle(kCycle, 40000);
    LayerPiggyBank* panel = openPanel();
    tapTag(panel, LayerPiggyBank::kBuyTag);
    EXPECT_EQ(buyMessages(), 1);
    EXPECT_EQ(panel->getParent(), scene_) << "the panel waits for the delivery";
    // A double tap must not stack two help pages. The loop below counts them by type, since a
    // lookup by name would return one page even if there were two.
    doubleTapTag(panel, LayerPiggyBank::kHelpTag);
    step(0.5);
    auto* help = dynamic_cast<game::LayerPiggyBankHelp*>(child(game::LayerPiggyBankHelp::kNodeName));
    ASSERT_NE(help, nullptr);
    int helpPages = 0;
    for (engine::Node* node : scene_->getChildren()) helpPages += dynamic_cast<game::LayerPiggyBankHelp*>(node) ? 1 : 0;
    EXPECT_EQ(helpPages, 1);
    // The second tap lands on a page that is already closing. Only the help page may go, and the
    // bank's panel under it has to stay in the scene.
    doubleTapTag(help, game::LayerPanel::kCloseTag);
    step(1.0);
    EXPECT_EQ(child(game::LayerPiggyBankHelp::kNodeName), nullptr);
    EXPECT_EQ(panel->getParent(), scene_);
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
}

// The coins reach the wallet with the purchase; the payout panel's button only shows them.
TEST_F(PiggyBankPanelsTest, APurchasePaysTheBankIntoTheWalletAtDeliveryAndOnceACycle) {
    setCycle(kCycle, 52000);
    openPanel();
    // The report alone pays nothing yet; the frames stepped next deliver it. That makes 5000 +
    // 52000 = 57000 in the wallet before the payout panel's button is touched.
    game::onHostItemBought(kProduct);
    step(1.0);
    EXPECT_EQ(coins(), 5000 + 52000);
    EXPECT_TRUE(PiggyBankRules::isBought());
    EXPECT_EQ(child(game::layoutName(LayerPiggyBank::kNodeNameEntry)), nullptr) << "the panel made way";
    auto* payout = dynamic_cast<game::LayerPiggyBankOpen*>(child(game::LayerPiggyBankOpen::kNodeName));
    ASSERT_NE(payout, nullptr);
    EXPECT_EQ(payout->coinTotal()->getString(), "52,000");
    doubleTapTag(payout, game::LayerPanel::kCloseTag);
    // Long enough for the panel to close and its coins to finish flying, so a second credit at the
    // end of the flight would show up in the balance.
    step(3.0);
    EXPECT_EQ(child(game::LayerPiggyBankOpen::kNodeName), nullptr);
    EXPECT_EQ(coins(), 5000 + 52000) << "the flight pays nothing more";

    // The bank is already marked as bought, so this report adds no coins. It must still be used
    // up: a pending count left at 1 would be tried again later.
    game::onHostItemBought(kProduct);  // a second report in the same cycle
    step(1.0);
    EXPECT_EQ(coins(), 5000 + 52000);
    EXPECT_EQ(PendingPurchases::count(kProduct), 0);
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
}

// Each round lets the delivery run one write further before the kill. Credit, bought mark and the
// removal of the pending purchase have to reach the file together; if they were split, some round
// would find coins without the mark, or the mark with the purchase still pending.
TEST_F(PiggyBankPanelsTest, AKillAtAnyWriteOfTheDeliveryLeavesThePurchasePendingOrPaidOnce) {
    bool sawPending = false;
    bool sawPaid = false;
    int killAt = 1;
    for (; killAt <= 12; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        // The previous round ended with a paid bank, so wallet, cycle and pending count all go
        // back to their start before the purchase is reported again.
        setStored(game::CoinCounter::kBalanceKey, 5000);
        setCycle(kCycle, 45000);
        store().remove(game::PendingPurchases::key(kProduct));
        // Reported here and not in the child, so the purchase is already stored and the counted
        // writes are those of the delivery.
        game::onHostItemBought(kProduct);
        const int status = testsupport::playInChildKilledAtWrite(settings_.path(), killAt, [this] { step(1.0); });
        ASSERT_TRUE(status == testsupport::kKilledAtWrite || status == testsupport::kPlayedOut) << status;
        // The delivery ran in another process, so the store is opened again to read what really
        // reached the file.
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
        if (PendingPurchases::count(kProduct) == 1) {
            EXPECT_EQ(coins(), 5000);
            EXPECT_FALSE(PiggyBankRules::isBought());
            sawPending = true;
        } else {
            EXPECT_EQ(coins(), 5000 + 45000);
            EXPECT_TRUE(PiggyBankRules::isBought());
            sawPaid = true;
        }
        // The relaunch delivers what is pending, and nothing twice.
        step(1.0);
        EXPECT_EQ(coins(), 5000 + 45000);
        EXPECT_EQ(PendingPurchases::count(kProduct), 0);
        // A round that played out had fewer writes than `killAt`, so higher numbers would only
        // repeat it. If no round gets there, the loop leaves `killAt` at 13 and the last check
        // fails.
        if (status == testsupport::kPlayedOut) break;
    }
    // Both outcomes must have occurred; otherwise the kills all fell on one side of the paying
    // write and the test would prove little.
    EXPECT_TRUE(sawPending && sawPaid);
    EXPECT_LE(killAt, 12) << "the delivery ends within the writes tried";
}

TEST_F(PiggyBankPanelsTest, TheIconShowsWhileTheBankCanBeFilledAndOpensThePanel) {
    struct Case {
        int level;
        int left;
        bool bought;
        bool shown;
    };
    // Each hidden row breaks a single condition: bought, cycle over, or level below 25. The row
    // with 1 second left shows that the icon stays until the cycle's very end.
    const Case cases[] = {
        {30, kCycle, false, true}, {30, 1, false, true},       {30, kCycle, true, false},
        {30, 0, false, false},     {24, kCycle, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", " + std::to_string(c.left) + " s left" +
                     (c.bought ? ", bought" : ""));
        setLevel(c.level);
        setCycle(c.left, 1000, c.bought);
        // A minimal host for the icon: one node holding a widget under the layout name the icon is
        // expected to pick up as its button. The icon shows or hides this whole node, not just the
        // button.
        engine::Node* node = engine::Node::create();
        scene_->addChild(node);
        auto* button = engine::Widget::create();
        button->setName(game::layoutName(20));
        node->addChild(button);
        auto* icon = game::PiggyBankIcon::create();
        icon->attachToLayout(node, scene_);
        EXPECT_EQ(node->isVisible(), c.shown);
        EXPECT_EQ(icon->button(), button);
        node->removeFromParent();
        icon->removeFromParent();
    }
}

}  // namespace
