/*
 * Drives timers and updates through nodes in a running scene, where the other scheduler tests call
 * the scheduler directly. The fixture's step calls turn seconds into whole frames, 60 to the
 * second, and callbacks note the frame or an id in which they ran. The expected lists are
 * therefore exact frame numbers, not times. Nodes are added to the scene before any frame is
 * stepped.
 */
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineFixture.h"

using engine::Node;

namespace {

class SchedulerTest : public test_support::EngineTest {
protected:
    // Frame numbers (1-based, counted from the test's start) at which a callback ran.
    std::vector<unsigned long> frames;
    // During a callback the director's total does not yet include the current frame, so the first
    // frame reads 0 and is noted as 1.
    void record() { frames.push_back(director()->getTotalFrames() + 1); }
};

TEST_F(SchedulerTest, StepRunsRoundedWholeFrames) {
    step(1.0);
    EXPECT_EQ(director()->getTotalFrames(), 60u);
    // 0.6 s makes 36 frames, 0.008 s makes 0.48 and rounds to none, and a third of a second makes
    // 20.
    step(0.6);
    EXPECT_EQ(director()->getTotalFrames(), 96u);
    step(0.008);  // under half a frame
    EXPECT_EQ(director()->getTotalFrames(), 96u);
    step(1.0 / 3);
    EXPECT_EQ(director()->getTotalFrames(), 116u);
}

TEST_F(SchedulerTest, IntervalsFireInTheFrameTheyFallDue) {
    Node* n = Node::create();
    scene()->addChild(n);
    n->schedule([&](float) { record(); }, 1.0f, "second");
    step(3.0);
    EXPECT_EQ(frames, (std::vector<unsigned long>{60, 120, 180}));

    n->unschedule("second");
    frames.clear();
    Node* m = Node::create();
    scene()->addChild(m);
    // 0.51 s lies inside frame 31 of the timer's life; it fires there, not a frame late.
    m->scheduleOnce([&](float) { record(); }, 0.51f, "once");
    // The timer's life begins after the frames already run, so its due frame is counted from here:
    // 0.51 * 60 = 30.6 falls in the 31st.
    unsigned long start = director()->getTotalFrames();
    step(2.0);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0] - start, 31u);
}

TEST_F(SchedulerTest, RepeatAndDelayCountFires) {
    Node* n = Node::create();
    scene()->addChild(n);
    // The delay takes the place of the first interval: fires come at frame 60, then 30 frames
    // apart at 90 and 120.
    n->schedule([&](float) { record(); }, 0.5f, 2, 1.0f, "rep");  // first after 1 s, then twice more
    step(5.0);
    EXPECT_EQ(frames, (std::vector<unsigned long>{60, 90, 120}));
    EXPECT_FALSE(n->isScheduled("rep"));
}

TEST_F(SchedulerTest, PausedTargetsWaitAndUpdatesRunByPriority) {
    struct Ticker : Node {
        std::vector<int>* log = nullptr;
        int id = 0;
        void update(float) override { log->push_back(id); }
    };
    std::vector<int> log;
    auto* late = new Ticker;
    late->autorelease();
    late->log = &log;
    late->id = 2;
    auto* early = new Ticker;
    early->autorelease();
    early->log = &log;
    early->id = 1;
    // Added in the opposite order to the expected one, so only the priorities can put 1 before 2.
    scene()->addChild(late);
    scene()->addChild(early);
    late->scheduleUpdate(5);
    early->scheduleUpdate(-5);
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    early->pause();
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 2}));
    early->resume();
    // Resuming alone would let 1 run again; with its update removed, just 2 is logged.
    early->unscheduleUpdate();
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 2, 2}));
}

TEST_F(SchedulerTest, ANodeCanRemoveAndReleaseItselfInsideItsOwnCallback) {
    Node* n = Node::create();
    scene()->addChild(n);
    Node* other = Node::create();
    scene()->addChild(other);
    int otherTicks = 0;
    n->schedule(
        [n, other](float) {
            // This timer was scheduled before the other node's, so the other is unscheduled before
            // its first tick and the count stays 0.
            n->removeFromParent();   // last owner gone: must survive until the callback returns
            n->setPosition(1, 1);
            other->unschedule("t");  // and others may be unscheduled mid-frame
        },
        0, "self");
    other->schedule([&](float) { ++otherTicks; }, 0, "t");
    stepFrames(3);
    EXPECT_EQ(otherTicks, 0);
    EXPECT_EQ(scene()->getChildrenCount(), 1u);
}

TEST_F(SchedulerTest, CallbacksScheduledDuringAFrameStartNextFrame) {
    Node* n = Node::create();
    scene()->addChild(n);
    int inner = 0;
    n->scheduleOnce(
        [&](float) {
            n->schedule([&](float) { ++inner; }, 0, "inner");
        },
        0, "outer");
    // The outer timer fires in this frame and adds the inner one, which has no delay but still
    // waits for the next pass.
    stepFrames(1);
    EXPECT_EQ(inner, 0);
    stepFrames(1);
    EXPECT_EQ(inner, 1);
}

}  // namespace
