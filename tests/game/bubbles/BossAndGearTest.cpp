// The boss's state guards, the mirror's skins and hits, and the gear's look and turn.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/base/LayoutNames.h"
#include "game/bubbles/BossBubbles.h"
#include "game/bubbles/GearBubble.h"
#include "tests/game/bubbles/BubbleFixture.h"

namespace bubbletest {
namespace {

using game::BossBubble;
using game::BubbleColors;
using game::GearBubble;

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class BossAndGearTest : public BubbleTest {};

TEST_F(BossAndGearTest, BossStateGuards) {
    auto* boss = placed(BossBubble::create());
    // The rest of the test dereferences the skeleton, so a missing one ends it here.
    ASSERT_NE(boss->villainSkeleton, nullptr);
    EXPECT_EQ(boss->villainSkeleton->getCurrentAnimationName(), "idle");

    boss->stopThrowing();
    EXPECT_EQ(boss->bossState, BossBubble::kIdle) << "not throwing: nothing to stop";
    EXPECT_EQ(boss->villainSkeleton->getCurrentAnimationName(), "idle");

    boss->startThrowing();
    EXPECT_EQ(boss->bossState, BossBubble::kThrowing);
    EXPECT_EQ(boss->villainSkeleton->getCurrentAnimationName(), "faqiu1");
    // The second throwing animation is queued behind the first, not started by a later call.
    EXPECT_EQ(boss->villainSkeleton->getQueuedAnimationNames(), std::vector<std::string>{"faqiu2"});
    EXPECT_EQ(timesPlayed("kvx_gre_heap"), 1);
    // The sound count stays at 1, which shows that a repeated call returns before it replays
    // anything.
    boss->startThrowing();
    EXPECT_EQ(timesPlayed("kvx_gre_heap"), 1) << "already throwing";

    boss->stopThrowing();
    // The state is idle at once, while the closing animation faqiu3 is still to play.
    EXPECT_EQ(boss->bossState, BossBubble::kIdle);
    EXPECT_EQ(boss->villainSkeleton->getCurrentAnimationName(), "faqiu3");

    boss->playFirstHit();
    EXPECT_EQ(boss->bossState, BossBubble::kHit);
    EXPECT_EQ(boss->villainSkeleton->getCurrentAnimationName(), "hit1");
    // Moves the track time away from 0; a restarted hit1 would set it back, so an equal time below
    // proves that the animation kept running.
    step(0.5);
    const double played = boss->villainSkeleton->getCurrent()->trackTime;
    boss->playFirstHit();
    EXPECT_EQ(boss->villainSkeleton->getCurrent()->trackTime, played) << "hit1 plays once, not again";
    // The hit state blocks both throwing calls: neither may replace it or end it early.
    boss->startThrowing();
    EXPECT_EQ(boss->bossState, BossBubble::kHit) << "a hit boss does not throw";
    boss->stopThrowing();
    EXPECT_EQ(boss->bossState, BossBubble::kHit);

    boss->playHit();
    EXPECT_EQ(boss->villainSkeleton->getCurrentAnimationName(), "hit2");
    // The two steps bracket the return to idle: 1.0 s is still before 1.17 s, and 1.25 s is past
    // it.
    step(1.0);
    EXPECT_EQ(boss->bossState, BossBubble::kHit);
    step(0.25);
    EXPECT_EQ(boss->bossState, BossBubble::kIdle) << "back to idle 1.17 s after the hit";

    boss->playWinAnimation();
    EXPECT_EQ(boss->villainSkeleton->getCurrentAnimationName(), "win1");
    boss->playLoseAnimation();
    EXPECT_EQ(boss->villainSkeleton->getCurrentAnimationName(), "lose1");
    // No expectation follows; both calls just have to return, also for a negative number of lives.
    boss->showLives(4);
    boss->showLives(-2);
}

TEST_F(BossAndGearTest, BossFloorGoesOnTheBottomLayerOrUnderTheBoss) {
    {
        // No bottom layer is set yet, so the floor becomes a child of the boss, and its negative z
        // order draws it beneath.
        auto* boss = placed(BossBubble::create());
        ASSERT_TRUE(boss->bottomNode);
        EXPECT_EQ(boss->bottomNode->getParent(), boss);
        EXPECT_LT(boss->bottomNode->getLocalZOrder(), 0);
    }
    engine::Node* floor = engine::Node::create();
    scene()->addChild(floor);
    // Set before the second boss is made, so that its floor goes to this layer instead of under
    // the boss.
    game::Bubble::bottomLayerNode = floor;  // the board's name for the same layer
    // Assigning through one name must show through the other, so both refer to the same pointer.
    EXPECT_EQ(game::Bubble::nodeBottomRoot, floor);
    auto* boss = placed(BossBubble::create());
    boss->setPosition(320, 900);
    // The floor is not a child of the boss here, so it takes over the boss's position during a
    // frame, not inside setPosition.
    step(1.0 / 60);
    ASSERT_EQ(floor->getChildrenCount(), 1u);
    EXPECT_EQ(boss->bottomNode->getPosition(), engine::Vec2(320, 900));
    // Removing the boss does not take the floor along by itself, since its parent is the layer; it
    // is gone after the next frame.
    boss->removeFromParent();
    step(1.0 / 60);
    EXPECT_EQ(floor->getChildrenCount(), 0u);
}

TEST_F(BossAndGearTest, MirrorSkinsAndHits) {
    auto* unlit = placed(game::BossMirrorBubble::create(BubbleColors::Blue));
    EXPECT_EQ(unlit->color(), BubbleColors::Blue);
    // Without a halo in haloNode the element shows the inactive skin, even though the mirror
    // already has its color.
    EXPECT_EQ(unlit->elementSkeleton->getSkin(), "UnActive") << "no halo yet";
    EXPECT_EQ(unlit->mirrorSkeleton->getCurrentAnimationName(), "Wait1");

    engine::Node* halo = engine::Node::create();
    // The mirror finds the halo by this layout name, so the node needs exactly this one.
    halo->setName(game::layoutName(3114));
    unlit->haloNode->addChild(halo);
    // Adding the child changes nothing visible by itself; the skin is chosen again in refreshView.
    unlit->refreshView();
    EXPECT_EQ(unlit->elementSkeleton->getSkin(), "4");
    EXPECT_EQ(unlit->elementSkeleton->getCurrentAnimationName(), "Wait");

    auto* special = placed(game::BossMirrorBubble::create(BubbleColors::Special));
    engine::Node* halo2 = engine::Node::create();
    halo2->setName(game::layoutName(3114));
    special->haloNode->addChild(halo2);
    special->refreshView();
    // A halo alone is not enough: the special color keeps the inactive skin.
    EXPECT_EQ(special->elementSkeleton->getSkin(), "UnActive");

    // Pairs of hits left and expected animation. A new mirror shows Wait1, two hits left give
    // Wait2, and both one and zero give Wait3.
    const std::pair<int, const char*> hits[] = {{2, "Wait2"}, {1, "Wait3"}, {0, "Wait3"}};
    for (const auto& [left, animation] : hits) {
        unlit->hitsLeft = left;
        unlit->refreshView();
        EXPECT_EQ(unlit->mirrorSkeleton->getCurrentAnimationName(), animation) << left;
    }
    // Marked, the mirror shows its own mark instead of the highlight.
    unlit->markDistance = 0;
    // A distance of 0 already counts as marked; only a negative one hides the mark again.
    unlit->refreshView();
    EXPECT_TRUE(unlit->markSprite->isVisible());
    unlit->markDistance = -1;
    unlit->refreshView();
    EXPECT_FALSE(unlit->markSprite->isVisible());
}

// Turns flags into an ascending list of set indices, so a failed comparison prints the places that
// differ.
std::vector<int> shown(const bool* flags, int count) {
    std::vector<int> list;
    for (int i = 0; i < count; ++i)
        if (flags[i]) list.push_back(i);
    return list;
}

// Both ends of a pair are included: {0, 1} and {9, 10} give 0, 1, 9, 10. The list is sorted
// because shown() returns its indices in ascending order.
std::vector<int> range(std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<int> list;
    for (auto [a, b] : ranges)
        for (int i = a; i <= b; ++i) list.push_back(i);
    std::sort(list.begin(), list.end());
    return list;
}

TEST_F(BossAndGearTest, GearLookByNeighbours) {
    using N = GearBubble::Neighbours;
    struct Case {
        const char* what;
        N neighbours;
        int direction;
        std::vector<int> connectors, teeth;
        int centre;
    };
    N none;
    N left;
    left.left = true;
    // Starts from a copy of the left neighbour, so just the right flag has to be added; the set of
    // four builds on the three in the same way.
    N leftRight = left;
    leftRight.right = true;
    N rightLowerRight;
    rightLowerRight.right = true;
    rightLowerRight.lowerRight = true;
    N upperLeftLowerRight;
    upperLeftLowerRight.upperLeft = true;
    upperLeftLowerRight.lowerRight = true;
    N triple;  // R, UR, LR looks like UR, LR
    triple.right = triple.upperRight = triple.lowerRight = true;
    N four = triple;
    four.left = true;
    // In these cases a pair of opposite neighbours gives centre 2; otherwise the direction
    // decides, 1 for forward and 0 for back. Turning back also shifts the teeth: a left neighbour
    // shows places 0 to 10 forward and 1 to 11 back.
    const Case cases[] = {
        {"alone", none, 1, range({{0, 11}}), range({{0, 17}}), 1},
        {"alone, turning back", none, -1, range({{0, 11}}), range({{0, 17}}), 0},
        {"left", left, 1, range({{0, 4}}), range({{0, 10}}), 1},
        {"left, turning back", left, -1, range({{0, 4}}), range({{1, 11}}), 0},
        {"left and right", leftRight, 1, {0, 4}, range({{0, 1}, {9, 10}}), 2},
        {"right and lower right", rightLowerRight, 1, range({{0, 0}, {6, 7}, {10, 10}}), range({{1, 2}, {12, 17}}), 1},
        {"right and lower right, back", rightLowerRight, -1, range({{0, 0}, {6, 7}, {10, 10}}),
         range({{0, 2}, {13, 17}}), 0},
        {"opposite diagonals", upperLeftLowerRight, 1, {8, 10}, range({{3, 4}, {12, 13}}), 2},
        {"three like two", triple, 1, range({{6, 6}, {10, 11}}), range({{12, 16}}), 1},
        {"four neighbours", four, 1, {}, {}, 1},
    };
    for (const Case& c : cases) {
        // The look depends on the neighbours and the direction alone, so no gear has to be
        // created.
        const GearBubble::Look look = GearBubble::lookFor(c.neighbours, c.direction);
        EXPECT_EQ(shown(look.connectors, GearBubble::kConnectors), c.connectors) << c.what;
        EXPECT_EQ(shown(look.teeth, GearBubble::kTeeth), c.teeth) << c.what;
        EXPECT_EQ(look.centre, c.centre) << c.what;
    }
    // With direction -1 place 17 wraps to 0.
    N lowerLeft;
    lowerLeft.lowerLeft = true;
    // Eleven teeth show, as with a left neighbour, but the run starts at 16 and goes on through 17
    // and 0 up to 8.
    EXPECT_EQ(shown(GearBubble::lookFor(lowerLeft, -1).teeth, GearBubble::kTeeth), range({{0, 8}, {16, 17}}));
}

TEST_F(BossAndGearTest, GearRefreshShowsTheLookOnItsNodes) {
    auto* gear = placed(GearBubble::create(1));
    for (engine::Node* n : gear->toothNodes) ASSERT_NE(n, nullptr);
    for (engine::Node* n : gear->connectorNodes) ASSERT_NE(n, nullptr);
    for (engine::Node* n : gear->centreNodes) ASSERT_NE(n, nullptr);
    // The first two flags are left and right. The expected look is centre 2, teeth 0, 1, 9 and 10
    // and connectors 0 and 4, so the checks below take one shown and one hidden node of each kind.
    gear->refreshView(true, true, false, false, false, false);
    EXPECT_TRUE(gear->centreNodes[2]->isVisible());
    EXPECT_FALSE(gear->centreNodes[1]->isVisible());
    EXPECT_TRUE(gear->toothNodes[9]->isVisible());
    EXPECT_FALSE(gear->toothNodes[8]->isVisible());
    EXPECT_TRUE(gear->connectorNodes[4]->isVisible());
    EXPECT_FALSE(gear->connectorNodes[3]->isVisible());
}

TEST_F(BossAndGearTest, GearTurnMovesTeethOnePlaceAndKeepsTheirVisibility) {
    auto* gear = placed(GearBubble::create(1));
    gear->refreshView(true, false, false, false, false, false);  // teeth 0..10 shown
    // Remembers which node stood at which place, because rotateStep reorders toothNodes.
    engine::Node* original[GearBubble::kTeeth];
    for (int i = 0; i < GearBubble::kTeeth; ++i) original[i] = gear->toothNodes[i];

    gear->rotateStep();
    EXPECT_EQ(gear->angle, 60);
    // The array is reordered at once, before a frame passes: place i holds the tooth from i - 1,
    // and adding 17 instead of subtracting 1 keeps the index from going negative. Place 0 gets
    // tooth 17.
    for (int i = 0; i < GearBubble::kTeeth; ++i) EXPECT_EQ(gear->toothNodes[i], original[(i + 17) % 18]) << i;
    // Gives the teeth time to slide to their new places; until then their positions lag behind the
    // array.
    step(0.4);
    for (int i = 0; i < GearBubble::kTeeth; ++i) {
        EXPECT_NEAR(gear->toothNodes[i]->getPosition().x, gear->toothPositions[i].x, 0.01) << i;
        // The tooth now at place i came from place i - 1, where "left" showed places 0..10.
        EXPECT_EQ(gear->toothNodes[i]->isVisible(), (i + 17) % 18 <= 10) << "its own visibility, place " << i;
    }
    // Counts from 1 because one step is already done; 6 * 60 = 360 degrees wraps to 0.
    for (int k = 1; k < 6; ++k) gear->rotateStep();
    EXPECT_EQ(gear->angle, 0) << "six steps make a full turn";
    // The angle repeats after 6 steps but the teeth after 18, since each step moves them just one
    // place of 18.
    for (int k = 6; k < 18; ++k) gear->rotateStep();
    for (int i = 0; i < GearBubble::kTeeth; ++i) EXPECT_EQ(gear->toothNodes[i], original[i]) << "18 places round";

    auto* back = placed(GearBubble::create(-1));
    for (int i = 0; i < GearBubble::kTeeth; ++i) original[i] = back->toothNodes[i];
    back->rotateStep();
    EXPECT_EQ(back->angle, -60);
    // Turning back shifts the other way: place 0 holds tooth 1 and place 17 holds tooth 0.
    for (int i = 0; i < GearBubble::kTeeth; ++i) EXPECT_EQ(back->toothNodes[i], original[(i + 1) % 18]) << i;
}

TEST_F(BossAndGearTest, GearUnderlayIsMadeOnceAndFollows) {
    engine::Node* board = engine::Node::create();
    scene()->addChild(board);
    {
        auto* gear = placed(GearBubble::create(1));
        gear->setPosition(50, 60);
        gear->attachUnderlay(board);
        // The second call must find the existing underlay and add no other.
        gear->attachUnderlay(board);
        EXPECT_EQ(board->getChildrenCount(), 1u);
        gear->setPosition(70, 80);
        // The underlay belongs to the board, not to the gear, so it catches up with the new
        // position during a frame.
        step(1.0 / 60);
        EXPECT_EQ(gear->underlayNode->getPosition(), engine::Vec2(70, 80));
        gear->removeFromParent();
    }
    // Once the gear has been removed, a frame has to pass before its underlay leaves the board.
    step(1.0 / 60);
    EXPECT_EQ(board->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace bubbletest
