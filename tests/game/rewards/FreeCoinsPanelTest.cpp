#include "game/rewards/LayerFreeCoins.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "engine/core/EngineLog.h"
#include "engine/ui/Text.h"
#include "game/app/GameApplication.h"
#include "game/base/HostCallbacks.h"
#include "game/base/HostMessages.h"
#include "game/base/LayoutNames.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/VideoRewardWatcher.h"
#include "game/events/property_board/PropertyBoardRules.h"
#include "game/events/shell_tower/LayerShellTower.h"
#include "game/events/shell_tower/ShellTowerRules.h"
#include "game/lobby/SceneLobby.h"
#include "game/rewards/FreeCoinsIcon.h"
#include "game/rewards/FreeCoinsViews.h"
#include "game/rewards/LayerDailyReward.h"
#include "game/rewards/LayerFreeCoinsReward.h"
#include "game/rewards/PiggyBankRules.h"
#include "game/ui/LayerLayoutPopup.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/KilledChild.h"

namespace {

using game::FreeCoinsIcon;
using game::FreeCoinsViews;
using game::GameItem;
using game::LayerFreeCoins;
using game::LayerFreeCoinsReward;

// Coins in two slots and two undo boosters in the third.
const FreeCoinsViews::Offer kOffer{{GameItem::coins, GameItem::undo, GameItem::coins}, {1150, 2, 1000}};
constexpr int kOfferCoins = 2150;

class FreeCoinsPanelTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(FreeCoinsIcon::kMinLevel);
        setStored("level_quest", 1);  // the quest guide of the first visit was seen
        // Today's daily reward has shown in this run already and the piggy bank has opened by
        // itself in its cycle, as have today's sale, the treasure wheel's panel and the two
        // board-game events of the level, so that no arrival popup covers the map.
        game::LayerDailyReward::hasShow = true;
        game::PiggyBankRules::remainingSeconds();
        game::PiggyBankRules::markShown();
        restRotatingSale();
        setStored("treasure_wheel_canshow", 1);
        game::ShellTowerRules::markShown();
        game::PropertyBoardRules::markShown();
        game::onHostVideoStatus(1);
    }
    void TearDown() override {
        game::onHostVideoStatus(0);
        while (game::takeVideoWatched()) {}
        EconomyTest::TearDown();
    }

    game::SceneLobby* enterLobby() {
        game::SceneLobby::fromType = game::EnterLevelFromType::levelLeft;
        auto* lobby = dynamic_cast<game::SceneLobby*>(game::SceneLobby::createScene());
        if (lobby) run(lobby);
        return lobby;
    }
    FreeCoinsIcon* icon() const {
        return runningScene() ? dynamic_cast<FreeCoinsIcon*>(runningScene()->getChildByName(FreeCoinsIcon::kHostName))
                              : nullptr;
    }
    LayerFreeCoins* panel() const {
        return runningScene() ? dynamic_cast<LayerFreeCoins*>(
                                    runningScene()->getChildByName(game::layoutName(FreeCoinsIcon::kPanelEntry)))
                              : nullptr;
    }
    LayerFreeCoinsReward* rewardPopup() const {
        return runningScene() ? dynamic_cast<LayerFreeCoinsReward*>(
                                    runningScene()->getChildByName(LayerFreeCoinsReward::kNodeName))
                              : nullptr;
    }
    // The lobby, its free-coins panel opened by a tap on the icon, the offer known.
    LayerFreeCoins* openPanel() {
        if (!enterLobby() || !icon() || !icon()->button()) return nullptr;
        step(0.6);  // the map takes touches once the lobby has come in
        tap(icon()->button());
        step(0.1);
        FreeCoinsViews::setOffer(kOffer);
        return panel();
    }
    // The host says the video was watched; the watcher posts it on its next tick.
    void reportVideo() {
        game::onHostVideoWatched();
        step(1.1);
    }
    int videoRequests() const {
        const std::vector<int> sent = host().messages();
        return static_cast<int>(std::count(sent.begin(), sent.end(), game::kMessageRewardedVideo));
    }
    static int undos() { return game::ItemInventory::itemCount(GameItem::undo); }
};

// A board-game event opened over the lobby by its arrival holds the touches beside its panel:
// the icon under its dimming stays shut.
TEST_F(FreeCoinsPanelTest, AnEventOpenOverTheLobbyKeepsTheIconUnderItsDimmingShut) {
    store().setInt(game::ShellTowerRules::kShownKey, 0);
    game::ShellTowerRules::runEnd.store(now() + 100000);
    EXPECT_EQ(openPanel(), nullptr);
    EXPECT_NE(runningScene()->getChildByName(game::layoutName(game::LayerShellTower::kNodeNameEntry)), nullptr);
}

TEST_F(FreeCoinsPanelTest, AWatchedVideoIsPaidOnceBeforeItsPopupAndTheFlightsOnlyShowIt) {
    LayerFreeCoins* shown = openPanel();
    ASSERT_NE(shown, nullptr);
    const int coins = game::CoinCounter::count();
    const int undo = undos();
    doubleTapTag(shown, LayerFreeCoins::kWatchTag);
    EXPECT_GE(videoRequests(), 1);
    EXPECT_EQ(rewardPopup(), nullptr) << "nothing before the video is reported";
    EXPECT_EQ(game::CoinCounter::count(), coins);

    reportVideo();
    ASSERT_NE(rewardPopup(), nullptr);
    EXPECT_EQ(rewardPopup()->rewards(), kOffer) << "the popup shows what was paid";
    EXPECT_FALSE(rewardPopup()->hasFlown());
    EXPECT_EQ(game::CoinCounter::count(), coins + kOfferCoins) << "paid before any flight";
    EXPECT_EQ(undos(), undo + 2);
    EXPECT_EQ(stored(FreeCoinsViews::kViewsKey), 3);
    EXPECT_EQ(shown->usedViewsText()->getString(), "1/4");
    EXPECT_TRUE(shown->sign(0)->isVisible());
    EXPECT_FALSE(shown->sign(1)->isVisible());
    EXPECT_NE(FreeCoinsViews::offer(), kOffer) << "the open panel rolled a new offer";

    reportVideo();  // a second report of the same video
    EXPECT_EQ(game::CoinCounter::count(), coins + kOfferCoins) << "paid once";
    EXPECT_EQ(stored(FreeCoinsViews::kViewsKey), 3);
    step(3.0);
    EXPECT_EQ(rewardPopup(), nullptr) << "the popup goes once its goods have flown";
    EXPECT_EQ(game::CoinCounter::count(), coins + kOfferCoins) << "landing flights credit nothing more";
    EXPECT_EQ(undos(), undo + 2);
}

TEST_F(FreeCoinsPanelTest, ClosingOrLeavingDuringThePopupKeepsTheGoodsPaidOnce) {
    for (const bool leaveLobby : {false, true}) {
        SCOPED_TRACE(leaveLobby ? "the lobby replaced" : "the popup closed");
        setStored(FreeCoinsViews::kViewsKey, 4);
        LayerFreeCoins* shown = openPanel();
        ASSERT_NE(shown, nullptr);
        const int coins = game::CoinCounter::count();
        tapTag(shown, LayerFreeCoins::kWatchTag);
        reportVideo();
        ASSERT_NE(rewardPopup(), nullptr);
        if (leaveLobby) {
            run(engine::Scene::create());
        } else {
            rewardPopup()->removeFromParent();
        }
        step(3.0);
        EXPECT_EQ(game::CoinCounter::count(), coins + kOfferCoins);
        EXPECT_EQ(stored(FreeCoinsViews::kViewsKey), 3);
    }
}

TEST_F(FreeCoinsPanelTest, APanelShowsViewsLeftTheCountdownOrNoVideo) {
    struct Case {
        const char* what;
        int views;
        int startAgo;  // seconds since the hour started (none left)
        bool video;
        const char* used;
        int signs;
        const char* watch;  // the watch label, or null when the button is hidden
        bool reroll;
        const char* countdown;
    } cases[] = {
        {"all four, a video ready", 4, 0, true, "0/4", 0, "Watch", true, nullptr},
        {"one left", 1, 0, true, "3/4", 3, "Watch", true, nullptr},
        {"two left, no video", 2, 0, false, "2/4", 2, "No video", false, nullptr},
        {"none left for ten minutes", 0, 600, true, "4/4", 4, nullptr, false, "50:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setStored(FreeCoinsViews::kViewsKey, c.views);
        setStored(FreeCoinsViews::kStartKey, c.views == 0 ? now() - c.startAgo : 0);
        game::onHostVideoStatus(c.video ? 1 : 0);
        LayerFreeCoins* shown = openPanel();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->usedViewsText()->getString(), c.used);
        for (int i = 0; i < FreeCoinsViews::kMaxViews; ++i) EXPECT_EQ(shown->sign(i)->isVisible(), i < c.signs) << i;
        EXPECT_EQ(shown->watchButton()->isVisible(), c.watch != nullptr);
        if (c.watch) {
            EXPECT_EQ(game::textChild(shown->watchButton())->getString(), c.watch);
        }
        EXPECT_EQ(shown->rerollButton()->isEnabled(), c.reroll);
        EXPECT_EQ(shown->noViewsBox()->isVisible(), c.countdown != nullptr);
        if (c.countdown) {
            EXPECT_EQ(shown->countdownText()->getString(), c.countdown);
        }
        for (int i = 0; i < FreeCoinsViews::kSlots; ++i) EXPECT_FALSE(shown->slot(i)->getChildren().empty()) << i;
    }
}

TEST_F(FreeCoinsPanelTest, WithoutAVideoTheWatchButtonOpensTheNoticeAndPaysNothing) {
    game::onHostVideoStatus(0);
    LayerFreeCoins* shown = openPanel();
    ASSERT_NE(shown, nullptr);
    const int coins = game::CoinCounter::count();
    doubleTapTag(shown, LayerFreeCoins::kWatchTag);
    EXPECT_EQ(videoRequests(), 0);
    int notices = 0;
    for (engine::Node* child : runningScene()->getChildren())
        notices += dynamic_cast<game::LayerLayoutPopup*>(child) ? 1 : 0;
    EXPECT_EQ(notices, 1) << "one notice however often it is tapped";
    reportVideo();  // a report nobody asked for
    EXPECT_EQ(rewardPopup(), nullptr);
    EXPECT_EQ(game::CoinCounter::count(), coins);
    EXPECT_EQ(FreeCoinsViews::views(), 4);
}

TEST_F(FreeCoinsPanelTest, TheIconIsGreyBelowItsLevelAndCountsViewsOrTheNextOne) {
    struct Case {
        const char* what;
        int level;
        int views;
        bool video;
        bool grey;
        bool badge;
        const char* status;
    } cases[] = {
        {"below its level", FreeCoinsIcon::kMinLevel - 1, 4, true, true, false, nullptr},
        {"views left and a video", FreeCoinsIcon::kMinLevel, 4, true, false, true, "Free Coins"},
        {"views left, no video", FreeCoinsIcon::kMinLevel, 2, false, false, false, "Free Coins"},
        {"none left", FreeCoinsIcon::kMinLevel, 0, true, false, false, "59:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setLevel(c.level);
        setStored(FreeCoinsViews::kViewsKey, c.views);
        setStored(FreeCoinsViews::kStartKey, c.views == 0 ? now() - 60 : 0);
        game::onHostVideoStatus(c.video ? 1 : 0);
        ASSERT_NE(enterLobby(), nullptr);
        step(0.6);
        FreeCoinsIcon* shown = icon();
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown->layoutNode(), nullptr);
        EXPECT_TRUE(shown->layoutNode()->isVisible());
        const engine::Color3B tint = shown->layoutNode()->getColor();
        if (c.grey) {
            // Clearly darker than the open icons, and grey rather than coloured.
            EXPECT_LE(tint.r, 150);
            EXPECT_EQ(tint.r, tint.g);
            EXPECT_EQ(tint.g, tint.b);
        } else {
            EXPECT_EQ(tint, engine::Color3B::white());
        }
        EXPECT_EQ(shown->button()->isEnabled(), !c.grey);
        EXPECT_EQ(shown->badge()->isVisible(), c.badge);
        EXPECT_EQ(shown->count()->getString(), std::to_string(c.views));
        if (c.status) {
            EXPECT_EQ(shown->status()->getString(), c.status);
        }
        tap(shown->button());
        // A second finger's release that reached the icon before the panel covered it.
        shown->onButtonTouch(shown->button(), engine::TouchEventType::Ended);
        step(0.1);
        int panels = 0;
        for (engine::Node* child : runningScene()->getChildren())
            panels += dynamic_cast<LayerFreeCoins*>(child) ? 1 : 0;
        EXPECT_EQ(panels, c.grey ? 0 : 1) << "a grey icon opens nothing; two releases open one panel";
    }
}

class FreeCoinsKillTest : public FreeCoinsPanelTest {
protected:
    // In a child process killed after write `killAtWrite` to the store file: the panel is
    // opened, the watch button pressed and the video reported.
    int watchInChild(int killAtWrite) {
        return testsupport::playInChildKilledAtWrite(settings_.path(), killAtWrite, [this] {
            LayerFreeCoins* shown = openPanel();
            if (!shown) _exit(3);
            tapTag(shown, LayerFreeCoins::kWatchTag);
            reportVideo();
            if (!rewardPopup()) _exit(4);
            step(3.0);
        });
    }
    void reopenStore() {
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
    }
    // A new process on the store file: nothing of the dead one's memory, the launch's lobby up.
    void relaunch() {
        reopenStore();
        FreeCoinsViews::resetStatics();
        game::VideoRewardWatcher::type = game::VideoRequestType::extraFiveShots;
        engine::EngineLog::instance().clear();
        game::GameApplication app;
        ASSERT_TRUE(app.launch());
        step(2.0);
    }
    void resetWallet() {
        setStored(game::CoinCounter::kBalanceKey, 100);
        setStored(game::ItemInventory::countKey(GameItem::undo), 0);
        store().remove(FreeCoinsViews::kViewsKey);
        store().remove(FreeCoinsViews::kStartKey);
        store().remove(FreeCoinsViews::kAskedKey);
        store().remove(game::VideoRewardWatcher::kRequestKey);
    }
};

// The game is killed while the video plays: the report that reaches the next launch pays the
// offer the player took, once however often it comes, and nothing when no video was asked for.
TEST_F(FreeCoinsKillTest, AVideoAskedBeforeAKillIsPaidOnceAfterTheRelaunch) {
    struct Case {
        const char* what;
        bool asked;
        int reports;
    } cases[] = {
        {"asked, reported once", true, 1},
        {"asked, reported twice", true, 2},
        {"not asked, reported", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetWallet();
        const int code = testsupport::playInChildKilledAtWrite(settings_.path(), 0, [this, &c] {
            LayerFreeCoins* shown = openPanel();
            if (!shown) _exit(3);
            if (c.asked) tapTag(shown, LayerFreeCoins::kWatchTag);
            step(0.5);
        });
        ASSERT_EQ(code, testsupport::kPlayedOut);
        relaunch();
        ASSERT_NE(dynamic_cast<game::SceneLobby*>(runningScene()), nullptr);
        EXPECT_EQ(game::CoinCounter::count(), 100) << "nothing before the report";
        for (int i = 0; i < c.reports; ++i) {
            reportVideo();
            if (i == 0 && c.asked) {
                ASSERT_NE(rewardPopup(), nullptr);
                EXPECT_EQ(rewardPopup()->rewards(), kOffer) << "the popup shows the offer taken before the kill";
            }
        }
        step(3.0);
        EXPECT_EQ(game::CoinCounter::count(), 100 + (c.asked ? kOfferCoins : 0));
        EXPECT_EQ(undos(), c.asked ? 2 : 0);
        EXPECT_EQ(FreeCoinsViews::stored().views, c.asked ? 3 : 4);
        EXPECT_FALSE(FreeCoinsViews::isVideoAsked()) << "the payment took the asked-for offer with it";
    }
}

// A stored asked-for offer that no roll gives is no video asked for: the report pays nothing
// and the damaged offer goes with it.
TEST_F(FreeCoinsKillTest, ADamagedAskedOfferPaysNothing) {
    for (const char* text : {"14*90000*14*1000*14*1000", "garbage", ""}) {
        SCOPED_TRACE(text);
        resetWallet();
        ASSERT_NE(enterLobby(), nullptr);
        game::VideoRewardWatcher::requestVideo(game::VideoRequestType::freeCoins);
        store().setString(FreeCoinsViews::kAskedKey, text);
        reportVideo();
        EXPECT_EQ(rewardPopup(), nullptr);
        EXPECT_EQ(game::CoinCounter::count(), 100);
        EXPECT_EQ(FreeCoinsViews::stored().views, 4);
        EXPECT_FALSE(store().hasKey(FreeCoinsViews::kAskedKey));
    }
}

// The view and the goods are one transaction: whatever write the game dies after, the video is
// either not paid (four views, nothing credited) or paid whole, and a relaunch pays only a
// video that was asked for, reported and not yet paid, once.
TEST_F(FreeCoinsKillTest, AKillAtAnyWriteOfTheVideoPaymentPaysAllOrNothing) {
    bool sawPaid = false;
    bool sawUnpaid = false;
    bool sawOwed = false;
    int killAt = 1;
    for (; killAt < 200; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        resetWallet();
        const int code = watchInChild(killAt);
        ASSERT_TRUE(code == testsupport::kKilledAtWrite || code == testsupport::kPlayedOut)
            << "child ended with " << code;
        reopenStore();
        const int views = FreeCoinsViews::stored().views;
        const int coins = game::CoinCounter::count();
        const int undo = undos();
        const bool asked = FreeCoinsViews::isVideoAsked();
        EXPECT_EQ(asked || views == 3, store().hasKey(game::VideoRewardWatcher::kRequestKey))
            << "the request and the offer it pays are stored together";
        // Reported and still owed: the next launch pays it.
        const bool owed = asked && game::hasVideoWatched();
        if (views == 4) {
            EXPECT_EQ(coins, 100) << "not paid: nothing credited";
            EXPECT_EQ(undo, 0);
            sawUnpaid = true;
            sawOwed = sawOwed || owed;
        } else {
            EXPECT_EQ(views, 3);
            EXPECT_EQ(coins, 100 + kOfferCoins) << "paid whole";
            EXPECT_EQ(undo, 2);
            EXPECT_FALSE(asked) << "paid and still asked for";
            sawPaid = true;
        }
        relaunch();
        EXPECT_EQ(game::CoinCounter::count(), owed ? 100 + kOfferCoins : coins) << "a relaunch pays only what is owed";
        EXPECT_EQ(FreeCoinsViews::stored().views, owed ? 3 : views);
        // A report after the relaunch: the video still asked for (never reported before the
        // kill) is paid now; one paid already is not paid again.
        const int before = game::CoinCounter::count();
        const bool stillAsked = FreeCoinsViews::isVideoAsked();
        EXPECT_FALSE(owed && stillAsked);
        reportVideo();
        EXPECT_EQ(game::CoinCounter::count(), before + (stillAsked ? kOfferCoins : 0)) << "paid once";
        if (code == testsupport::kPlayedOut) break;
    }
    EXPECT_LT(killAt, 200) << "the play never ran to its end";
    EXPECT_TRUE(sawPaid);
    EXPECT_TRUE(sawUnpaid);
    EXPECT_TRUE(sawOwed) << "some kill fell between the report and the payment";
}

}  // namespace
