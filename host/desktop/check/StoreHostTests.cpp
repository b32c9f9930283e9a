// The runner's store and videos answer the game's requests through the host callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/SettingsStore.h"
#include "game/base/HostCallbacks.h"
#include "game/base/HostMessages.h"
#include "game/base/PendingPurchases.h"
#include "host/desktop/StoreHost.h"
#include "tests/support/TempDir.h"

namespace {

using runner::StoreAnswer;
using runner::StoreHost;
using runner::VideoAnswer;

// The host looks at the messages before the game adds its own for that frame, so a request made in
// frame 10 is first seen in frame 11. Frame 100 leaves ample room after the longest wait in these
// tests, which ends at frame 41.
constexpr long kRequestFrame = 10;
constexpr long kLastFrame = 100;
constexpr int kProduct = 3;

class StoreHostTest : public ::testing::Test {
protected:
    // The settings store and the video state belong to the whole process. Clearing both the ready
    // status and the watched mark keeps one test's outcome out of the next.
    void SetUp() override {
        ASSERT_TRUE(engine::SettingsStore::instance().open(dir_.path()));
        game::onHostVideoStatus(0);
        game::takeVideoWatched();
    }
    // The store is closed while its folder still exists: gtest runs TearDown before the fixture's
    // members are destroyed.
    void TearDown() override { engine::SettingsStore::instance().close(); }

    // Frames 0..kLastFrame; at kRequestFrame the game sends `requests` (after a message the
    // host must ignore). `check(frame)` runs after each frame's answers.
    template <typename Check>
    void play(StoreHost& host, const std::vector<int>& requests, Check check) {
        // The list only grows, and the host is handed all of it every frame. It must remember how
        // far it has read, or it would answer the same purchase again in each later frame.
        std::vector<int> sent = {game::kMessageLevelStarted};
        host.start();
        for (long frame = 0; frame <= kLastFrame; ++frame) {
            host.beforeFrame(frame, sent);
            check(frame);
            if (frame == kRequestFrame) sent.insert(sent.end(), requests.begin(), requests.end());
        }
    }

    testsupport::TempDir dir_{"store-host"};
};

TEST_F(StoreHostTest, APurchaseIsReportedPaidOnceItsFramesHavePassedOrNever) {
    struct Case {
        StoreAnswer answer;
        long frames;
        long paidAt;  // -1: never
        std::string line;
    };
    // A wait of 30 counts from the frame in which the host sees the request: 11 + 30 = 41.
    const std::vector<Case> cases = {
        {StoreAnswer::Complete, 0, kRequestFrame + 1, "store: product 3 paid at frame 11"},
        {StoreAnswer::Complete, 30, kRequestFrame + 31, "store: product 3 paid at frame 41"},
        {StoreAnswer::Decline, 0, -1, "store: product 3 declined at frame 11"},
        {StoreAnswer::Pending, 0, -1, "store: product 3 left pending at frame 11"},
    };
    for (const Case& c : cases) {
        // The count is kept in the settings store, which stays open across the cases, so a
        // purchase paid in one would show up in the next.
        engine::SettingsStore::instance().remove(game::PendingPurchases::key(kProduct));
        StoreHost host(c.answer, c.frames, VideoAnswer::None, 0);
        // Codes just outside the catalogue are no purchase of ours.
        play(host, {game::purchaseMessage(kProduct), game::purchaseMessage(0), game::purchaseMessage(47)},
             [&](long frame) {
                 const int expected = c.paidAt >= 0 && frame >= c.paidAt ? 1 : 0;
                 ASSERT_EQ(game::PendingPurchases::count(kProduct), expected) << c.line << " frame " << frame;
             });
        // Exactly one line is expected, so the two codes outside the catalogue must leave none.
        EXPECT_EQ(host.lines(), std::vector<std::string>{c.line});
        EXPECT_FALSE(game::isVideoReady());
    }
}

TEST_F(StoreHostTest, AVideoIsWatchedToItsEndClosedEarlyOrNotOffered) {
    struct Case {
        VideoAnswer answer;
        long frames;
        bool ready;
        long watchedAt;  // -1: never
        std::string line;
    };
    const std::vector<Case> cases = {
        {VideoAnswer::Complete, 5, true, kRequestFrame + 6, "video: watched to the end at frame 16"},
        {VideoAnswer::Cancel, 0, true, -1, "video: closed before its end at frame 11"},
        {VideoAnswer::None, 0, false, -1, "video: none to show at frame 11"},
    };
    for (const Case& c : cases) {
        game::onHostVideoStatus(0);
        StoreHost host(StoreAnswer::Pending, 0, c.answer, c.frames);
        play(host, {game::kMessageRewardedVideo}, [&](long frame) {
            // Asking also clears the mark, so it is true in a single frame: 16 for a wait of 5,
            // and false again from 17 on.
            ASSERT_EQ(game::takeVideoWatched(), frame == c.watchedAt) << c.line << " frame " << frame;
        });
        EXPECT_EQ(game::isVideoReady(), c.ready) << c.line;
        EXPECT_EQ(host.lines(), std::vector<std::string>{c.line});
    }
}

}  // namespace
