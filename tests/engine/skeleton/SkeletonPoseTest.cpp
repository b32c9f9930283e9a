// Where bones stand: the setup pose, keyed values in between keys, parent chains and crossfades.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/skeleton/SkeletonFixture.h"

namespace {

using test_support::SkeletonTest;

class SkeletonPoseTest : public SkeletonTest {};

// An arm: the shoulder turns the whole arm, the hand hangs 20 points along it.
const char* const kArm = R"({
  "bones": [
    {"name": "root", "x": 10},
    {"name": "shoulder", "parent": "root", "rotation": 90},
    {"name": "hand", "parent": "shoulder", "x": 20, "scaleX": 2}
  ],
  "slots": [{"name": "hand", "bone": "hand"}],
  "animations": [
    {"name": "wave", "bones": {"shoulder": {"rotate": [[0, 0], [1, 90]]}}},
    {"name": "slide", "duration": 1.5, "bones": {"root": {
       "translate": [[0, 0, 0], [0.5, 10, 0, "stepped"], [1, 20, 0]],
       "scale": [[0.5, 1, 1], [1, 3, 1]]}}},
    {"name": "lift", "duration": 1, "bones": {"root": {"translate": [[0, 0, 40]]}}}
  ]
})";

TEST_F(SkeletonPoseTest, ParentChainCarriesTheTurnOfAKeyedBoneAtAndBetweenKeys) {
    struct Case {
        const char* label;
        long frames;
        float shoulder, handX, handY;
    };
    // Halfway through the key pair the shoulder has turned 45 of its 90 degrees on top of the 90
    // of its setup, so it stands at 135. The hand, 20 points out, is then 20 / √2 to the left of
    // the shoulder and as much above it.
    const float r = 20 / std::sqrt(2.0f);
    const Case cases[] = {
        {"setup pose before playing", 0, 90, 10, 20},
        {"halfway between keys", 30, 135, 10 - r, r},
        {"on the last key", 60, 180, -10, 0},
        {"held after a play that does not loop", 100, 180, -10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::SkeletonNode* node = skeleton(kArm);
        // The setup case plays nothing and steps nothing: a new node must have its pose ready at
        // once.
        if (c.frames > 0) node->setAnimation(0, "wave", false);
        stepFrames(c.frames);
        const auto shoulder = bone(node, "shoulder");
        const auto hand = bone(node, "hand");
        EXPECT_NEAR(shoulder.x, 10, 1e-3);
        // The remainder compares angles modulo a full turn, so -180 and 180 count as equal.
        EXPECT_NEAR(std::remainder(shoulder.rotation - c.shoulder, 360.0f), 0, 1e-2);
        EXPECT_NEAR(hand.x, c.handX, 1e-2);
        EXPECT_NEAR(hand.y, c.handY, 1e-2);
        EXPECT_NEAR(std::remainder(hand.rotation - shoulder.rotation, 360.0f), 0, 1e-2);  // its scale turns nothing
        node->removeFromParent();
    }
    // The skeleton scale sizes the whole rig.
    engine::SkeletonNode* doubled = skeleton(kArm, 2);
    // Both the root offset and the length of the arm double: x is 2 × 10, and y is 2 × 20 as the
    // arm points straight up.
    EXPECT_NEAR(bone(doubled, "hand").x, 20, 1e-3);
    EXPECT_NEAR(bone(doubled, "hand").y, 40, 1e-3);
    // bone() answers with NaN for a name that the skeleton lacks, which no comparison with a real
    // position could mistake for a hit.
    EXPECT_TRUE(std::isnan(bone(doubled, "elbow").x));
}

TEST_F(SkeletonPoseTest, SteppedKeysHoldWhileOthersMoveInAStraightLine) {
    struct Case {
        long frames;
        float x, scaleX;
    };
    // translate: 0 -> 10 linear, 10 held (stepped) until 1 s, then 20; scale: 1 until its first
    // key at 0.5 s, then linear to 3 at 1 s.
    const Case cases[] = {{15, 5, 1}, {30, 10, 1}, {45, 10, 2}, {59, 10, 2.0f + 14.0f / 15}, {60, 20, 3}, {80, 20, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        engine::SkeletonNode* node = skeleton(kArm);
        node->setAnimation(0, "slide", false);
        stepFrames(c.frames);
        const engine::SkeletonPose& pose = node->getPose();
        // Keyed translation is added to the setup position, and the root is set up at x = 10.
        EXPECT_NEAR(pose.bones()[0].x, 10 + c.x, 1e-3);
        EXPECT_NEAR(pose.bones()[0].scaleX, c.scaleX, 1e-3);
        node->removeFromParent();
    }
}

// Bones whose own values hold still keep their world transform from the frame before; frame by
// frame, through holds, jumps, a switch of animation and a track laid over and cleared, every
// bone must stand where its chain of local values puts it now.
TEST_F(SkeletonPoseTest, EveryFrameTheWorldFollowsTheChainWhateverHeldStill) {
    // One node goes through all phases, so each starts with the world transforms that the phase
    // before left behind.
    engine::SkeletonNode* node = skeleton(kArm);
    const engine::SkeletonData& data = node->getSkeletonData();
    struct Phase {
        const char* label;
        int track;
        const char* animation;  // null: clears the track
        long frames;
    };
    // 100 frames run past the 90 of "slide", so its held end is covered too. Clearing track 1
    // leaves "wave" on track 0 to go on alone.
    const Phase phases[] = {
        {"slide: the root moves, holds on a stepped key, then jumps", 0, "slide", 100},
        {"wave: the root is back at setup, the shoulder turns", 0, "wave", 70},
        {"lift laid over the wave", 1, "lift", 20},
        {"lift cleared", 1, nullptr, 20},
    };
    for (const Phase& phase : phases) {
        if (phase.animation)
            node->setAnimation(phase.track, phase.animation, false);
        else
            node->clearTrack(phase.track);
        for (long f = 0; f < phase.frames; ++f) {
            stepFrames(1);
            // Fetched anew after each step and compared before the next one.
            const std::vector<engine::SkeletonPose::Bone>& bones = node->getPose().bones();
            std::vector<engine::AffineTransform> expected(bones.size());
            for (size_t i = 0; i < bones.size(); ++i) {
                const engine::SkeletonPose::Bone& b = bones[i];
                const engine::AffineTransform local =
                    engine::skeletonTransform(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
                const int parent = data.bones[i].parent;
                // Parents stand before their children in the list, so the parent's expected
                // transform is already filled in when a child needs it.
                expected[i] = parent < 0 ? local : expected[static_cast<size_t>(parent)] * local;
                const engine::AffineTransform& w = b.world;
                const engine::AffineTransform& e = expected[i];
                // Compared exactly, with no tolerance: the same function on the same local values
                // must give the same floats. A bone that kept its old transform although something
                // above it in the chain moved would differ, however small the move.
                ASSERT_TRUE(w.a == e.a && w.b == e.b && w.c == e.c && w.d == e.d && w.tx == e.tx && w.ty == e.ty)
                    << phase.label << ", frame " << f << ", bone " << data.bones[i].name;
            }
        }
    }
}

TEST_F(SkeletonPoseTest, AHigherTrackOverridesOnlyWhatItKeys) {
    engine::SkeletonNode* node = skeleton(kArm);
    node->setAnimation(0, "slide", true);
    node->setAnimation(1, "lift", true);
    // At 0.75 s "slide" alone would put x at 10 + 10 = 20 and the scale at 2. "lift" keys x as 0,
    // so the root is back at 10 while the scale stays.
    stepFrames(45);
    const engine::SkeletonPose::Bone& root = node->getPose().bones()[0];
    EXPECT_NEAR(root.x, 10, 1e-3);  // lift keys the translation, at its setup x
    EXPECT_NEAR(root.y, 40, 1e-3);
    EXPECT_NEAR(root.scaleX, 2, 1e-3);  // slide's scale still shows
    node->clearTrack(1);
    // One frame is enough for the cleared track to let go: y returns to what "slide" keys and
    // keeps nothing of the 40.
    stepFrames(1);
    EXPECT_NEAR(node->getPose().bones()[0].y, 0, 1e-3);
}

TEST_F(SkeletonPoseTest, AHigherTrackSetsTheColorsItKeysOverTheLowerOnes) {
    engine::SkeletonNode* node = skeleton(R"({
      "bones": [{"name": "root"}],
      "slots": [{"name": "lid", "bone": "root", "color": "#FFFFFFFF"}],
      "animations": [
        {"name": "dim", "duration": 1, "slots": {"lid": {"color": [[0, "#80808080"]]}}},
        {"name": "red", "duration": 1, "slots": {"lid": {"color": [[0, "#FF000040"]]}}}
      ]
    })");
    node->setAnimation(0, "dim", true);
    node->setAnimation(1, "red", true);
    stepFrames(3);
    const float* color = node->getPose().slots()[0].color;
    // The higher color replaces the lower one and is not multiplied with it, or red would be near
    // 0.5. The alpha 0x40 is 64 of 255.
    const float expected[4] = {1, 0, 0, 64 / 255.0f};
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(color[c], expected[c], 1e-3) << "channel " << c;
}

TEST_F(SkeletonPoseTest, ANewAnimationFadesInOverItsMixTime) {
    // The pair ["high", "low", 1] sets one second for going from "high" to "low"; "high" to "turn"
    // has no pair and takes the default of 0.5 s.
    const char* json = R"({
      "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
      "slots": [{"name": "body", "bone": "body"}],
      "mix": {"default": 0.5, "pairs": [["high", "low", 1]]},
      "animations": [
        {"name": "high", "duration": 1, "bones": {"body": {"translate": [[0, 0, 100]]}}},
        {"name": "turn", "duration": 1, "bones": {"body": {"rotate": [[0, 90]]}}},
        {"name": "low", "duration": 1, "bones": {"body": {"translate": [[0, 0, -100]]}}}
      ]
    })";
    struct Case {
        const char* label;
        const char* next;
        float callerMix;  // < 0: the description's
        long frames;      // after the switch
        float y, rotation;
    };
    // Halfway from 100 to -100 is 0. With "turn", 15 frames are half of the default mix: y, which
    // "turn" does not key, is halfway from 100 to its setup 0, and the rotation is halfway from 0
    // to 90.
    const Case cases[] = {
        {"pair mix: start", "low", -1, 0, 100, 0},
        {"pair mix: half", "low", -1, 30, 0, 0},
        {"pair mix: done", "low", -1, 60, -100, 0},
        {"default mix: a value only the old one keys fades to setup", "turn", -1, 15, 50, 45},
        {"default mix: done", "turn", -1, 30, 0, 90},
        {"mix set by the caller", "low", 0.25f, 15, -100, 0},
        {"no mix cuts at once", "low", 0, 0, -100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::SkeletonNode* node = skeleton(json);
        node->setAnimation(0, "high", true);
        stepFrames(10);
        engine::TrackEntry* entry = node->setAnimation(0, c.next, true);
        ASSERT_NE(entry, nullptr);
        // Tests for >= 0 because 0 is a real choice, a hard cut, and -1 means that the
        // description's time stays.
        if (c.callerMix >= 0) entry->mixDuration = c.callerMix;
        // In the cases with 0 frames no time passes between the switch and the reading. The hard
        // cut must show -100 even so, although mixDuration was changed after setAnimation had
        // returned.
        stepFrames(c.frames);
        const engine::SkeletonPose::Bone& body = node->getPose().bones()[1];
        EXPECT_NEAR(body.y, c.y, 1e-2);
        EXPECT_NEAR(body.rotation, c.rotation, 1e-2);
        node->removeFromParent();
    }
}

}  // namespace
