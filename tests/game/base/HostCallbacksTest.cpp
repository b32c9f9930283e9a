/*
 * Feeds the callbacks a host application makes into the game and reads the results back from two
 * places. Purchases end up as counters in the shared SettingsStore, while the video reports are
 * held as state outside the fixture. SetUp therefore opens the store in a temporary directory and
 * also resets the video state by hand.
 */
#include <gtest/gtest.h>

#include <climits>
#include <thread>

#include "engine/services/SettingsStore.h"
#include "game/base/HostCallbacks.h"
#include "tests/support/TempDir.h"

namespace {

engine::SettingsStore& store() { return engine::SettingsStore::instance(); }

class HostCallbacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.ok());
        store().open(dir.path());
        // Taking the flag clears it, and status 0 means not ready, so nothing an earlier test
        // reported leaks into this one.
        game::takeVideoWatched();
        game::onHostVideoStatus(0);
    }
    void TearDown() override { store().close(); }

    testsupport::TempDir dir{"host-callbacks"};
};

TEST_F(HostCallbacksTest, AWatchedVideoIsReportedOnceAndReadinessFollowsTheLastStatus) {
    EXPECT_FALSE(game::takeVideoWatched());
    game::onHostVideoWatched();
    game::onHostVideoWatched();  // two reports before the tick still pay one reward
    EXPECT_TRUE(game::takeVideoWatched());
    EXPECT_FALSE(game::takeVideoWatched());

    game::onHostVideoStatus(1);
    EXPECT_TRUE(game::isVideoReady());
    game::onHostVideoStatus(2);
    EXPECT_FALSE(game::isVideoReady());
    game::onHostVideoStatus(1);
    // Status 1 alone counts as ready here: 2 and -1 both switch readiness off again after a 1.
    game::onHostVideoStatus(-1);
    EXPECT_FALSE(game::isVideoReady());
}

TEST_F(HostCallbacksTest, EveryBoughtProductIsCountedUntilDelivered) {
    game::onHostItemBought(17);
    game::onHostItemBought(17);
    // Ids 1 and 46 are the two ends of the accepted range; the next test shows 0 and 47 being
    // refused.
    game::onHostItemBought(1);
    game::onHostItemBought(46);

    EXPECT_EQ(store().getInt("item_bought17"), 2);
    EXPECT_EQ(store().getInt("item_bought1"), 1);
    EXPECT_EQ(store().getInt("item_bought46"), 1);
    EXPECT_EQ(game::pendingPurchaseKey(17), "item_bought17");
}

TEST_F(HostCallbacksTest, ProductIdsOutsideTheCatalogueWriteNothing) {
    for (int id : {0, -1, 47, 96, INT_MIN, INT_MAX}) {
        game::onHostItemBought(id);
        // A key can be built even for a refused id, which lets the test look for exactly the entry
        // a missing range check would have written.
        EXPECT_FALSE(store().hasKey(game::pendingPurchaseKey(id))) << id;
    }
}

TEST_F(HostCallbacksTest, TheIgnoredCallbacksChangeNothing) {
    game::onHostOfferwallStatus(5);
    game::onHostShowOurBigAd();
    EXPECT_FALSE(game::takeVideoWatched());
    EXPECT_FALSE(game::isVideoReady());
}

// The host reports on its own thread while the engine thread goes on delivering: no purchase
// may be lost or counted twice, and what the host thread set is seen by the engine thread.
TEST_F(HostCallbacksTest, ReportsFromAHostThreadReachTheEngineThread) {
    constexpr int kBought = 2000;
    constexpr int kDelivered = 700;
    const std::string key = game::pendingPurchaseKey(23);
    std::thread hostThread([] {
        for (int i = 0; i < kBought; ++i) game::onHostItemBought(23);
        game::onHostVideoWatched();
        game::onHostVideoStatus(1);
    });
    // Spins until 700 purchases are delivered. It ends because the other thread adds 2000, more
    // than are taken away.
    for (int delivered = 0; delivered < kDelivered;) {
        if (store().getInt(key) > 0) {
            // This races with the host thread's additions, so the increment has to be one
            // indivisible step. A lost update on either side would change the final 2000 - 700 =
            // 1300.
            store().increment(key, -1);
            ++delivered;
        }
    }
    hostThread.join();

    EXPECT_EQ(store().getInt(key), kBought - kDelivered);
    EXPECT_TRUE(game::takeVideoWatched());
    EXPECT_TRUE(game::isVideoReady());
}

}  // namespace
