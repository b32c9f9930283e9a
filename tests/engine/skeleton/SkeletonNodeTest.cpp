/*
 * Plays the skeletons of the fixture folder frame by frame and checks which animation is current,
 * which ones wait and in which frame each listener fires. A step is 1/60 s, so the expected frame
 * numbers are durations in seconds times 60, divided by the time scale. Tests that log events step
 * through run, whose counter the listeners read; the others call stepFrames directly. The resource
 * root, the search paths and the list of missing files are shared by the whole process, so they
 * are set before each test and put back after it.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Renderer.h"
#include "engine/services/FileUtils.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::RefPtr;
using engine::SkeletonNode;
using engine::TrackEntry;

class SkeletonNodeTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils& files = engine::FileUtils::instance();
        // Saved before they are overwritten, as TearDown has nothing else to restore them from.
        savedRoot_ = files.getDefaultResourceRoot();
        savedPaths_ = files.getSearchPaths();
        files.setDefaultResourceRoot(GAME_TEST_FIXTURES "/effects/skeletons");
        files.setSearchPaths({});
        // The list is static and holds names from earlier tests; those that compare it as a whole
        // need it empty at the start.
        SkeletonNode::clearMissingFiles();
    }
    void TearDown() override {
        engine::FileUtils& files = engine::FileUtils::instance();
        files.setDefaultResourceRoot(savedRoot_);
        files.setSearchPaths(savedPaths_);
        SkeletonNode::clearMissingFiles();
        EngineTest::TearDown();
    }

    // A described skeleton (idle 1.5 s, hit 0.5 s, win1 2 s, pose 0 s), on screen.
    SkeletonNode* hero(float scale = 1) {
        SkeletonNode* node = SkeletonNode::create("hero.skel", "hero.atlas", scale);
        scene()->addChild(node);
        return node;
    }
    // Steps frame by frame so that listeners can tell which frame they run in (0: before any).
    void run(long frames) {
        for (long i = 0; i < frames; ++i) {
            // Counted before the step, so a listener called during the first step reads 1.
            // Anything fired by a call made before run reads 0. Frames stepped with stepFrames
            // directly are not counted.
            ++frame_;
            stepFrames(1);
        }
    }
    long frame() const { return frame_; }

    // Records "event:animation@frame" for every listener.
    void record(SkeletonNode* node, std::vector<std::string>& log) {
        // The listeners keep a reference to the log and to the test, so the log must live as long
        // as the node can still fire.
        node->setStartListener([this, &log](const TrackEntry& e) { log.push_back("start:" + e.animation + at()); });
        node->setCompleteListener([this, &log](const TrackEntry& e) { log.push_back("complete:" + e.animation + at()); });
        node->setEndListener([this, &log](const TrackEntry& e) { log.push_back("end:" + e.animation + at()); });
    }
    std::string at() const { return "@" + std::to_string(frame()); }

private:
    std::string savedRoot_;
    std::vector<std::string> savedPaths_;
    long frame_ = 0;
};

// One queued switch: `first` plays on track 0, `next` is queued behind it, and startFrame is
// counted from the moment both were set.
struct QueueCase {
    const char* label;
    const char* first;
    bool firstLoops;
    float timeScale;
    const char* next;
    float delay;
    long startFrame;  // the frame in which `next` becomes current
};

TEST_F(SkeletonNodeTest, QueuedAnimationStartsAfterItsDelayOnTheExactFrame) {
    // A positive delay counts from the start of the current animation: 0.8 s is frame 48, though
    // "hit" ended at 30. Zero or less counts from its end: "idle" ends at 1.5 s, so -0.25 gives
    // 1.25 s, frame 75. Delays are in animation time, so at half speed 0.5 s takes a full second,
    // frame 60. An unknown animation counts as 1 s long.
    const QueueCase cases[] = {
        {"explicit delay outlasts a short once", "hit", false, 1, "idle", 0.8f, 48},
        {"explicit delay cuts a long once", "idle", false, 1, "hit", 0.5f, 30},
        {"explicit delay on a loop", "idle", true, 1, "hit", 0.5f, 30},
        {"zero delay waits for the end", "idle", false, 1, "hit", 0, 90},
        {"zero delay after a loop waits for its loop end", "hit", true, 1, "idle", 0, 30},
        {"zero delay after an unknown animation", "mystery", false, 1, "idle", 0, 60},
        {"negative delay starts before the end", "idle", false, 1, "hit", -0.25f, 75},
        {"double speed halves the wait", "idle", false, 2, "hit", 0, 45},
        {"half speed doubles an explicit delay", "hit", false, 0.5f, "idle", 0.5f, 60},
    };
    for (const QueueCase& c : cases) {
        SCOPED_TRACE(c.label);
        SkeletonNode* node = hero();
        node->setTimeScale(c.timeScale);
        node->setAnimation(0, c.first, c.firstLoops);
        ASSERT_NE(node->addAnimation(0, c.next, true, c.delay), nullptr);
        // Stops one frame short, so that the switch is pinned from both sides: not yet in this
        // frame, done in the next.
        stepFrames(c.startFrame - 1);
        EXPECT_EQ(node->getCurrentAnimationName(), c.first);
        EXPECT_EQ(node->getQueuedAnimationNames(), std::vector<std::string>{c.next});
        stepFrames(1);
        EXPECT_EQ(node->getCurrentAnimationName(), c.next);
        EXPECT_TRUE(node->getQueuedAnimationNames().empty());
        // The node leaves the scene before the next case puts up its own.
        node->removeFromParent();
    }
}

TEST_F(SkeletonNodeTest, ChainOfQueuedAnimationsPlaysInTurnAndFiresEveryListener) {
    SkeletonNode* node = hero();
    std::vector<std::string> log;
    record(node, log);
    node->setAnimation(0, "hit", false);       // 0.5 s
    node->addAnimation(0, "idle", false, 0);   // 1.5 s
    node->addAnimation(0, "hit", false, 0);
    node->addAnimation(0, "win1", true, 0);    // 2 s, looping
    // The ends add up: 30, then 30 + 90 = 120, 120 + 30 = 150, and 150 + 120 = 270 for the first
    // loop of "win1".
    run(270);
    // At each switch the order is complete, end, start, all in the same frame. "win1" has no end
    // event, since it loops and is still current when the run stops.
    const std::vector<std::string> expected = {
        "start:hit@0",     "complete:hit@30", "end:hit@30",       "start:idle@30",   "complete:idle@120",
        "end:idle@120",    "start:hit@120",   "complete:hit@150", "end:hit@150",     "start:win1@150",
        "complete:win1@270",
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(node->getCurrentAnimationName(), "win1");
}

TEST_F(SkeletonNodeTest, TimePastASwitchCountsForTheNextAnimation) {
    SkeletonNode* node = hero();
    node->setTimeScale(4);  // 1/15 s of animation a frame
    std::vector<std::string> log;
    record(node, log);
    node->setAnimation(0, "idle", false);
    // Two frames make 2/15 s, which is 1/30 s past the delay of 0.1 s. That rest is handed to
    // "hit" and not lost.
    node->addAnimation(0, "hit", false, 0.1f);  // due within frame 2, 1/30 s early
    run(10);
    // hit (0.5 s) started 1/30 s into its first frame: complete after 7 frames, not 8.
    const std::vector<std::string> expected = {"start:idle@0", "end:idle@2", "start:hit@2", "complete:hit@9"};
    EXPECT_EQ(log, expected);
}

TEST_F(SkeletonNodeTest, ReplacingAndClearingEndTheCurrentEntryAndDropTheQueue) {
    SkeletonNode* node = hero();
    std::vector<std::string> log;
    record(node, log);
    node->setAnimation(0, "idle", true);
    node->addAnimation(0, "hit", false, 0);
    run(10);
    // Replacing takes effect inside the call: the old entry ends, the new one starts, and the
    // queued "hit" is dropped without any event of its own.
    node->setAnimation(0, "win1", false);
    EXPECT_TRUE(node->getQueuedAnimationNames().empty());
    node->addAnimation(0, "idle", true, 5);
    node->clearTracks();
    EXPECT_EQ(node->getCurrentAnimationName(), "");
    EXPECT_TRUE(node->getQueuedAnimationNames().empty());
    // Longer than the 300 frames of the 5 s delay, so a queued "idle" that outlived clearTracks
    // would show up in the log.
    stepFrames(400);
    // The last three events share frame 10, as no frame was stepped between the calls that caused
    // them.
    const std::vector<std::string> expected = {"start:idle@0", "end:idle@10", "start:win1@10", "end:win1@10"};
    EXPECT_EQ(log, expected);
}

TEST_F(SkeletonNodeTest, OnceStaysOnItsLastPoseAndCompletesOnce) {
    SkeletonNode* node = hero();
    int completes = 0;
    node->setCompleteListener([&](const TrackEntry&) { ++completes; });
    node->setAnimation(0, "hit", false);
    // "hit" lasts 30 frames, so after 29 it must not have completed yet.
    stepFrames(29);
    EXPECT_EQ(completes, 0);
    // Enough time for more than six further passes, in case an animation played once were to wrap
    // round.
    stepFrames(200);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(node->getCurrentAnimationName(), "hit");
}

TEST_F(SkeletonNodeTest, ZeroLengthAnimationCompletesOnceEvenWhenLooping) {
    SkeletonNode* node = hero();
    int completes = 0;
    node->setCompleteListener([&](const TrackEntry&) { ++completes; });
    // With a length of 0 s there is no loop end to count off by time, so the looping flag must not
    // bring a completion in every frame, or several in one.
    node->setAnimation(0, "pose", true);
    stepFrames(100);
    EXPECT_EQ(completes, 1);
}

TEST_F(SkeletonNodeTest, UnknownAnimationPlaysTheDefaultDurationAndIsNoted) {
    SkeletonNode* node = hero();
    EXPECT_EQ(node->findAnimation("mystery"), nullptr);
    EXPECT_FLOAT_EQ(node->getAnimationDuration("mystery"), engine::SkeletonData::kDefaultDuration);
    EXPECT_FLOAT_EQ(node->getAnimationDuration("idle"), 1.5f);
    // -1 tells "not called" apart from any frame that the listener could report.
    long completedAt = -1;
    node->setCompleteListener([&](const TrackEntry& e) {
        EXPECT_FALSE(e.described);
        completedAt = frame();
    });
    node->setAnimation(0, "mystery", false);
    // Goes through run, because frame() would stay at 0 with stepFrames. The completion in frame
    // 60 matches a default duration of 1 s.
    run(100);
    EXPECT_EQ(completedAt, 60);
    // The name was used three times above, yet it is listed once.
    EXPECT_EQ(node->getUnknownNames(), std::vector<std::string>{"mystery"});
}

TEST_F(SkeletonNodeTest, ListenersMayRemoveTheNodeOrReplaceTheAnimation) {
    {
        // The only owner goes away inside the callback: the node must outlive it.
        SkeletonNode* node = hero();
        bool called = false;
        node->setCompleteListener([node, &called](const TrackEntry&) {
            called = true;
            node->removeFromParent();
        });
        node->setAnimation(0, "hit", false);
        // "hit" completes in frame 30; the extra frame shows that the engine goes on stepping
        // after the node has left.
        stepFrames(31);
        EXPECT_TRUE(called);
        EXPECT_EQ(scene()->getChildrenCount(), 0u);
    }
    {
        SkeletonNode* node = hero();
        node->setCompleteListener([node](const TrackEntry& e) {
            // Tests the name because the listener stays in place for "idle" too, which would
            // otherwise restart itself at each loop end.
            if (e.animation == "hit") node->setAnimation(0, "idle", true);
        });
        // A listener that swaps itself out while running.
        node->setStartListener([node](const TrackEntry&) { node->setStartListener(nullptr); });
        node->setAnimation(0, "hit", false);
        node->addAnimation(0, "win1", false, 5);
        // Exactly the length of "hit": its completion puts "idle" on the track in the same frame
        // and drops "win1", which was still waiting for its 5 s.
        stepFrames(30);
        EXPECT_EQ(node->getCurrentAnimationName(), "idle");
        EXPECT_TRUE(node->getQueuedAnimationNames().empty());
    }
}

TEST_F(SkeletonNodeTest, MissingOrBrokenDescriptionStillGivesAWorkingNode) {
    // A file that does not exist, one that cannot be read as a description, and no name at all
    // take the same path.
    for (const char* file : {"nowhere/ghost.skel", "broken.skel", ""}) {
        SCOPED_TRACE(file);
        // Held by a RefPtr, as the node is examined before the scene has taken it as a child.
        RefPtr<SkeletonNode> node = SkeletonNode::create(file, "nowhere/ghost.atlas", 0.5f);
        ASSERT_TRUE(node);
        EXPECT_TRUE(node->isDescriptionMissing());
        EXPECT_EQ(node->getAnimationCount(), 0);
        EXPECT_EQ(node->getAnimationName(0), "");
        scene()->addChild(node.get());
        node->setAnimation(0, "idle", false);
        node->addAnimation(0, "out", false, 0);
        // Without a description "idle" is unknown and lasts the default 60 frames; the zero delay
        // then starts "out" in the 60th.
        stepFrames(60);
        EXPECT_EQ(node->getCurrentAnimationName(), "out");
        node->removeFromParent();
    }
    SkeletonNode::create("nowhere/ghost.skel", "", 1);  // asked again: noted once
    // Names are listed as they were asked for, in the order of first asking, and the empty name
    // counts as one of them.
    const std::vector<std::string> expected = {"nowhere/ghost.skel", "broken.skel", ""};
    EXPECT_EQ(SkeletonNode::missingFiles(), expected);
}

TEST_F(SkeletonNodeTest, DescriptionBesideABinarySkeletonFileIsPreferred) {
    SkeletonNode* node = SkeletonNode::create("walker.skel", "walker.atlas", 2);
    // The name passed in is that of the binary file, yet the durations and the size below come
    // from the description next to it.
    EXPECT_FALSE(node->isDescriptionMissing());
    EXPECT_FLOAT_EQ(node->getAnimationDuration("walk"), 0.8f);
    EXPECT_FLOAT_EQ(node->getAnimationDuration("run"), 0.75f);  // the file's own default
    EXPECT_EQ(node->getPlaceholderSize(), engine::Size(120, 180));
    EXPECT_TRUE(SkeletonNode::missingFiles().empty());
}

TEST_F(SkeletonNodeTest, AnimationsByIndexFollowTheFileOrder) {
    SkeletonNode* node = hero();
    ASSERT_EQ(node->getAnimationCount(), 4);
    EXPECT_EQ(node->getAnimationName(0), "idle");
    EXPECT_EQ(node->getAnimationName(2), "win1");
    // Four animations make 0 to 3 the valid indices; 4 is the first one past the end. Both sides
    // give an empty name, so a caller may probe without checking the count first.
    EXPECT_EQ(node->getAnimationName(4), "");
    EXPECT_EQ(node->getAnimationName(-1), "");
}

TEST_F(SkeletonNodeTest, SkinsAreRecordedWhetherDescribedOrNot) {
    SkeletonNode* node = hero();
    struct { const char* skin; bool described; } cases[] = {{"red", true}, {"", true}, {"gold", false}};
    for (const auto& c : cases) {
        // The result says whether the skin is described, but the name is stored either way. The
        // empty name counts as described, so "gold" is the one name noted below.
        EXPECT_EQ(node->setSkin(c.skin), c.described) << c.skin;
        EXPECT_EQ(node->getSkin(), c.skin);
    }
    EXPECT_EQ(node->getUnknownNames(), std::vector<std::string>{"gold"});
}

TEST_F(SkeletonNodeTest, TracksOutOfRangeAndNegativeTimeScalesAreHarmless) {
    SkeletonNode* node = hero();
    EXPECT_EQ(node->setAnimation(-1, "idle", true), nullptr);
    // kMaxTracks is a count, which makes it the first index out of range.
    EXPECT_EQ(node->addAnimation(engine::AnimationState::kMaxTracks, "idle", true, 0), nullptr);
    EXPECT_EQ(node->getCurrentAnimationName(99), "");
    node->clearTrack(-3);

    node->setAnimation(1, "hit", false);
    node->setTimeScale(-2);
    // A negative scale is stored as 0, so time stands still and does not run backwards; 120 frames
    // later the entry on track 1 is still at time 0.
    EXPECT_EQ(node->getTimeScale(), 0);
    stepFrames(120);
    ASSERT_NE(node->getCurrent(1), nullptr);
    EXPECT_EQ(node->getCurrent(1)->trackTime, 0);
}

TEST_F(SkeletonNodeTest, TimeScalesFreezeOrSpeedALoopOnTrackZeroAndResumeWhereItStood) {
    struct Case {
        float timeScale;
        int loopsIn3s;  // "idle" is 1.5 s long
    };
    for (const Case& c : {Case{0, 0}, Case{1, 2}, Case{2, 4}}) {
        SCOPED_TRACE(c.timeScale);
        SkeletonNode* node = hero();
        int completes = 0;
        node->setCompleteListener([&](const TrackEntry&) { ++completes; });
        node->setAnimation(0, "idle", true);
        // Set after the animation has started, so the scale must act on an entry that is already
        // playing.
        node->setTimeScale(c.timeScale);
        // 180 frames are 3 s: at double speed 6 s of animation pass, which is four loops of 1.5 s.
        stepFrames(180);
        EXPECT_EQ(completes, c.loopsIn3s);
        EXPECT_EQ(node->getCurrentAnimationName(), "idle");
        node->removeFromParent();
    }
    // Frozen half-way through its first loop, the animation picks up from there.
    SkeletonNode* node = hero();
    int completes = 0;
    node->setCompleteListener([&](const TrackEntry&) { ++completes; });
    node->setAnimation(0, "idle", true);
    // 45 frames are 0.75 s, half of the loop. After the freeze 45 more are needed, so 44 bring no
    // completion and the next one does.
    stepFrames(45);
    node->setTimeScale(0);
    stepFrames(600);
    EXPECT_EQ(completes, 0);
    node->setTimeScale(1);
    stepFrames(44);
    EXPECT_EQ(completes, 0);
    stepFrames(1);
    EXPECT_EQ(completes, 1);
}

TEST_F(SkeletonNodeTest, OnlyAdvancesWhileOnScreen) {
    // The RefPtr owns the node while it has no parent.
    RefPtr<SkeletonNode> node = SkeletonNode::create("hero.skel", "hero.atlas", 1);
    node->setAnimation(0, "hit", false);
    node->addAnimation(0, "idle", true, 0);
    // Twice the length of "hit", yet no time passes for a node that is off the scene; once added,
    // it needs its full 30 frames.
    stepFrames(60);
    EXPECT_EQ(node->getCurrentAnimationName(), "hit");
    scene()->addChild(node.get());
    stepFrames(30);
    EXPECT_EQ(node->getCurrentAnimationName(), "idle");
}

TEST_F(SkeletonNodeTest, DrawsALabelledBoxCentredOnItsOrigin) {
    SkeletonNode* node = hero(0.5f);
    node->setPosition(200, 300);
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));  // no content size: moves nothing
    node->setAnimation(0, "idle", true);
    // A renderer of its own, filled by one direct visit, so no frame is stepped and "idle" is
    // still at its start.
    engine::Renderer renderer;
    renderer.enabled = true;
    scene()->visit(renderer, engine::AffineTransform::identity(), 255, engine::Color3B::white());
    ASSERT_EQ(renderer.commands().size(), 1u);
    const engine::DrawCommand& cmd = renderer.commands()[0];
    EXPECT_EQ(cmd.kind, engine::DrawCommand::Kind::Placeholder);
    // The label joins the file name without its extension and the current animation.
    EXPECT_EQ(cmd.text(), "hero: idle");
    EXPECT_EQ(cmd.box(), engine::Size(60, 80));
    // The transform points to the corner of the box, half its size away from the node: 200 - 60 /
    // 2 = 170 and 300 - 80 / 2 = 260.
    EXPECT_FLOAT_EQ(cmd.transform().tx, 170);
    EXPECT_FLOAT_EQ(cmd.transform().ty, 260);
}

}  // namespace
