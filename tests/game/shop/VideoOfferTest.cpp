// The video x2 offer: its question is counted from level 60 on and answers yes every
// thirteenth time; the lobby opens it on arrival; the watched video pays its coins with the
// host's report, exactly once whatever moment the process dies at.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/services/NotificationCenter.h"
#include "game/app/GameApplication.h"
#include "game/base/HostCallbacks.h"
#include "game/base/LayoutNames.h"
#include "game/base/NotificationNames.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/VideoRewardWatcher.h"
#include "game/events/shell_tower/ShellTowerRules.h"
#include "game/lobby/SceneLobby.h"
#include "game/rewards/LayerDailyReward.h"
#include "game/shop/LayerVideoOffer.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/KilledChild.h"

namespace {

using game::LayerVideoOffer;
using game::LayerVideoOfferReward;
using game::VideoRequestType;
using game::VideoRewardWatcher;

constexpr int kStartCoins = 100;
constexpr int kOfferEntry = 3233;

class VideoOfferTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(60);
        setStored(game::CoinCounter::kBalanceKey, kStartCoins);
        // The day's reward, the rotating sale, the treasure wheel's panel and the shell tower
        // (both opened by themselves once already) would come first in the queue.
        game::LayerDailyReward::hasShow = true;
        restRotatingSale();
        setStored("treasure_wheel_canshow", 1);
        setStored(game::ShellTowerRules::kShownKey, now());
    }
    game::SceneLobby* enterLobby(game::EnterLevelFromType from = game::EnterLevelFromType::levelLeft) {
        game::SceneLobby::fromType = from;
        auto* lobby = dynamic_cast<game::SceneLobby*>(game::SceneLobby::createScene());
        if (lobby) run(lobby);
        return lobby;
    }
    // Steps the arrival queue, closing each popup in front of the offer as a player would
    // (a guide step shows no layer: it only waits for the next step), until the offer is up;
    // null when it never comes.
    engine::Node* arriveAtOffer(game::SceneLobby& lobby) {
        step(1.0);
        for (int popup = 0; popup < 10; ++popup) {
            if (engine::Node* offer = lobby.getChildByName(game::layoutName(kOfferEntry))) return offer;
            engine::Node* last = lobby.getChildren().empty() ? nullptr : lobby.getChildren().back();
            if (dynamic_cast<engine::Layer*>(last)) last->removeFromParent();
            engine::NotificationCenter::instance().post(game::notify::kCheckShowLayer);
            step(1.0);
        }
        return nullptr;
    }
    void reopenStore() {
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
    }
};

TEST_F(VideoOfferTest, TheQuestionIsCountedFromLevelSixtyAndDueEveryThirteenthTime) {
    constexpr int kMissing = INT_MIN;
    struct Case {
        int level;
        int asked;  // stored before the question; kMissing: none
        bool due;
        int after;  // stored after; kMissing: still none
    };
    const Case cases[] = {
        {59, kMissing, false, kMissing},
        {59, 12, false, 12},
        {1, 25, false, 25},
        {60, kMissing, false, 1},
        {60, 11, false, 12},
        {60, 12, true, 13},
        {60, 13, false, 14},
        {61, 25, true, 26},
        {400, 38, true, 39},
        {60, -5, false, 1},  // a damaged count starts again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", asked " + std::to_string(c.asked));
        setLevel(c.level);
        if (c.asked == kMissing) {
            store().remove(LayerVideoOffer::kAskedKey);
        } else {
            setStored(LayerVideoOffer::kAskedKey, c.asked);
        }
        EXPECT_EQ(LayerVideoOffer::shouldShow(), c.due);
        if (c.after == kMissing) {
            EXPECT_FALSE(store().hasKey(LayerVideoOffer::kAskedKey));
        } else {
            EXPECT_EQ(stored(LayerVideoOffer::kAskedKey), c.after);
        }
    }
}

// At launch the lobby holds the offer back before asking, so the launch neither opens it nor
// uses up its turn.
TEST_F(VideoOfferTest, TheLobbyOpensTheOfferOnArrivalButNotAtLaunch) {
    setStored(LayerVideoOffer::kAskedKey, 12);
    game::SceneLobby* lobby = enterLobby(game::EnterLevelFromType::appLaunch);
    ASSERT_NE(lobby, nullptr);
    step(1.0);
    EXPECT_EQ(lobby->getChildByName(game::layoutName(kOfferEntry)), nullptr);
    EXPECT_EQ(stored(LayerVideoOffer::kAskedKey), 12);

    setStored(LayerVideoOffer::kAskedKey, 25);
    lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    EXPECT_NE(arriveAtOffer(*lobby), nullptr);
    EXPECT_EQ(stored(LayerVideoOffer::kAskedKey), 26);
}

TEST_F(VideoOfferTest, TheWatchedVideoPaysOnceWithTheReportAndReplacesTheOfferByItsReward) {
    setStored(LayerVideoOffer::kAskedKey, 25);
    game::SceneLobby* lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(arriveAtOffer(*lobby), nullptr);

    VideoRewardWatcher::requestVideo(VideoRequestType::videoOffer);
    game::onHostVideoWatched();
    game::onHostVideoWatched();  // one video reported twice
    step(1.1);
    EXPECT_EQ(game::CoinCounter::count(), kStartCoins + LayerVideoOfferReward::kCoins);
    EXPECT_EQ(lobby->getChildByName(game::layoutName(kOfferEntry)), nullptr);
    EXPECT_NE(lobby->getChildByName(LayerVideoOfferReward::kNodeName), nullptr);
    step(3.0);
    EXPECT_EQ(game::CoinCounter::count(), kStartCoins + LayerVideoOfferReward::kCoins);
}

// Watch asks for a video each time and leaves the offer up; close lets the queue go on.
TEST_F(VideoOfferTest, TheOffersWatchButtonAsksForAVideoAndOnlyCloseTakesItAway) {
    setStored(LayerVideoOffer::kAskedKey, 12);
    game::SceneLobby* lobby = enterLobby();
    ASSERT_NE(lobby, nullptr);
    auto* offer = dynamic_cast<LayerVideoOffer*>(arriveAtOffer(*lobby));
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(offer->loadFailure(), nullptr);
    step(1.0);
    // The first visit's guide over the lobby takes every touch until a player taps it away.
    if (engine::Node* guide = lobby->tutorialGuide()) guide->removeFromParent();
    VideoRewardWatcher::type = VideoRequestType::freeCoins;
    tapTag(offer->content(), LayerVideoOffer::kWatchTag);
    tapTag(offer->content(), LayerVideoOffer::kWatchTag);
    step(1.0);
    EXPECT_EQ(VideoRewardWatcher::type, VideoRequestType::videoOffer);
    EXPECT_EQ(lobby->getChildByName(game::layoutName(kOfferEntry)), offer);
    EXPECT_EQ(game::CoinCounter::count(), kStartCoins) << "asking pays nothing";

    economytest::NotificationLog log({game::notify::kCheckShowLayer});
    tapTag(offer->content(), game::LayerPanel::kCloseTag);
    step(1.0);
    EXPECT_EQ(lobby->getChildByName(game::layoutName(kOfferEntry)), nullptr);
    EXPECT_EQ(log.count(game::notify::kCheckShowLayer), 1);
}

// Either button of the reward closes it; the coins were paid with the report, so it pays
// nothing more.
TEST_F(VideoOfferTest, EitherRewardButtonClosesThePopupWithoutPayingAgain) {
    for (int entry : {LayerVideoOfferReward::kCollectEntry, game::LayerPanel::kCloseButtonEntry}) {
        SCOPED_TRACE(entry);
        game::SceneLobby* lobby = enterLobby();
        ASSERT_NE(lobby, nullptr);
        auto* reward = LayerVideoOfferReward::create();
        ASSERT_NE(reward, nullptr);
        lobby->addChild(reward, 1, LayerVideoOfferReward::kNodeName);
        step(0.5);
        ASSERT_EQ(reward->loadFailure(), nullptr);
        tap(game::childByEntry(reward->content(), entry));
        step(3.0);
        EXPECT_EQ(lobby->getChildByName(LayerVideoOfferReward::kNodeName), nullptr);
        EXPECT_EQ(game::CoinCounter::count(), kStartCoins);
    }
}

TEST_F(VideoOfferTest, AKillAtAnyWriteLeavesTheRewardOwedOrPaidOnceAndTheNextLaunchPaysWhatIsOwed) {
    bool sawOwed = false;
    bool sawPaid = false;
    int killAt = 1;
    for (; killAt < 60; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        setStored(game::CoinCounter::kBalanceKey, kStartCoins);
        store().remove(game::kVideoWatchedKey);
        store().remove(VideoRewardWatcher::kRequestKey);
        const int code = testsupport::playInChildKilledAtWrite(settings_.path(), killAt, [this] {
            if (!enterLobby()) _exit(3);
            VideoRewardWatcher::requestVideo(VideoRequestType::videoOffer);
            game::onHostVideoWatched();
            step(2.5);
        });
        ASSERT_TRUE(code == testsupport::kKilledAtWrite || code == testsupport::kPlayedOut) << code;
        reopenStore();
        const int coins = game::CoinCounter::count();
        const bool owed = game::hasVideoWatched();
        if (coins == kStartCoins) {
            sawOwed = sawOwed || owed;
        } else {
            EXPECT_EQ(coins, kStartCoins + LayerVideoOfferReward::kCoins);
            EXPECT_FALSE(owed) << "paid and still owed";
            sawPaid = true;
        }
        const bool reported = owed || coins != kStartCoins;

        reopenStore();
        VideoRewardWatcher::type = VideoRequestType::freeCoins;  // the new process asked for nothing
        game::GameApplication app;
        ASSERT_TRUE(app.launch());
        step(2.5);
        EXPECT_EQ(game::CoinCounter::count(), kStartCoins + (reported ? LayerVideoOfferReward::kCoins : 0));
        EXPECT_FALSE(game::hasVideoWatched());
        if (code == testsupport::kPlayedOut) break;
    }
    EXPECT_TRUE(sawOwed) << "some kill fell between the report and the payment";
    EXPECT_TRUE(sawPaid);
    EXPECT_LT(killAt, 60) << "the payment ends within the writes tried";
}

}  // namespace
