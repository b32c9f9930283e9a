/*
 * Plays layout timelines frame by frame and checks the current frame, the callbacks and the values
 * written to nodes. Most tests call load(), which puts a fresh tree in the scene and runs a
 * timeline on its root, then choose a range and advance it with stepFrames. Timing is counted in
 * whole steps: at normal speed one step moves the timeline one frame. A timeline has to be running
 * on a node before its tracks reach anything, and stopping it cuts that link.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/actions/ActionMove.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/layout/LayoutParser.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"
#include "tests/engine/layout/LayoutFixture.h"

using engine::LayoutReader;
using engine::Node;
using engine::Timeline;
using engine::Vec2;

namespace {

// A node that reports its own destruction by setting the caller's flag to true. The destructor
// writes through the pointer, so the flag must outlive the node.
class DestroyProbe : public Node {
public:
    static DestroyProbe* create(bool* destroyed) {
        DestroyProbe* p = engine::createRef<DestroyProbe>();
        if (p) p->destroyed_ = destroyed;
        return p;
    }
    bool init() override { return true; }
    ~DestroyProbe() override { *destroyed_ = true; }

private:
    bool* destroyed_ = nullptr;
};

class TimelineTest : public layout_test::LayoutTest {
protected:
    // A fresh tree of `layout` in the scene with its own timeline running on it.
    Timeline* load(const char* layout, Node** rootOut) {
        Node* root = LayoutReader::createNode(layout);
        EXPECT_NE(root, nullptr);
        // EXPECT_NE only notes the failure and carries on, so the null has to be caught here.
        // Callers check the result with ASSERT_NE before they use it.
        if (!root) return nullptr;
        scene()->addChild(root);
        Timeline* timeline = Timeline::create(layout);
        EXPECT_NE(timeline, nullptr);
        // Running the action ties the timeline to this tree. The returned pointer carries no extra
        // reference, so a test that stops the action and still needs the timeline must retain it.
        if (timeline) root->runAction(timeline);
        *rootOut = root;
        return timeline;
    }
};

TEST_F(TimelineTest, ARangePlaysToItsEndFrameAndCallsBackInThatStep) {
    // An ordinary range takes end minus start steps: 80 to 100 takes 20. An empty range (7, 7) and
    // a reversed one (30, 10) both finish in a single step, and the reversed one rests on 30, the
    // larger number. The end is not cut to the duration: 1450 is reached although this timeline's
    // duration is 100.
    struct Case {
        int start, end;
        long steps;  // until the callback
    } cases[] = {{0, 20, 20}, {80, 100, 20}, {0, 1450, 1450}, {7, 7, 1}, {30, 10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.end);
        Node* root = nullptr;
        Timeline* timeline = load("timeline_keys", &root);
        ASSERT_NE(timeline, nullptr);
        std::vector<unsigned long> calls;
        // Stores the frame number of each call, which shows both how often the callback ran and in
        // which step.
        timeline->setLastFrameCallFunc([&] { calls.push_back(director()->getTotalFrames()); });
        unsigned long startFrame = director()->getTotalFrames();
        timeline->gotoFrameAndPlay(c.start, c.end, false);
        // Stops one step short of the end, to prove that the callback does not come early.
        stepFrames(c.steps - 1);
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(timeline->isPlaying());
        stepFrames(1);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], startFrame + c.steps - 1);  // counted before the frame is done
        EXPECT_FALSE(timeline->isPlaying());
        EXPECT_EQ(timeline->getCurrentFrame(), std::max(c.start, c.end));
        // Further steps must neither call back again nor move the frame.
        stepFrames(30);
        EXPECT_EQ(calls.size(), 1u);
        EXPECT_EQ(timeline->getCurrentFrame(), std::max(c.start, c.end));
        root->removeFromParent();
    }
    EXPECT_TRUE(diagnostics().empty()) << diagnostics().report();
}

TEST_F(TimelineTest, TheEndFrameIsAppliedBeforeTheCallbackRuns) {
    Node* root = nullptr;
    Timeline* timeline = load("timeline_keys", &root);
    ASSERT_NE(timeline, nullptr);
    Vec2 seen;
    // Reads the position inside the callback. Were the callback run before the tracks were
    // applied, it would see the value of an earlier frame instead of the one for frame 20.
    timeline->setLastFrameCallFunc([&] { seen = root->getChildByName("panel")->getPosition(); });
    timeline->play("open", false);
    stepFrames(20);
    EXPECT_EQ(seen, Vec2(300, 500));
}

TEST_F(TimelineTest, LoopsRunFromTheirStartFrameAndWrapToTheRangeStart) {
    // The end frame is shown for a whole step and the wrap comes with the next one: from 12 in
    // 10..13 the steps give 13, then 10. A start of 20 in 5..8 counts as 8, so the first step
    // already wraps to 5.
    struct Case {
        int start, end, current;
        std::vector<int> frames;  // after each step
    } cases[] = {
        {10, 13, 12, {13, 10, 11, 12, 13, 10}},
        {1, 3, 0, {1, 2, 3, 1, 2, 3}},  // starting below the range runs up into it
        {5, 8, 20, {5, 6, 7, 8, 5}},    // above it: starts on the last frame
        {4, 4, 4, {4, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.end << " from " << c.current);
        Node* root = nullptr;
        Timeline* timeline = load("timeline_keys", &root);
        ASSERT_NE(timeline, nullptr);
        int ends = 0;
        timeline->setLastFrameCallFunc([&] { ++ends; });
        timeline->gotoFrameAndPlay(c.start, c.end, c.current, true);
        int expectedEnds = 0;
        for (int frame : c.frames) {
            stepFrames(1);
            // The callback is due each time a step lands on the end frame. For 4..4 that is all
            // three steps. For 5..8 from 20 it is once, because being moved onto the last frame at
            // the start does not count as reaching it.
            if (frame == c.end) ++expectedEnds;
            EXPECT_EQ(timeline->getCurrentFrame(), frame);
        }
        EXPECT_EQ(ends, expectedEnds);
        EXPECT_TRUE(timeline->isPlaying());
        EXPECT_EQ(timeline->getStartFrame(), c.start);
        EXPECT_EQ(timeline->getEndFrame(), c.end);
        root->removeFromParent();
    }
}

TEST_F(TimelineTest, GoToAndPauseHoldsTheFrame) {
    Node* root = nullptr;
    Timeline* timeline = load("timeline_keys", &root);
    ASSERT_NE(timeline, nullptr);
    Node* panel = root->getChildByName("panel");
    timeline->gotoFrameAndPlay(0, 100, true);
    stepFrames(5);
    // Takes effect at once: the position is checked before any further step.
    timeline->gotoFrameAndPause(10);
    EXPECT_EQ(panel->getPosition(), Vec2(200, 300));
    stepFrames(60);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
    EXPECT_EQ(panel->getPosition(), Vec2(200, 300));
    // A paused timeline leaves its nodes to ordinary actions.
    panel->runAction(engine::MoveBy::create(10.0 / 60.0, Vec2(30, 0)));
    // The move lasts 10/60 of a second and completes in these ten steps, taking x from 200 to 230.
    stepFrames(10);
    EXPECT_EQ(panel->getPosition(), Vec2(230, 300));
    timeline->resume();
    stepFrames(1);
    EXPECT_EQ(timeline->getCurrentFrame(), 11);
    // The track writes its own value and drops the 30 added by the move. Between (200, 300) at
    // frame 10 and (300, 500) at frame 20 each frame adds (10, 20), which gives (210, 320) at
    // frame 11.
    EXPECT_EQ(panel->getPosition(), Vec2(210, 320));
}

TEST_F(TimelineTest, KeyframesInterpolateAndVisibilityAndFramesStep) {
    Node* root = nullptr;
    Timeline* timeline = load("timeline_keys", &root);
    ASSERT_NE(timeline, nullptr);
    Node* panel = root->getChildByName("panel");
    Node* title = panel->getChildByName("title");
    Node* badge = panel->getChildByName("badge");
    auto* icon = dynamic_cast<engine::Sprite*>(panel->getChildByName("icon"));
    ASSERT_NE(icon, nullptr);
    engine::SpriteFrame* red = engine::SpriteFrameCache::instance().getSpriteFrameByName("atlas/red.png");
    engine::SpriteFrame* blue = engine::SpriteFrameCache::instance().getSpriteFrameByName("atlas/blue.png");
    // A sine ease-out is sin(t * pi / 2), so halfway, at t = 0.5, it gives sin(pi / 4), about
    // 0.707. Scale x is then about 0.854, where a linear track would have 0.75.
    const float sine45 = std::sin(3.14159265f / 4);

    timeline->gotoFrameAndPause(10);
    EXPECT_EQ(panel->getPosition(), Vec2(200, 300));
    EXPECT_NEAR(panel->getScaleX(), 0.5f + 0.5f * sine45, 1e-4);  // sineOut from the first key
    EXPECT_NEAR(panel->getScaleY(), 0.5f + 1.5f * sine45, 1e-4);
    EXPECT_FLOAT_EQ(title->getRotation(), 15.0f);
    EXPECT_EQ(title->getOpacity(), 255);
    EXPECT_EQ(title->getColor(), engine::Color3B(128, 0, 128));

    // The frames come in pairs around each change, 14 and 15, 29 and 30, 39 and 40: visibility and
    // sprite frames hold the old value up to the frame before a key and switch exactly on it.
    struct StepCase {
        int frame;
        bool badgeVisible;
        engine::SpriteFrame* iconFrame;
    } steps[] = {{0, false, red}, {14, false, red}, {15, true, red}, {29, true, red},
                 {30, true, blue}, {39, true, blue}, {40, false, blue}, {100, false, blue}};
    for (const StepCase& s : steps) {
        timeline->gotoFrameAndPause(s.frame);
        EXPECT_EQ(badge->isVisible(), s.badgeVisible) << s.frame;
        EXPECT_EQ(icon->getSpriteFrame(), s.iconFrame) << s.frame;
    }
    // Before the first and after the last key the end values hold.
    timeline->gotoFrameAndPause(100);
    EXPECT_EQ(panel->getPosition(), Vec2(300, 500));
    EXPECT_FLOAT_EQ(title->getRotation(), 90.0f);
    timeline->gotoFrameAndPause(5);
    EXPECT_EQ(title->getOpacity(), 128);
}

TEST_F(TimelineTest, ATimelineFromAnotherFileAnimatesMatchingNames) {
    // This host tree and the timeline come from different files. icon_fx has no root node, so
    // createNode gives null for it, while Timeline::create needs just its timeline.
    Node* first = LayoutReader::createNode("icon_host");
    Node* second = LayoutReader::createNode("icon_host");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    scene()->addChild(first);
    scene()->addChild(second);
    Timeline* a = Timeline::create("icon_fx.csb");
    // Two timelines from one file keep separate playheads, which the different start times below
    // bring out.
    Timeline* b = Timeline::create("icon_fx.csb");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    first->runAction(a);
    second->runAction(b);
    EXPECT_TRUE(a->play("pulse", false));
    stepFrames(5);
    EXPECT_TRUE(b->play("pulse", true));
    stepFrames(10);

    Node* light = first->getChildByName("light");
    // a has taken 5 + 10 steps, b only the last 10.
    EXPECT_EQ(a->getCurrentFrame(), 15);
    EXPECT_FLOAT_EQ(light->getScaleX(), 1.5f);
    EXPECT_EQ(light->getChildByName("glow")->getOpacity(), 128);
    EXPECT_EQ(first->getChildByName("banner")->getPosition(), Vec2(0, 1000));
    // The second tree runs its own copy, ten frames behind.
    EXPECT_EQ(b->getCurrentFrame(), 10);
    // The scale grows from 1 to 1.5 over 15 frames, so at frame 10 it is 1 + 0.5 * 10 / 15, about
    // 1.333.
    EXPECT_NEAR(second->getChildByName("light")->getScaleX(), 1 + 0.5f * 10 / 15, 1e-5);
    stepFrames(15);
    // After 30 steps in all the single play is over, while b goes on because it was started as a
    // loop.
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(light->getChildByName("glow")->getOpacity(), 0);
    EXPECT_TRUE(b->isPlaying());
    // "light/absent" is simply not there; a timeline binding to another tree is not a miss.
    EXPECT_TRUE(diagnostics().empty()) << diagnostics().report();
}

TEST_F(TimelineTest, SpeedScalesFramesPerStep) {
    // The steps needed are 20 divided by the speed, rounded up. At 0.77, 25 steps reach 19.25 and
    // the 26th reaches 20.02, which is held to the end frame, 20.
    struct Case {
        float speed;
        long stepsToEnd;
    } cases[] = {{0.5f, 40}, {2.0f, 10}, {0.77f, 26}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Node* root = nullptr;
        Timeline* timeline = load("timeline_keys", &root);
        ASSERT_NE(timeline, nullptr);
        int ends = 0;
        timeline->setLastFrameCallFunc([&] { ++ends; });
        timeline->setTimeSpeed(c.speed);
        timeline->gotoFrameAndPlay(0, 20, false);
        stepFrames(c.stepsToEnd - 1);
        EXPECT_EQ(ends, 0);
        EXPECT_LT(timeline->getCurrentFrame(), 20);
        stepFrames(1);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(timeline->getCurrentFrame(), 20);
        EXPECT_EQ(root->getChildByName("panel")->getPosition(), Vec2(300, 500));
        // Takes this tree and its timeline out of the scene before the next case loads its own.
        root->removeFromParent();
    }
}

TEST_F(TimelineTest, TracksLeaveNodesAloneOutsideTheirKeys) {
    Node* root = nullptr;
    Timeline* timeline = load("timeline_keys", &root);
    ASSERT_NE(timeline, nullptr);
    Node* panel = root->getChildByName("panel");
    Node* title = panel->getChildByName("title");
    timeline->gotoFrameAndPlay(0, 100, false);
    stepFrames(25);  // position keys end at 20
    panel->runAction(engine::MoveBy::create(10.0 / 60.0, Vec2(50, 0)));
    stepFrames(10);
    // The timeline is still playing, now at frame 35, yet the move's full 50 remains because the
    // position track stopped writing after its last key.
    EXPECT_EQ(panel->getPosition(), Vec2(350, 500));
    stepFrames(30);  // rotation keys end at 60
    title->setRotation(5);
    stepFrames(5);
    // At frame 70 the rotation set by hand still stands. A track that went on holding its last
    // value would have put back 90.
    EXPECT_FLOAT_EQ(title->getRotation(), 5.0f);
    // A jump writes everything again.
    timeline->gotoFrameAndPause(20);
    // The jump overwrites the 350 left by the move, though the position track had gone quiet.
    EXPECT_EQ(panel->getPosition(), Vec2(300, 500));
}

TEST_F(TimelineTest, NamedRangesAndTheirEndCallbacks) {
    Node* root = nullptr;
    Timeline* timeline = load("timeline_keys", &root);
    ASSERT_NE(timeline, nullptr);
    int closed = 0, lastFrames = 0;
    timeline->setAnimationEndCallFunc("close", [&] { ++closed; });
    timeline->setLastFrameCallFunc([&] { ++lastFrames; });
    ASSERT_TRUE(timeline->play("close", false));
    EXPECT_EQ(timeline->getStartFrame(), 80);
    EXPECT_EQ(timeline->getEndFrame(), 100);
    stepFrames(20);
    // A named range that ends runs both its own callback and the general one.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(lastFrames, 1);
    // The same frames played by number are not the named range.
    timeline->gotoFrameAndPlay(80, 100, false);
    stepFrames(20);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(lastFrames, 2);

    // An unknown name returns false and is recorded with the layout it was asked of.
    EXPECT_FALSE(timeline->play("nope", false));
    EXPECT_EQ(diagnostics().missingAnimations(), std::vector<std::string>{"timeline_keys: nope"});
    EXPECT_EQ(timeline->getDuration(), 100);
}

TEST_F(TimelineTest, ACallbackMayStartAnotherRange) {
    // "Play the opening once, then loop the idle part."
    Node* root = nullptr;
    Timeline* timeline = load("timeline_keys", &root);
    ASSERT_NE(timeline, nullptr);
    timeline->setLastFrameCallFunc([timeline] {
        // The idle loop calls this function at each of its ends too. Without the isLooping check
        // it would restart idle in the step that reaches 60, and the frame read there would be 21.
        if (!timeline->isLooping()) timeline->play("idle", true);
    });
    timeline->play("open", false);
    stepFrames(20);
    // The new range shows its first frame within the step that ended the old one; it does not
    // advance until the next step.
    EXPECT_EQ(timeline->getCurrentFrame(), 21);
    EXPECT_TRUE(timeline->isLooping());
    stepFrames(39);
    EXPECT_EQ(timeline->getCurrentFrame(), 60);
    stepFrames(1);
    EXPECT_EQ(timeline->getCurrentFrame(), 21);
}

TEST_F(TimelineTest, ACallbackMayRemoveTheNodeItRunsOn) {
    bool destroyed = false;
    DestroyProbe* holder = DestroyProbe::create(&destroyed);
    Node* root = LayoutReader::createNode("timeline_keys");
    ASSERT_NE(root, nullptr);
    holder->addChild(root);
    scene()->addChild(holder);
    Timeline* timeline = Timeline::create("timeline_keys");
    ASSERT_NE(timeline, nullptr);
    holder->runAction(timeline);  // "" tracks miss, "panel" paths miss: only the timing matters
    timeline->setLastFrameCallFunc([holder] { holder->removeFromParent(); });
    timeline->gotoFrameAndPlay(0, 3, true);
    // The range ends at frame 3, so two steps stay short of the callback and the third triggers
    // it.
    stepFrames(2);
    EXPECT_FALSE(destroyed);
    stepFrames(1);  // removed by the callback, kept alive to the end of that frame
    EXPECT_TRUE(destroyed);
    // The range was set to loop, so these steps check that nothing goes on running for the
    // destroyed node.
    stepFrames(2);
}

TEST_F(TimelineTest, PresetsOpenAndCloseTheNamedNodeFromItsOwnScale) {
    Node* root = nullptr;
    Timeline* timeline = load("popup.csb", &root);
    ASSERT_NE(timeline, nullptr);
    Node* panel = root->getChildByName("panel");
    Node* dim = root->getChildByName("dim");
    ASSERT_TRUE(timeline->play("open", false));
    // No step has been taken: play applies the first frame itself. The preset multiplies the
    // node's own scale, here 0.6 * 0.8 = 0.48, and does not set an absolute value.
    EXPECT_NEAR(panel->getScale(), 0.48f, 1e-5);
    EXPECT_EQ(panel->getOpacity(), 0);
    stepFrames(10);
    EXPECT_EQ(panel->getOpacity(), 255);
    EXPECT_GT(panel->getScale(), 0.8f);  // the overshoot
    stepFrames(10);
    EXPECT_FLOAT_EQ(panel->getScale(), 0.8f);
    ASSERT_TRUE(timeline->play("close", false));
    stepFrames(20);
    EXPECT_NEAR(panel->getScale(), 0.48f, 1e-5);
    EXPECT_EQ(panel->getOpacity(), 0);
    // The preset touches only the node it names: the dim layer keeps its opacity and the root its
    // scale.
    EXPECT_EQ(dim->getOpacity(), 200);
    EXPECT_EQ(root->getScale(), 1.0f);
}

TEST_F(TimelineTest, KeyframesOfTheFileWinOverThePresetForTheSameProperty) {
    engine::LayoutFile file;
    std::string error;
    ASSERT_TRUE(engine::parseLayout(R"({"timeline": {"preset": "popup",
        "animations": [{"name": "open", "start": 0, "end": 35}],
        "tracks": [{"node": "", "property": "opacity", "keys": [{"frame": 0, "value": 90}]}]}})",
                                    file, error))
        << error;
    const engine::TimelineData& data = *file.timeline;
    // Counts the tracks because two for the same property would both write the node's opacity.
    int opacityTracks = 0;
    for (const engine::Track& t : data.tracks)
        if (t.property == engine::TrackProperty::Opacity) ++opacityTracks;
    EXPECT_EQ(opacityTracks, 1);
    ASSERT_NE(data.findAnimation("open"), nullptr);
    // The file's "open" replaces the preset's range of that name, while "close", which the file
    // does not define, still comes from the preset.
    EXPECT_EQ(data.findAnimation("open")->end, 35);
    ASSERT_NE(data.findAnimation("close"), nullptr);
    EXPECT_EQ(data.duration, 100);

    Node* node = Node::create();
    scene()->addChild(node);
    // Uses the data parsed above directly, with no layout file to look up.
    Timeline* timeline = Timeline::createWithData(file.timeline);
    node->runAction(timeline);
    timeline->play("open", false);
    // 90 is the file's single key. The scale has no track in the file, so 0.6 is the preset's, on
    // a node whose own scale is 1.
    EXPECT_EQ(node->getOpacity(), 90);
    EXPECT_NEAR(node->getScale(), 0.6f, 1e-5);
}

TEST_F(TimelineTest, AFrameSetBeforeTheTimelineRunsIsShownWhenItStarts) {
    // Built by hand because load() would run the timeline straight away, and this test needs the
    // time before that.
    Node* root = LayoutReader::createNode("timeline_keys");
    ASSERT_NE(root, nullptr);
    scene()->addChild(root);
    Timeline* timeline = Timeline::create("timeline_keys");
    ASSERT_NE(timeline, nullptr);
    timeline->gotoFrameAndPause(20);
    // With no node to act on yet, the timeline only remembers frame 20, and the panel keeps the
    // position from its layout.
    EXPECT_EQ(root->getChildByName("panel")->getPosition(), Vec2(100, 100));
    root->runAction(timeline);
    // runAction applies the remembered frame at once, without a step.
    EXPECT_EQ(root->getChildByName("panel")->getPosition(), Vec2(300, 500));
}

TEST_F(TimelineTest, TimingWithoutTracksAndMissingFiles) {
    Node* node = Node::create();
    scene()->addChild(node);
    // Without any tracks a timeline still counts frames and calls back, so it can serve as a plain
    // timer.
    Timeline* empty = Timeline::createEmpty();
    Timeline* fromLayoutWithoutTimeline = Timeline::create("basic");
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(fromLayoutWithoutTimeline, nullptr);
    // A layout that exists but has no timeline gives an empty timeline of duration 0; a missing
    // file gives null, as checked at the end.
    EXPECT_EQ(fromLayoutWithoutTimeline->getDuration(), 0);
    int ends = 0;
    empty->setLastFrameCallFunc([&] { ++ends; });
    node->runAction(empty);
    empty->gotoFrameAndPlay(0, 30, false);
    stepFrames(30);
    EXPECT_EQ(ends, 1);

    EXPECT_EQ(Timeline::create("gone.csb"), nullptr);
    EXPECT_EQ(diagnostics().missingFiles(), std::vector<std::string>{"gone.csb"});
}

TEST_F(TimelineTest, StoppingDetachesTheTimeline) {
    Node* root = nullptr;
    Timeline* timeline = load("timeline_keys", &root);
    ASSERT_NE(timeline, nullptr);
    // Stopping the action drops the node's hold on the timeline, so the test keeps a reference of
    // its own for the calls that follow and gives it back at the end.
    timeline->retain();
    timeline->gotoFrameAndPlay(0, 20, false);
    stepFrames(5);
    root->stopAllActions();
    EXPECT_FALSE(timeline->isPlaying());
    // The position reached after five steps; stopping leaves the node there and does not reset it.
    Vec2 at = root->getChildByName("panel")->getPosition();
    stepFrames(10);
    EXPECT_EQ(root->getChildByName("panel")->getPosition(), at);
    // Calls on a detached timeline change its frame and nothing else.
    timeline->gotoFrameAndPause(20);
    EXPECT_EQ(root->getChildByName("panel")->getPosition(), at);
    timeline->release();
}

}  // namespace
