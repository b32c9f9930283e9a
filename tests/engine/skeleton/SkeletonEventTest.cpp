// Keyframe events and the ends of plays, each on the frame in which playback passes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/skeleton/SkeletonFixture.h"

namespace {

using test_support::SkeletonTest;

// "spin" gives no duration, so it lasts until its latest event, 0.4 s. The slot has no attachment,
// as these tests look at timing and not at pictures.
const char* const kDice = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "face", "bone": "root"}],
  "mix": {"default": 0.2},
  "animations": [
    {"name": "roll", "duration": 0.5, "events": [[0, "shake"], [0.25, "land"], [0.5, "settle"]]},
    {"name": "spin", "events": [[0.1, "tick"], [0.4, "tock"]]}
  ]
})";

// Keeps one log for all three listeners, so the order between events, completes and ends can be
// compared as well as their frames. Frames count from 1, and only run() moves the count; calling
// stepFrames directly would leave the recorded numbers behind.
class SkeletonEventTest : public SkeletonTest {
protected:
    // "name:animation@frame" for keyframe events, "complete:" / "end:" for the others.
    void record(engine::SkeletonNode* node) {
        node->setEventListener([this](const engine::TrackEntry& e, const std::string& name) {
            log_.push_back(name + ":" + e.animation + at());
        });
        node->setCompleteListener([this](const engine::TrackEntry& e) { log_.push_back("complete:" + e.animation + at()); });
        node->setEndListener([this](const engine::TrackEntry& e) { log_.push_back("end:" + e.animation + at()); });
    }
    void run(long frames) {
        for (long i = 0; i < frames; ++i) {
            // Counted before the step, so that what fires during the step carries that step's
            // number.
            ++frame_;
            stepFrames(1);
        }
    }
    std::string at() const { return "@" + std::to_string(frame_); }
    std::vector<std::string> log_;
    long frame_ = 0;
};

// A frame is 1/60 s, so 0.25 s falls on frame 15 and 0.5 s on frame 30. Frame 30 closes one loop
// and opens the next: the event at the very end comes first, then the complete, then the new
// loop's event at time 0.
TEST_F(SkeletonEventTest, KeyframeEventsFireOnTheirFrameEachLoopBeforeThatLoopsComplete) {
    engine::SkeletonNode* node = skeleton(kDice);
    record(node);
    node->setAnimation(0, "roll", true);
    run(60);
    const std::vector<std::string> expected = {
        "shake:roll@1",  "land:roll@15",    "settle:roll@30", "complete:roll@30", "shake:roll@30",
        "land:roll@45",  "settle:roll@60",  "complete:roll@60", "shake:roll@60",
    };
    EXPECT_EQ(log_, expected);
}

TEST_F(SkeletonEventTest, AnAnimationThatDoesNotLoopFiresEachEventOnceThenEnds) {
    engine::SkeletonNode* node = skeleton(kDice);
    record(node);
    node->setAnimation(0, "spin", false);  // 0.4 s: its last event's time
    // With a delay of 0 the queued animation starts as the first one completes, 0.4 * 60 = frame
    // 24, and its event at time 0 fires in that same frame. The end is reported there too, not
    // after the fade of 0.2 s.
    node->addAnimation(0, "roll", false, 0);
    run(30);
    const std::vector<std::string> expected = {
        "tick:spin@6", "tock:spin@24", "complete:spin@24", "end:spin@24", "shake:roll@24",
    };
    EXPECT_EQ(log_, expected);
    // The replaced animation fades out for the description's mix time, without events.
    ASSERT_NE(node->getCurrent(0), nullptr);
    EXPECT_FLOAT_EQ(node->getCurrent(0)->mixDuration, 0.2f);
}

TEST_F(SkeletonEventTest, ListenersMayReplaceTheAnimationOrRemoveTheNodeFromAnEvent) {
    engine::SkeletonNode* node = skeleton(kDice);
    std::vector<std::string> names;
    node->setEventListener([node, &names](const engine::TrackEntry& e, const std::string& name) {
        names.push_back(name);
        // Replacing "roll" at 0.25 s means its "settle" at 0.5 s is never heard.
        if (name == "land") node->setAnimation(0, "spin", false);
        if (name == "tock") node->removeFromParent();
    });
    node->setAnimation(0, "roll", false);
    // The node leaves the scene at about frame 39 (15 for "land", 24 for "tock"), so the remaining
    // frames run without it.
    stepFrames(60);
    const std::vector<std::string> expected = {"shake", "land", "tick", "tock"};
    EXPECT_EQ(names, expected);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

TEST_F(SkeletonEventTest, AnEntrysOwnTimeScaleSpeedsItsEvents) {
    engine::SkeletonNode* node = skeleton(kDice);
    record(node);
    // The entry returned by setAnimation can still be changed before the first step. At double
    // speed 0.25 s is passed after 7.5 frames, so "land" fires on frame 8, and the end comes at
    // frame 15.
    node->setAnimation(0, "roll", false)->timeScale = 2;
    run(15);
    const std::vector<std::string> expected = {"shake:roll@1", "land:roll@8", "settle:roll@15", "complete:roll@15"};
    EXPECT_EQ(log_, expected);
}

}  // namespace
