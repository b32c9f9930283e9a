// A rewarded video the host reported finished is paid by the lobby exactly once, whatever
// moment the process dies at: the report is a mark in the store from the moment the host
// gives it, and the lobby takes the mark in the batch that stores the reward.
#include <gtest/gtest.h>

#include <string>

#include "engine/services/NotificationCenter.h"
#include "game/app/GameApplication.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/HostCallbacks.h"
#include "game/base/NotificationNames.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/VideoRewardWatcher.h"
#include "game/lobby/SceneLobby.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/KilledChild.h"

namespace {

using game::VideoRequestType;
using game::VideoRewardWatcher;

constexpr int kStartCoins = 100;
constexpr int kVideoCoins = 700;

// The free-coins video pays kVideoCoins here: what a feature stores for its video.
void payTestCoins(engine::Node&) { game::ItemInventory::addCount(game::GameItem::coins, kVideoCoins); }

class LobbyVideoPaymentTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(25);
        payWithTestCoins();
        setStored(game::CoinCounter::kBalanceKey, kStartCoins);
    }

    static void payWithTestCoins() {
        const game::FeatureDescriptor* feature =
            game::FeatureRegistry::ofVideoRequest(static_cast<int>(VideoRequestType::freeCoins));
        ASSERT_NE(feature, nullptr);
        game::FeatureDescriptor paying = *feature;
        paying.videoRewarded = &payTestCoins;
        game::FeatureRegistry::add(paying);
    }

    game::SceneLobby* enterLobby() {
        game::SceneLobby::fromType = game::EnterLevelFromType::levelLeft;
        auto* lobby = dynamic_cast<game::SceneLobby*>(game::SceneLobby::createScene());
        if (lobby) run(lobby);
        return lobby;
    }

    void reopenStore() {
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
    }

    // A new process on the store file: the launch's lobby ticks its watchers.
    void relaunch() {
        reopenStore();
        // What this process remembers of a request is not what the dead one asked for.
        VideoRewardWatcher::type = VideoRequestType::extraFiveShots;
        game::GameApplication app;
        ASSERT_TRUE(app.launch());
        payWithTestCoins();
        step(2.5);
    }
};

TEST_F(LobbyVideoPaymentTest, AReportedVideoIsPaidOnceHoweverOftenItIsReportedOrPosted) {
    ASSERT_NE(enterLobby(), nullptr);
    VideoRewardWatcher::requestVideo(VideoRequestType::freeCoins);
    game::onHostVideoWatched();
    game::onHostVideoWatched();  // the host reports one video twice
    EXPECT_TRUE(store().hasKey(game::kVideoWatchedKey)) << "stored as the host reports it";
    step(1.1);
    EXPECT_EQ(game::CoinCounter::count(), kStartCoins + kVideoCoins);
    EXPECT_FALSE(store().hasKey(game::kVideoWatchedKey));

    // A post without a report (another watcher, a second lobby) pays nothing.
    engine::NotificationCenter::instance().post(game::notify::kVideoWatched);
    step(3.0);
    EXPECT_EQ(game::CoinCounter::count(), kStartCoins + kVideoCoins);
}

// Damaged marks hold no video: nothing is paid and the mark goes.
TEST_F(LobbyVideoPaymentTest, ADamagedMarkPaysNothing) {
    for (const char* value : {"2", "-1", "yes", ""}) {
        SCOPED_TRACE(value);
        ASSERT_NE(enterLobby(), nullptr);
        VideoRewardWatcher::requestVideo(VideoRequestType::freeCoins);
        store().setString(game::kVideoWatchedKey, value);
        step(1.1);
        EXPECT_EQ(game::CoinCounter::count(), kStartCoins);
        EXPECT_FALSE(game::takeVideoWatched());
    }
}

// The kind stored with the request decides who pays after a relaunch; a damaged kind
// leaves the one in memory.
TEST_F(LobbyVideoPaymentTest, TheStoredRequestKindIsReadBackSafely) {
    struct Case {
        const char* stored;
        VideoRequestType expected;
    } cases[] = {
        {"0", VideoRequestType::freeCoins},   {"6", VideoRequestType::videoOffer},
        {"7", VideoRequestType::jackpotDrop}, {"-1", VideoRequestType::jackpotDrop},
        {"x", VideoRequestType::jackpotDrop}, {nullptr, VideoRequestType::jackpotDrop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        if (c.stored) {
            store().setString(VideoRewardWatcher::kRequestKey, c.stored);
        } else {
            store().remove(VideoRewardWatcher::kRequestKey);
        }
        EXPECT_EQ(VideoRewardWatcher::storedType(VideoRequestType::jackpotDrop), c.expected);
    }
}

TEST_F(LobbyVideoPaymentTest, AKillAtAnyWriteLeavesTheVideoOwedOrPaidAndTheNextLaunchPaysWhatIsOwed) {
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
            VideoRewardWatcher::requestVideo(VideoRequestType::freeCoins);
            game::onHostVideoWatched();
            step(2.5);
        });
        ASSERT_TRUE(code == testsupport::kKilledAtWrite || code == testsupport::kPlayedOut)
            << "child ended with " << code;
        reopenStore();
        const int coins = game::CoinCounter::count();
        const bool owed = game::hasVideoWatched();
        if (coins == kStartCoins) {
            sawOwed = sawOwed || owed;
        } else {
            EXPECT_EQ(coins, kStartCoins + kVideoCoins);
            EXPECT_FALSE(owed) << "paid and still owed";
            sawPaid = true;
        }
        const bool reported = owed || coins != kStartCoins;

        relaunch();
        EXPECT_EQ(game::CoinCounter::count(), kStartCoins + (reported ? kVideoCoins : 0)) << "after the next launch";
        EXPECT_FALSE(game::hasVideoWatched());
        if (code == testsupport::kPlayedOut) break;
    }
    EXPECT_TRUE(sawOwed) << "some kill fell between the report and the payment";
    EXPECT_TRUE(sawPaid);
    EXPECT_LT(killAt, 60) << "the payment ends within the writes tried";
}

}  // namespace
