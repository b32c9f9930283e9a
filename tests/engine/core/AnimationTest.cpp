/*
 * Checks frame animations from building to playback: an Animation lists named frames with a delay,
 * and an Animate action plays it on a node. Playback tests put a sprite in the fixture's scene,
 * start the action, advance time with stepFrames and ask which atlas frame the sprite shows.
 * Delays are written as multiples of 1/60 second, so the expected image can be counted step by
 * step. The animation cache is shared by the whole process and is therefore emptied after each
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Animation.h"
#include "engine/core/Sprite.h"
#include "tests/engine/layout/LayoutFixture.h"

using engine::Animate;
using engine::Animation;
using engine::AnimationCache;
using engine::Sprite;
using engine::SpriteFrameCache;

namespace {

class AnimationTest : public layout_test::LayoutTest {
protected:
    // Cached animations are dropped while the base fixture is still up, so none carries over into
    // the next test.
    void TearDown() override {
        AnimationCache::instance().removeAll();
        layout_test::LayoutTest::TearDown();
    }
    Sprite* addSprite(const char* frame) {
        Sprite* s = Sprite::createWithSpriteFrameName(frame);
        scene()->addChild(s);
        return s;
    }
    // The frame a sprite shows, by its atlas name ("" when it shows something else).
    static std::string shown(Sprite* sprite) {
        // Frames are matched by pointer, so the sprite must show the very frame the cache holds
        // under that name. Only these five names are known; any other frame gives an empty string,
        // or the missing name with a prefix.
        for (const char* name : {"atlas/red.png", "atlas/run1.png", "atlas/run2.png", "atlas/run3.png", "atlas/run4.png"})
            if (sprite->getSpriteFrame() == SpriteFrameCache::instance().getSpriteFrameByName(name)) return name;
        return sprite->isMissing() ? "missing:" + sprite->getSourceName() : "";
    }
};

std::vector<std::string> names(const Animation* a) {
    std::vector<std::string> out;
    for (const Animation::Frame& f : a->getFrames()) out.push_back(f.name);
    return out;
}

// Only the first %d is replaced; other percent signs stay as text, so "a%s%d%n.png" from -1 gives
// "a%s-1%n.png". A first number above the last counts down, 3 to 1 giving three frames, and a
// pattern with no placeholder repeats its name once per number.
TEST_F(AnimationTest, PatternsNumberTheFirstPlaceholderOnly) {
    struct Case {
        const char* pattern;
        int first, last;
        std::vector<std::string> expected;
    } cases[] = {
        {"atlas/run%d.png", 1, 4, {"atlas/run1.png", "atlas/run2.png", "atlas/run3.png", "atlas/run4.png"}},
        {"type%d.png", 3, 1, {"type3.png", "type2.png", "type1.png"}},
        {"a%s%d%n.png", -1, 0, {"a%s-1%n.png", "a%s0%n.png"}},  // never a printf format
        {"fixed.png", 0, 1, {"fixed.png", "fixed.png"}},
    };
    for (const Case& c : cases) {
        Animation* a = Animation::createWithPattern(c.pattern, c.first, c.last, 0.1f);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(names(a), c.expected) << c.pattern;
    }
    Animation* run = Animation::createWithPattern("atlas/run%d.png", 1, 4, 0.1f);
    // The atlas frames are already looked up when the animation is built, before any sprite plays
    // it. The duration is four frames of 0.1 s.
    for (const Animation::Frame& f : run->getFrames()) EXPECT_NE(f.frame.get(), nullptr) << f.name;
    EXPECT_NEAR(run->getDuration(), 0.4, 1e-6);
}

// Both cases last eight steps: 4 images x 2 steps x 1 loop, and 4 x 1 x 2. In the first, run1
// stays through step 1 and run2 appears at step 2. In the second, step 4 wraps round to run1, but
// step 8 ends the action and stays on run4 instead of wrapping again.
TEST_F(AnimationTest, AnimateShowsEachFrameForItsDelayAndEndsOnTheLast) {
    struct Case {
        unsigned loops;
        int framesPerImage;
        std::vector<std::string> afterEachStep;
    } cases[] = {
        {1, 2,
         {"atlas/run1.png", "atlas/run2.png", "atlas/run2.png", "atlas/run3.png", "atlas/run3.png", "atlas/run4.png",
          "atlas/run4.png", "atlas/run4.png"}},
        {2, 1,
         {"atlas/run2.png", "atlas/run3.png", "atlas/run4.png", "atlas/run1.png", "atlas/run2.png", "atlas/run3.png",
          "atlas/run4.png", "atlas/run4.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        Sprite* sprite = addSprite("atlas/red.png");
        Animation* anim = Animation::createWithPattern("atlas/run%d.png", 1, 4, c.framesPerImage / 60.0f, c.loops);
        sprite->runAction(Animate::create(anim));
        // The first image shows as soon as the action starts, before any time has passed.
        EXPECT_EQ(shown(sprite), "atlas/run1.png");
        for (const std::string& expected : c.afterEachStep) {
            stepFrames(1);
            EXPECT_EQ(shown(sprite), expected);
        }
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
        sprite->removeFromParent();
    }
}

TEST_F(AnimationTest, TheOriginalFrameComesBackWhenAsked) {
    Sprite* sprite = addSprite("atlas/red.png");
    Animation* anim = Animation::createWithPattern("atlas/run%d.png", 1, 2, 1 / 60.0f);
    anim->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(anim));
    // Two images of one step each: the first step moves on to run2, the second reaches the end and
    // brings red back. Without the flag run2 would stay.
    stepFrames(1);
    EXPECT_EQ(shown(sprite), "atlas/run2.png");
    stepFrames(1);
    EXPECT_EQ(shown(sprite), "atlas/red.png");
}

TEST_F(AnimationTest, AMissingFrameKeepsItsTimeAndShowsThePlaceholder) {
    Sprite* sprite = addSprite("atlas/red.png");
    Animation* anim =
        Animation::createWithFrameNames({"atlas/run1.png", "atlas/nope.png", "atlas/run3.png"}, 1 / 60.0f);
    // The unknown name still takes a slot, so run3 comes at step 2 as it would if every frame were
    // found.
    ASSERT_EQ(anim->getFrameCount(), 3u);
    sprite->runAction(Animate::create(anim));
    stepFrames(1);
    EXPECT_EQ(shown(sprite), "missing:atlas/nope.png");
    stepFrames(1);
    EXPECT_EQ(shown(sprite), "atlas/run3.png");
}

TEST_F(AnimationTest, ReverseAndOtherTargets) {
    Sprite* sprite = addSprite("atlas/red.png");
    // Held by a RefPtr because it is played again after several frames have been stepped, by which
    // time the creator's own reference is gone.
    engine::RefPtr<Animation> anim = Animation::createWithPattern("atlas/run%d.png", 1, 3, 1 / 60.0f);
    // Reversing yields an action with an animation of its own; the names in the original keep
    // their order.
    Animate* backwards = Animate::create(anim.get())->reverse();
    ASSERT_NE(backwards, nullptr);
    EXPECT_EQ(names(backwards->getAnimation()),
              (std::vector<std::string>{"atlas/run3.png", "atlas/run2.png", "atlas/run1.png"}));
    sprite->runAction(backwards);
    // Run3 shows at the start, run2 after one step and run1 after two; the third step ends the
    // action on run1.
    stepFrames(3);
    EXPECT_EQ(shown(sprite), "atlas/run1.png");

    // On a node that is not a sprite the animation runs its time and changes nothing.
    engine::Node* plain = engine::Node::create();
    scene()->addChild(plain);
    plain->runAction(Animate::create(anim.get()));
    stepFrames(3);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
    // With no animation there is nothing to play, so no action is made and the caller gets null.
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST_F(AnimationTest, TheCacheKeepsAnimationsByName) {
    AnimationCache& cache = AnimationCache::instance();
    Animation* anim = Animation::createWithPattern("atlas/run%d.png", 1, 4, 0.05f);
    cache.addAnimation(anim, "run");
    // Adding null is harmless and leaves the name unknown, so looking it up gives null just like a
    // name that was not added.
    cache.addAnimation(nullptr, "nothing");
    stepFrames(1);  // the creator's reference is gone; the cache keeps it
    EXPECT_EQ(cache.getAnimation("run"), anim);
    EXPECT_EQ(cache.getAnimation("nothing"), nullptr);
    cache.removeAnimation("run");
    EXPECT_EQ(cache.getAnimation("run"), nullptr);
}

}  // namespace
