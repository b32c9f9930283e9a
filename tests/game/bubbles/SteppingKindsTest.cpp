// Kinds with a step of their own: arrows and rotators, signs and counters, locks, toggles,
// vines, cracks, fans, clouds, cannons and the wide special.
#include <gtest/gtest.h>

#include "engine/core/Sprite.h"
#include "engine/layout/LayoutNodeInfo.h"
#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/bubbles/BubbleLooks.h"
#include "game/bubbles/CountingBubbles.h"
#include "game/bubbles/CrackBubble.h"
#include "game/bubbles/SwitchingBubbles.h"
#include "game/bubbles/TurningBubbles.h"
#include "tests/game/bubbles/BubbleFixture.h"

namespace bubbletest {
namespace {

// A null node, or one that is not a Sprite, gives "<no sprite>", so a wrong node fails the
// comparison with a readable text instead of crashing the test.
std::string frameOf(engine::Node* node) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    return sprite ? sprite->getSourceName() : std::string("<no sprite>");
}

class SteppingKindsTest : public BubbleTest {};

TEST_F(SteppingKindsTest, RotatorsTurnBySixths) {
    struct Case {
        const char* what;
        int direction;
        std::vector<int> angles;
    };
    // A rotator's angle wraps into 0..359 and moves against the sign of its direction: +1 goes
    // from 0 to 300, -1 from 0 to 60. The seventh value checks the wrap past 0.
    const Case rotators[] = {{"rotator +1", 1, {300, 240, 180, 120, 60, 0, 300}}, {"rotator -1", -1, {60, 120, 180}}};
    for (const Case& c : rotators) {
        auto* r = placed(game::RotatorBubble::create(0, c.direction));
        for (int expected : c.angles) {
            r->rotateStep();
            EXPECT_EQ(r->angle, expected) << c.what;
        }
        // The angle changes at once, but the view takes time to turn. All the steps above ran
        // without a frame between them, so the view must still end on the last angle.
        step(0.4);
        // The rotation may be stored as a negative or as more than a full turn; adding 720 before
        // fmod brings both into 0..360. For example, -60 becomes 660 and then 300.
        EXPECT_NEAR(std::fmod(r->viewRoot->getRotation() + 720, 360.0), c.angles.back(), 0.01) << c.what;
    }
    // Rings turn with the sign of their direction, the opposite of the rotators, and keep negative
    // angles: -300 is followed by 0 rather than -360.
    const Case rings[] = {{"ring -1", -1, {-60, -120, -180, -240, -300, 0, -60}}, {"ring +1", 1, {60, 120, 180}}};
    for (const Case& c : rings) {
        auto* r = placed(game::RotatorBubbleKind48::create(c.direction));
        // Direction -1 mirrors the arrow through a negative X scale, so the picture points the way
        // the ring turns.
        EXPECT_FLOAT_EQ(r->arrow->getScaleX(), static_cast<float>(c.direction));
        for (int expected : c.angles) {
            r->rotateStep();
            EXPECT_EQ(r->angle, expected) << c.what;
        }
    }
    // Level codes: 0, 120 and 60 degrees turning one way, then the same the other way.
    const std::pair<int, std::pair<int, int>> codes[] = {{149, {0, -1}}, {150, {120, -1}}, {151, {60, -1}},
                                                         {152, {0, 1}},  {153, {120, 1}},  {154, {60, 1}}};
    for (const auto& [code, expected] : codes) {
        auto* r = game::RotatorBubble::createFromLevelCode(code);
        EXPECT_EQ(r->angle, expected.first) << code;
        EXPECT_EQ(r->direction, expected.second) << code;
        // A bubble made from a level code shows its angle from the start, without a turn to wait
        // for.
        EXPECT_FLOAT_EQ(r->viewRoot->getRotation(), static_cast<float>(expected.first)) << code;
    }
}

TEST_F(SteppingKindsTest, DirectionArrowFlipsWhenTheTurnEnds) {
    auto* d = placed(game::DirectionBubble::create(-30));
    EXPECT_FLOAT_EQ(d->arrow->getRotation(), -30);
    d->flipAngle();
    EXPECT_EQ(d->angle, -30) << "the angle changes when the 0.2 s turn ends";
    step(0.25);
    EXPECT_EQ(d->angle, 30);
    EXPECT_FLOAT_EQ(d->arrow->getRotation(), 30);
    // Two flips in a row come back to where they started.
    d->flipAngle();
    // 0.05 s is shorter than the 0.2 s turn, so the second flip arrives while the first is still
    // running. A single flip would end on -30; both together must end on 30 again.
    step(0.05);
    d->flipAngle();
    step(0.25);
    EXPECT_EQ(d->angle, 30);
}

TEST_F(SteppingKindsTest, SignFlipsWithItsPicture) {
    auto* s = placed(game::SignBubble::create(1));
    EXPECT_EQ(frameOf(s->signSprite), "zoo/enclosing/path_comparison.png");
    s->flipSign();
    // Unlike the arrow's angle, the sign and its picture change within the call, so no step is
    // needed before checking them.
    EXPECT_EQ(s->sign, -1);
    EXPECT_EQ(frameOf(s->signSprite), "zoo/enclosing/path_framework.png");
    s->flipSign();
    EXPECT_EQ(s->sign, 1);
}

TEST_F(SteppingKindsTest, CounterCountsDownToZero) {
    auto* c = placed(game::CounterBubble::create());
    EXPECT_EQ(frameOf(c->digit), "zoo/enclosing/border/wond_tall.png");
    struct Step {
        bool result;
        int count;
        const char* digit;
    };
    // The first call leaves 4, so a new counter starts at 5. The result is true while something is
    // left: going from 2 to 1 gives true, going from 1 to 0 gives false, and a further call stays
    // at 0 and gives false again.
    const Step steps[] = {{true, 4, "zoo/enclosing/border/wond_import.png"},
                          {true, 3, "zoo/enclosing/border/wond_wood.png"},
                          {true, 2, "zoo/enclosing/border/wond_wonderful.png"},
                          {true, 1, "zoo/enclosing/border/wond_movie.png"},
                          // At 1: false, 0 has no picture, so the last one stays.
                          {false, 0, "zoo/enclosing/border/wond_movie.png"},
                          {false, 0, "zoo/enclosing/border/wond_movie.png"}};
    for (const Step& s : steps) {
        // This call must come first in the loop, since the two checks below read the state it
        // leaves.
        EXPECT_EQ(c->countDown(), s.result) << s.count;
        EXPECT_EQ(c->count, s.count);
        EXPECT_EQ(frameOf(c->digit), s.digit) << s.count;
    }
}

TEST_F(SteppingKindsTest, CounterEffectHidesTheNewDigitAtZero) {
    auto* c = placed(game::CounterBubble::create());
    // Setting the field directly skips four countdowns and leaves the digit sprite as it was. The
    // old digit in the effect must therefore come from the count, not from the picture shown
    // before.
    c->count = 1;
    c->countDown();
    // The countdown has just added its effect, so it is the last child of the view. No step runs
    // before the checks, so it has had no time to play out.
    engine::Node* effect = c->viewRoot->getChildren().back();
    // The effect holds the old digit under entry 3055 and the new one under 3057. The digit itself
    // has entry 3054 in both groups, so each lookup has to go through its group first.
    engine::Node* before = game::looks::childByEntry(game::looks::childByEntry(effect, 3055), 3054);
    engine::Node* after = game::looks::childByEntry(effect, 3057);
    ASSERT_NE(before, nullptr);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(frameOf(before), "zoo/enclosing/border/wond_movie.png");
    // The count is now 0, which has no picture, so the new digit's nodes are hidden rather than
    // left showing a wrong number.
    EXPECT_FALSE(game::looks::childByEntry(after, 3054)->isVisible());
    EXPECT_FALSE(game::looks::childByEntry(after, 3061)->isVisible());
}

TEST_F(SteppingKindsTest, LockCountsOnlyWhileActive) {
    auto* lock = placed(game::CountdownLockBubble::create(5, false));
    EXPECT_FALSE(lock->lockNode->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Text*>(lock->numberText)->getTextColor(), engine::Color4B(128, 128, 128, 255))
        << "grey while inactive";
    // The argument says whether the lock is to be active after this call; whether this call counts
    // depends on the state before it. An inactive lock given true therefore only wakes up at 5,
    // and the next call is the first to count, giving 4.
    EXPECT_FALSE(lock->countDown(false));
    EXPECT_EQ(lock->count, 5) << "an inactive lock never counts";
    EXPECT_FALSE(lock->countDown(true));
    EXPECT_EQ(lock->count, 5) << "activation takes effect after the step";
    EXPECT_TRUE(lock->active);
    EXPECT_TRUE(lock->lockNode->isVisible());
    EXPECT_FALSE(lock->countDown(true));
    EXPECT_EQ(lock->count, 4);
    auto* text = dynamic_cast<engine::Text*>(lock->numberText);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getTextColor(), engine::Color4B(255, 255, 255, 255));
    // At 4 the number is plain white and no animation range has been started. The warning begins
    // at 3, with red text and frames 30 to 48.
    EXPECT_EQ(lock->viewTimeline->getEndFrame(), 0);
    EXPECT_FALSE(lock->countDown(true));
    EXPECT_EQ(lock->count, 3);
    EXPECT_EQ(text->getString(), "3");
    EXPECT_EQ(text->getTextColor(), engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(lock->viewTimeline->getStartFrame(), 30);
    EXPECT_EQ(lock->viewTimeline->getEndFrame(), 48);
    for (int expected : {2, 1}) {
        EXPECT_FALSE(lock->countDown(true));
        EXPECT_EQ(lock->count, expected);
    }
    // The lock was active before this call, so it still counts from 1 to 0 and opens, although the
    // argument switches it off.
    EXPECT_TRUE(lock->countDown(false));
    EXPECT_EQ(lock->count, 0);
    EXPECT_TRUE(lock->countDown(true)) << "an open lock stays open";
}

TEST_F(SteppingKindsTest, ToggleStandsOnItsStateFrame) {
    auto* t = placed(game::ToggleBubble::create(true));
    // Frame 30 is the resting picture of the on state and frame 0 that of the off state.
    EXPECT_EQ(t->viewTimeline->getCurrentFrame(), 30);
    t->change();
    EXPECT_FALSE(t->state);
    // Switching off plays frames 80 to 110, which end on neither resting frame. refreshView then
    // jumps straight to the resting frame of the current state.
    EXPECT_EQ(t->viewTimeline->getStartFrame(), 80);
    EXPECT_EQ(t->viewTimeline->getEndFrame(), 110);
    t->refreshView();
    EXPECT_EQ(t->viewTimeline->getCurrentFrame(), 0);
}

TEST_F(SteppingKindsTest, VineGrowsToOneAndIsCutBack) {
    auto* v = placed(game::VineBubble::create());
    EXPECT_FALSE(v->isAlive());
    // Growing raises life by one step and stops at 1, so the second call below changes nothing.
    v->setGrowing(true);
    EXPECT_EQ(v->life, 1);
    EXPECT_TRUE(v->isGrown());
    v->setGrowing(true);
    EXPECT_EQ(v->life, 1);
    v->showGrowth();
    EXPECT_EQ(v->viewTimeline->getCurrentFrame(), 27);
    // Cutting back sends a grown vine from 1 to -2 in one call, so it cannot grow back at once:
    // the next growing step reaches only -1.
    v->stepGrowth(false);
    EXPECT_EQ(v->life, -2);
    v->showGrowth();
    EXPECT_EQ(v->viewTimeline->getCurrentFrame(), 85);
    v->setGrowing(true);
    EXPECT_EQ(v->life, -1);
}

TEST_F(SteppingKindsTest, CrackBreaksOnTheThirdTouch) {
    auto* crack = placed(game::CrackBubble::create(0, 60));
    EXPECT_EQ(crack->viewTimeline->getCurrentFrame(), 0);
    EXPECT_FLOAT_EQ(crack->viewRoot->getRotation(), 60);
    // The overlay is a node apart from viewRoot, so it needs the same rotation set on it or the
    // crack would not line up with the bubble.
    EXPECT_FLOAT_EQ(crack->crackOverlay->getRotation(), 60);
    // Each of the first two hits plays the next 30 frames, 0 to 30 and then 30 to 60, on the
    // bubble and its overlay. The third returns true, which means the bubble breaks.
    EXPECT_FALSE(crack->takeHit());
    EXPECT_EQ(crack->viewTimeline->getEndFrame(), 30);
    EXPECT_EQ(crack->crackTimeline->getEndFrame(), 30);
    EXPECT_FALSE(crack->takeHit());
    EXPECT_EQ(crack->viewTimeline->getStartFrame(), 30);
    EXPECT_EQ(crack->viewTimeline->getEndFrame(), 60);
    EXPECT_TRUE(crack->takeHit());
    EXPECT_EQ(crack->crackStage, 3);

    auto* below = game::CrackBubble::create(-1, 0);
    // A stage of -1 needs one extra hit: this one only brings it to 0, the stage an ordinary crack
    // starts from.
    EXPECT_FALSE(below->takeHit());
    EXPECT_EQ(below->crackStage, 0);
    for (int stage : {1, 2, 5}) {
        auto* c = placed(game::CrackBubble::create(stage, 0));
        // The resting frame is 30 per stage and stops at 60, so a stage of 5 looks like stage 2.
        EXPECT_EQ(c->viewTimeline->getCurrentFrame(), stage == 1 ? 30 : 60);
    }
}

TEST_F(SteppingKindsTest, CrackOverlayWithoutBoardSitsOnTheBubble) {
    auto* crack = placed(game::CrackBubble::create(0, 0));
    ASSERT_TRUE(crack->crackOverlay);
    EXPECT_EQ(crack->crackOverlay->getParent(), crack);
}

TEST_F(SteppingKindsTest, FanBlowsOverItsWindLength) {
    struct Case {
        int code;
        bool on;
        int angle;
        int mode;
    };
    // Within each run of codes the angle falls by 60 per code, starting at 0 for 173, 177 and 181.
    // Code 183 is two past 181, so 360 - 120 = 240. The runs differ in whether the fan starts on
    // and in its mode.
    const Case codes[] = {{173, true, 0, 2},    {174, true, 300, 2},  {176, true, 180, 2}, {177, false, 0, 2},
                          {180, false, 180, 2}, {181, true, 0, 1},    {183, true, 240, 1}, {184, true, 180, 1}};
    for (const Case& c : codes) {
        auto* fan = game::FanBubble::createFromLevelCode(c.code);
        EXPECT_EQ(fan->on, c.on) << c.code;
        EXPECT_EQ(fan->angle, c.angle) << c.code;
        EXPECT_EQ(fan->mode, c.mode) << c.code;
    }
    auto* fan = placed(game::FanBubble::create(true, 180, 2));
    fan->windLength = 4;
    // Setting windLength alone shows nothing; refreshView applies it. With a length of 4, segments
    // 0 to 3 are visible and the rest hidden.
    fan->refreshView();
    for (int i = 0; i < game::FanBubble::kWindSegments; ++i) EXPECT_EQ(fan->segments[i]->isVisible(), i < 4) << i;
    EXPECT_FLOAT_EQ(fan->mirrorPart->getScaleY(), -1);
    EXPECT_FLOAT_EQ(fan->viewRoot->getRotation(), 180);
    EXPECT_EQ(fan->viewTimeline->getStartFrame(), 10);
    fan->change();
    EXPECT_FALSE(fan->on);
    for (int i = 0; i < game::FanBubble::kWindSegments; ++i) EXPECT_FALSE(fan->segments[i]->isVisible());
    EXPECT_EQ(fan->viewTimeline->getCurrentFrame(), 0);
    // A length beyond the last segment just shows them all. It is set before change(), which
    // redraws the wind as it switches the fan back on.
    fan->windLength = 99;
    fan->change();
    for (int i = 0; i < game::FanBubble::kWindSegments; ++i) EXPECT_TRUE(fan->segments[i]->isVisible());
    auto* fixed = placed(game::FanBubble::create(true, 0, 1));
    fixed->change();
    EXPECT_TRUE(fixed->on) << "a mode-1 fan never switches";
}

TEST_F(SteppingKindsTest, CannonFiresOnEveryNthStep) {
    struct Case {
        int shotsToFire;
        std::vector<std::pair<bool, const char*>> calls;  // fired, animation after the call
    };
    // Each row lists successive calls. A cannon that fires every third step stays at fire_off,
    // then shows fire_on one step ahead of the shot, then fires and starts over. With 2 the
    // waiting step is already the charged one, and with 1 or 0 every call fires.
    const Case cases[] = {
        {2, {{false, "fire_on"}, {true, "fire"}, {false, "fire_on"}, {true, "fire"}}},
        {3, {{false, "fire_off"}, {false, "fire_on"}, {true, "fire"}, {false, "fire_off"}}},
        {1, {{true, "fire"}, {true, "fire"}}},
        {0, {{true, "fire"}, {true, "fire"}}},  // taken as every step
    };
    for (const Case& c : cases) {
        auto* cannon = placed(game::CannonBubble::create(c.shotsToFire));
        cannon->setPosition(100, 100);
        EXPECT_EQ(cannon->cannon->getCurrentAnimationName(), "fire_off");
        int call = 0;
        for (const auto& [fired, animation] : c.calls) {
            // The result is known at once, but the animation is checked only after the cannon has
            // finished turning to its target.
            EXPECT_EQ(cannon->tryFire(engine::Vec2(200, 200)), fired) << c.shotsToFire << " call " << call;
            step(0.35);  // the turn to the target
            EXPECT_EQ(cannon->cannon->getCurrentAnimationName(), animation) << c.shotsToFire << " call " << call;
            ++call;
        }
    }
    auto* cannon = placed(game::CannonBubble::create(1));
    cannon->setPosition(0, 0);
    cannon->tryFire(engine::Vec2(0, 100));
    step(0.35);
    // A rotation of -90 and one of 270 are the same pose, so both pass: -90 + 720 = 630, and the
    // remainder by 360 is 270.
    EXPECT_NEAR(std::fmod(cannon->cannon->getRotation() + 720, 360.0), 270, 0.01) << "faces straight up";
    // This is long enough for the shot to end. As this cannon fires on every step, it goes
    // straight to the charged animation rather than to fire_off.
    step(1.0);
    EXPECT_EQ(cannon->cannon->getCurrentAnimationName(), "fire_on") << "charged again for the next step";
}

TEST_F(SteppingKindsTest, CloudSwitchesOnAndOff) {
    struct Case {
        int code;
        int size;
        bool on;
    };
    const Case codes[] = {{72, 3, true}, {73, 3, false}, {76, 2, true}, {77, 2, false}};
    for (const Case& c : codes) {
        auto* cloud = game::BlackCloudBubble::create(c.code);
        EXPECT_EQ(cloud->cloudSize, c.size);
        EXPECT_EQ(cloud->cloudOn, c.on);
    }
    engine::Node* layer = engine::Node::create();
    scene()->addChild(layer);
    {
        auto* cloud = placed(game::BlackCloudBubble::create(73));
        cloud->setPosition(40, 80);
        cloud->attachCloudSkeleton(layer);
        // Attaching twice must leave one skeleton; a second would stay in the layer untouched by
        // later toggles.
        cloud->attachCloudSkeleton(layer);
        ASSERT_EQ(layer->getChildrenCount(), 1u);
        EXPECT_FALSE(cloud->cloudSkeleton->isVisible());
        // The animation names end in the cloud's size, and a cloud that is off already holds its
        // looping animation while hidden.
        EXPECT_EQ(cloud->cloudSkeleton->getCurrentAnimationName(), "circulate3");
        cloud->toggleCloud();
        EXPECT_TRUE(cloud->cloudOn);
        EXPECT_TRUE(cloud->cloudSkeleton->isVisible());
        EXPECT_EQ(cloud->cloudSkeleton->getCurrentAnimationName(), "start3");
        // The start animation has to end before the looping one takes over, hence the wait of more
        // than a second.
        step(1.3);
        EXPECT_EQ(cloud->cloudSkeleton->getCurrentAnimationName(), "circulate3");
        cloud->toggle();
        EXPECT_EQ(cloud->cloudSkeleton->getCurrentAnimationName(), "end3");
        cloud->setPosition(60, 90);
        // The skeleton lives in the layer and does not move with the bubble by itself. It takes
        // over the bubble's position on the next frame, so one frame has to pass.
        step(1.0 / 60);
        EXPECT_EQ(cloud->cloudSkeleton->getPosition(), engine::Vec2(60, 90));
        // The bubble is not touched after this line. Its skeleton belongs to the layer, so it goes
        // away only in the frame stepped below.
        cloud->removeFromParent();
    }
    step(1.0 / 60);
    EXPECT_EQ(layer->getChildrenCount(), 0u) << "the cloud goes with its bubble";

    auto* own = placed(game::BlackCloudBubble::create(76));
    // Without a layer the skeleton becomes a child of the bubble itself.
    own->attachCloudSkeleton(nullptr);
    EXPECT_EQ(own->cloudSkeleton->getParent(), own);
}

TEST_F(SteppingKindsTest, WideSpecialShowsItsVariantAndMarkers) {
    for (int variant : {1, 3}) {
        auto* wide = placed(game::BubbleType44::create(variant));
        EXPECT_EQ(wide->partA->isVisible(), variant == 3);
        EXPECT_EQ(wide->partB->isVisible(), variant == 1);
        EXPECT_FALSE(wide->markerA->isVisible());
        wide->markDistance = 0;
        // The markers follow markDistance only when the view is refreshed; a distance of 0 already
        // counts as marked.
        wide->refreshView();
        EXPECT_TRUE(wide->markerA->isVisible());
        EXPECT_TRUE(wide->markerB->isVisible());
        EXPECT_FALSE(game::looks::childByEntry(wide->viewRoot, 1752)->isVisible()) << "the markers replace the highlight";
    }
}

TEST_F(SteppingKindsTest, WallsAndLineBlasts) {
    struct Case {
        int code;
        int entry;
        float rotation;
    };
    // Each code picks both a layout and a rotation, so codes that share a layout, such as 22 and
    // 30, differ only in how it is turned.
    const Case walls[] = {{22, 3063, 0}, {23, 3062, 0}, {30, 3063, -60}, {33, 3062, 60}, {43, 3064, -60}};
    for (const Case& c : walls) {
        auto* wall = game::BounceWallBubble::create(c.code);
        EXPECT_EQ(wall->type, 24);
        EXPECT_EQ(wall->wallCode, c.code);
        EXPECT_EQ(engine::getLayoutFile(wall->viewRoot), game::layoutName(c.entry)) << c.code;
        EXPECT_FLOAT_EQ(wall->viewRoot->getRotation(), c.rotation) << c.code;
        EXPECT_EQ(wall->getChildrenCount(), 1u) << "the empty look was replaced";
    }
    for (int angle : {0, 60, 120, 180, 240, 300}) {
        auto* blast = placed(game::DirectionalBlastBubble::create(angle));
        EXPECT_FLOAT_EQ(blast->viewRoot->getRotation(), static_cast<float>(angle));
        // Angles with a negative cosine are mirrored as well as turned. At 180 degrees a plain
        // turn would put the picture upside down; with the Y scale at -1 it ends up flipped left
        // to right only.
        EXPECT_FLOAT_EQ(blast->viewRoot->getScaleY(), angle == 120 || angle == 180 || angle == 240 ? -1.0f : 1.0f);
    }
}

}  // namespace
}  // namespace bubbletest
