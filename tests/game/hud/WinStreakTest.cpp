/*
 * Checks the win streak row: how its length follows the reward drawn for it, how steps fill and
 * empty it, and how a full row turns into a reward. The length and reward vary with the C random
 * generator, so each test seeds it before binding a row and then works from the target it got.
 * Filling acts at once, while the reward needs step() to let time pass.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/hud/NodeWinStreak.h"
#include "tests/game/app/HudFixture.h"

namespace {

using game::NodeWinStreak;

class WinStreakTest : public hudtest::HudTest {
protected:
    // Seeding comes first so that random draws made while binding repeat from run to run.
    NodeWinStreak* bindStreak(unsigned seed) {
        std::srand(seed);
        return bind<NodeWinStreak>(NodeWinStreak::kLayoutEntry);
    }
};

TEST_F(WinStreakTest, TargetFollowsTheRewardKind) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        NodeWinStreak* streak = bindStreak(seed);
        ASSERT_NE(streak, nullptr);
        const int base = streak->rewardKind() == 2 ? 5 : 4;
        EXPECT_TRUE(streak->target() == base || streak->target() == base + 1) << seed;
        EXPECT_GE(streak->rewardKind(), 0);
        EXPECT_LE(streak->rewardKind(), 2);
        // Only the first target() slots show; the rest stay in the layout but hidden.
        for (int i = 0; i < NodeWinStreak::kSlots; ++i) EXPECT_EQ(streak->slot(i)->isVisible(), i < streak->target());
        // Measured from slot 0 back to slot 1, as slot 0 lies at the right end. The background
        // gives up one such spacing for each hidden slot.
        const float spacing = streak->slot(0)->getPositionX() - streak->slot(1)->getPositionX();
        EXPECT_FLOAT_EQ(streak->background()->getContentSize().width,
                        444.0f - static_cast<float>(NodeWinStreak::kSlots - streak->target()) * spacing);
        // Without this, forty rows would pile up in the same scene.
        streak->removeFromParent();
    }
    expectEverythingFound();
}

// Steps fill the row from its far end; kind 5 shows picture 7; the step before the last says
// so; a full row drops its reward a second later and starts over.
TEST_F(WinStreakTest, StepsFillTheRowAndAFullRowDropsTheReward) {
    NodeWinStreak* streak = bindStreak(5);
    ASSERT_NE(streak, nullptr);
    const int target = streak->target();
    EXPECT_FALSE(streak->addStep(5));
    EXPECT_EQ(streak->slotValue(target - 1), 7);
    EXPECT_FALSE(streak->addStep(0));
    EXPECT_EQ(streak->slotValue(target - 2), 1);
    // For a target of 5 this adds steps 2 and 3, and only the latter returns true, as one slot is
    // then left.
    for (int n = 2; n < target - 1; ++n) EXPECT_EQ(streak->addStep(1), n == target - 2) << n;
    EXPECT_EQ(streak->filled(), target - 1);

    streak->undoStep();
    EXPECT_EQ(streak->filled(), target - 2);
    // Filling runs from slot target - 1 down, so the last of target - 1 steps sits in slot 1, and
    // undoing empties that one.
    EXPECT_EQ(streak->slotValue(1), 0);
    EXPECT_TRUE(streak->addStep(2));

    streak->addStep(3);  // the row is full
    EXPECT_FALSE(streak->reward()->isVisible());
    step(1.1);
    EXPECT_TRUE(streak->reward()->isVisible());
    EXPECT_EQ(streak->filled(), 0);
    for (int i = 0; i < NodeWinStreak::kSlots; ++i) EXPECT_EQ(streak->slotValue(i), 0);
    step(0.3);
    EXPECT_FLOAT_EQ(streak->reward()->getPositionY(), 0);
}

TEST_F(WinStreakTest, AHiddenRowTakesNoSteps) {
    NodeWinStreak* streak = bindStreak(9);
    ASSERT_NE(streak, nullptr);
    streak->hide();
    EXPECT_FALSE(streak->addStep(0));
    EXPECT_EQ(streak->filled(), 0);
    streak->show();
    streak->addStep(0);
    EXPECT_EQ(streak->filled(), 1);
    streak->clearSteps();
    EXPECT_EQ(streak->filled(), 0);
    // Undoing on an empty row must not take the count below zero.
    streak->undoStep();  // nothing to undo
    EXPECT_EQ(streak->filled(), 0);
}

}  // namespace
