// Skeleton kinds with states of their own: the black hole, the man-eater, the monster head,
// the skull and the cauldron.
#include <gtest/gtest.h>

#include "game/bubbles/BubbleCatalogue.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/CreatureBubbles.h"
#include "tests/game/bubbles/BubbleFixture.h"

namespace bubbletest {
namespace {

using game::BubbleColors;
using game::ColorBubble;

class CreatureKindsTest : public BubbleTest {
protected:
    // An ordinary bubble on the board beside the creature.
    ColorBubble* neighbour(float x = 300, float y = 400) {
        // The 0.6 scale and the free position differ from what the hole sets, so a test can tell
        // whether absorbing changed them.
        ColorBubble* b = placed(ColorBubble::create(BubbleColors::Yellow));
        b->setPosition(x, y);
        b->setScale(0.6f);
        return b;
    }
};

TEST_F(CreatureKindsTest, BlackHoleTakesThreeAndRefusesWhenFull) {
    auto* hole = placed(game::BlackHoleBubble::create());
    hole->setPosition(200, 200);
    ASSERT_NE(hole->holeNode, nullptr);
    EXPECT_EQ(hole->capacity, 3);
    // Null, a bubble of another kind and the hole itself are all refused. The first step below
    // still expects capacity 2, so refusals use up no room.
    EXPECT_FALSE(hole->absorb(nullptr));
    EXPECT_FALSE(hole->absorb(placed(game::createBubbleOfKind(2)))) << "only ordinary bubbles";
    EXPECT_FALSE(hole->absorb(hole));

    struct Step {
        int capacity;
        int opacity;
        const char* animation;
    };
    // The opacities agree with capacity * 255 / 2 in whole numbers: 2 gives 255, 1 gives 127 and 0
    // gives 0.
    const Step steps[] = {{2, 255, "idle"}, {1, 127, "idle"}, {0, 0, "idle"}};
    for (const Step& s : steps) {
        ColorBubble* b = neighbour();
        // The screen position is taken before absorbing, because the move to holeNode changes the
        // space that getPosition is measured in. The bubble must not jump on screen when its
        // parent changes.
        const engine::Vec2 onScreen = b->getParent()->convertToWorldSpace(b->getPosition());
        EXPECT_TRUE(hole->absorb(b));
        EXPECT_EQ(hole->capacity, s.capacity);
        EXPECT_EQ(b->getParent(), hole->holeNode);
        EXPECT_FLOAT_EQ(b->getScale(), 1.0f);
        const engine::Vec2 nowOnScreen = hole->holeNode->convertToWorldSpace(b->getPosition());
        EXPECT_NEAR(nowOnScreen.x, onScreen.x, 0.01);
        EXPECT_NEAR(nowOnScreen.y, onScreen.y, 0.01);
        // The swallow is over within 0.75 s and the bubble has left the hole, so b is not used
        // after this step.
        step(0.75);
        EXPECT_EQ(hole->holeNode->getChildrenCount(), 0u) << "swallowed and gone";
        EXPECT_EQ(hole->viewRoot->getOpacity(), s.opacity) << s.capacity;
        EXPECT_EQ(hole->skeleton->getCurrentAnimationName(), s.animation);
    }
    // Full: a fourth bubble is refused, the count never goes below zero and the hole stays clear.
    ColorBubble* fourth = neighbour();
    EXPECT_FALSE(hole->absorb(fourth));
    EXPECT_EQ(hole->capacity, 0);
    // A refusal must leave the bubble with its old parent.
    EXPECT_EQ(fourth->getParent(), scene());
    // The count is forced below zero by hand. By the same arithmetic -1 would give -127, which
    // wraps to 129 in an unsigned byte and would make the hole visible again.
    hole->capacity = -1;
    hole->refreshView();
    EXPECT_EQ(hole->viewRoot->getOpacity(), 0) << "never wraps to a visible value";
}

TEST_F(CreatureKindsTest, ManEaterSwallowsThreeThenReportsFull) {
    auto* eater = placed(game::ManEaterBubble::create());
    EXPECT_EQ(eater->swallow(placed(game::createBubbleOfKind(3))), 0);
    EXPECT_EQ(eater->swallow(nullptr), 0);
    // The results mean 0 for refused, 1 for eaten with room left and 2 for full. The third bubble
    // is eaten and already reports 2.
    const int expected[] = {1, 1, 2};
    for (int i = 0; i < 3; ++i) {
        ColorBubble* b = neighbour();
        EXPECT_EQ(eater->eatBubble(b), expected[i]) << i;
        EXPECT_EQ(eater->eaten, i + 1);
        EXPECT_EQ(eater->skeleton->getCurrentAnimationName(), "open_mouth");
        EXPECT_EQ(eater->skeleton->getQueuedAnimationNames(), std::vector<std::string>{"idle"});
        // Each meal gets 0.6 s to finish before the next; the eater is hidden after the third one
        // has run its course.
        step(0.6);
    }
    EXPECT_FALSE(eater->viewRoot->isVisible()) << "full after the third";
    EXPECT_EQ(timesPlayed("kvx_dis_improve"), 3);
    ColorBubble* more = neighbour();
    EXPECT_EQ(eater->swallow(more), 2) << "full stays full";
    // Kind 2 gets 2 here, whereas kind 3 got 0 from the empty eater: being full is decided before
    // the kind is looked at.
    EXPECT_EQ(eater->swallow(placed(game::createBubbleOfKind(2))), 2);
    EXPECT_EQ(more->getParent(), scene());
    EXPECT_EQ(eater->eaten, 3);
}

TEST_F(CreatureKindsTest, MonsterHeadOpensItsMouthEveryThirdTurn) {
    auto* head = placed(game::MonsterHeadBubble::create());
    // Nine calls make three full rounds. Calls 1, 4 and 7 play idle2, calls 2, 5 and 8 play idle3,
    // and calls 3, 6 and 9 open the mouth and return true.
    for (int call = 1; call <= 9; ++call) {
        const bool spits = head->tickSpitCounter();
        EXPECT_EQ(spits, call % 3 == 0) << call;
        const char* expected = call % 3 == 1 ? "idle2" : (call % 3 == 2 ? "idle3" : "open_mouth");
        EXPECT_EQ(head->skeleton->getCurrentAnimationName(), expected) << call;
    }
    // The totals match the nine calls: three that open the mouth and six that do not.
    EXPECT_EQ(timesPlayed("kvx_sor_datagram"), 3);
    EXPECT_EQ(timesPlayed("kvx_jum_guid"), 6);
}

TEST_F(CreatureKindsTest, SkullOpensOnceAndClosesOnlyWhenOpen) {
    auto* skull = placed(game::SkullBubble::create());
    EXPECT_EQ(skull->skeleton->getCurrentAnimationName(), "skull_idle");
    skull->close();
    EXPECT_EQ(skull->skeleton->getCurrentAnimationName(), "skull_idle") << "a closed skull does nothing";
    // The number of children before opening is the baseline for checking later that the particles
    // removed themselves.
    const size_t parts = skull->viewRoot->getChildrenCount();
    skull->openTowards(engine::Vec2(120, 0));
    EXPECT_TRUE(skull->isOpen);
    EXPECT_EQ(skull->skeleton->getCurrentAnimationName(), "skull_open");
    EXPECT_FLOAT_EQ(skull->skeleton->getTimeScale(), 3);
    const size_t withParticles = skull->viewRoot->getChildrenCount();
    // Opening an open skull is a different step: it plays skull_go, brings the pace back from 3 to
    // 1 and must not add a second set of particles.
    skull->open(engine::Vec2(120, 0));
    EXPECT_EQ(skull->skeleton->getCurrentAnimationName(), "skull_go");
    EXPECT_FLOAT_EQ(skull->skeleton->getTimeScale(), 1);
    EXPECT_EQ(skull->viewRoot->getChildrenCount(), withParticles) << "no particles from an open skull";
    step(0.6);
    EXPECT_EQ(skull->viewRoot->getChildrenCount(), parts) << "the particles went";
    skull->close();
    EXPECT_FALSE(skull->isOpen);
    EXPECT_EQ(skull->skeleton->getCurrentAnimationName(), "skull_close");
    EXPECT_EQ(skull->skeleton->getQueuedAnimationNames(), std::vector<std::string>{"skull_idle"});
}

TEST_F(CreatureKindsTest, CauldronDropFallsItsRows) {
    auto* cauldron = placed(game::CauldronBubble::create());
    cauldron->dropRows = 3;
    // The drop removes itself from its parent when it finishes. The RefPtr keeps it alive so that
    // its position and parent can still be read afterwards.
    engine::RefPtr<engine::Sprite> drop(cauldron->playDrop());
    ASSERT_TRUE(drop);
    EXPECT_EQ(cauldron->skeleton->getCurrentAnimationName(), "move");
    // playDrop returns a sprite without a place on the scene; the caller adds it and sets where
    // the fall starts.
    scene()->addChild(drop.get());
    drop->setPosition(100, 500);
    step(0.2);
    EXPECT_FALSE(drop->isVisible());
    step(0.2);
    EXPECT_TRUE(drop->isVisible());
    step(0.4);
    // Three rows of 120 are 360, so a drop that starts at 500 ends at 140, within 0.8 s in all.
    EXPECT_NEAR(drop->getPositionY(), 500 - 360, 0.5) << "three rows of 120";
    EXPECT_EQ(drop->getParent(), nullptr) << "and then it goes";

    // A negative row count must act as zero and not lift the drop upwards. The effect still ends
    // by removing itself.
    cauldron->dropRows = -4;
    engine::RefPtr<engine::Sprite> none(cauldron->makeDropEffect());
    scene()->addChild(none.get());
    none->setPosition(10, 10);
    step(0.5);
    EXPECT_EQ(none->getPosition(), engine::Vec2(10, 10)) << "no rows to fall";
    EXPECT_EQ(none->getParent(), nullptr);
}

TEST_F(CreatureKindsTest, CreaturesIdleOutOfStep) {
    std::set<float> scales;
    // If the three paces are equally likely, thirty bees miss one of them about once in 60,000
    // runs, so the check for all three below is practically stable.
    for (int i = 0; i < 30; ++i) {
        auto* bee = dynamic_cast<game::SkeletonBubble*>(game::createBubbleOfKind(66));
        ASSERT_NE(bee, nullptr);
        const float s = bee->skeleton->getTimeScale();
        EXPECT_TRUE(std::abs(s - 0.95f) < 1e-4 || std::abs(s - 1.0f) < 1e-4 || std::abs(s - 1.05f) < 1e-4) << s;
        scales.insert(s);
    }
    EXPECT_EQ(scales.size(), 3u);
    auto* skull = dynamic_cast<game::SkeletonBubble*>(game::createBubbleOfKind(54));
    // The skull's opening steps set its pace themselves, 3 and then 1, so it starts from exactly 1
    // and takes no random pace.
    EXPECT_FLOAT_EQ(skull->skeleton->getTimeScale(), 1.0f) << "the skull keeps its own pace";
}

}  // namespace
}  // namespace bubbletest
