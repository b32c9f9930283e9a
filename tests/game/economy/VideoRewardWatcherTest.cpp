/*
 * Checks how the host's report of a watched video turns into a single notification. A request
 * stores its kind in the static VideoRewardWatcher::type and messages the host, the host's
 * callback leaves a report pending, and a later tick of the running scene posts msg_video_watched.
 * The fixture's observer then copies the kind into paid_, so the size of paid_ is the number of
 * posts.
 */
#include <gtest/gtest.h>

#include "game/base/HostCallbacks.h"
#include "game/economy/VideoRewardWatcher.h"
#include "game/scene/SceneBase.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::VideoRequestType;
using game::VideoRewardWatcher;

class VideoRewardWatcherTest : public economytest::EconomyTest {
protected:
    // Each post records the kind the observers read.
    void SetUp() override {
        EconomyTest::SetUp();
        // The kind is read when the message arrives, not when the video is asked for, so a later
        // request changes what an earlier one pays.
        engine::NotificationCenter::instance().addObserver(this, "msg_video_watched",
                                                          [this] { paid_.push_back(VideoRewardWatcher::type); });
    }
    void TearDown() override {
        // The observer's lambda captures this, so it has to go before the fixture does.
        engine::NotificationCenter::instance().removeAllObservers(this);
        EconomyTest::TearDown();
    }
    std::vector<VideoRequestType> paid_;
};

TEST_F(VideoRewardWatcherTest, AReportIsPostedOnceOnTheNextTickForTheLastRequestedKind) {
    run(game::SceneBase::createScene());
    VideoRewardWatcher::requestVideo(VideoRequestType::extraFiveShots);
    VideoRewardWatcher::requestVideo(VideoRequestType::videoOffer);
    EXPECT_EQ(host().messages(), (std::vector<int>{8, 8}));

    game::onHostVideoWatched();
    EXPECT_TRUE(paid_.empty());  // nothing before the tick
    step(1);
    ASSERT_EQ(paid_.size(), 1u);
    EXPECT_EQ(paid_[0], VideoRequestType::videoOffer);  // two requests: the second kind pays
    step(5);
    EXPECT_EQ(paid_.size(), 1u);
}

// The lobby carries a second watcher: a report still pays once.
TEST_F(VideoRewardWatcherTest, TwoWatchersPostOneReportOnce) {
    game::SceneBase* scene = game::SceneBase::createScene();
    scene->addChild(VideoRewardWatcher::create());
    run(scene);
    game::onHostVideoWatched();
    step(2);
    EXPECT_EQ(paid_.size(), 1u);
}

TEST_F(VideoRewardWatcherTest, AReportDuringASceneChangeIsPostedByTheNextScene) {
    run(game::SceneBase::createScene());
    game::onHostVideoWatched();
    // No step runs between the report and the change of scene, so the pending report has to
    // outlive the first scene.
    run(game::SceneBase::createScene());
    step(1);
    EXPECT_EQ(paid_.size(), 1u);
}

TEST_F(VideoRewardWatcherTest, ReadinessFollowsTheHost) {
    EXPECT_FALSE(VideoRewardWatcher::isReady());
    game::onHostVideoStatus(1);
    EXPECT_TRUE(VideoRewardWatcher::isReady());
    game::onHostVideoStatus(0);
    EXPECT_FALSE(VideoRewardWatcher::isReady());
}

}  // namespace
