// The countdown clock of the timed panels, on its own layout: the label follows every refresh,
// the hands turn at their own rates as the engine steps, and a run that is over reads as time
// run out with the hands standing still until a new run counts down again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/Text.h"
#include "game/base/LayoutNames.h"
#include "game/ui/NodeCountdownClock.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::NodeCountdownClock;

// The clock file the piggy bank's panel runs its clock with.
constexpr const char* kClockFile = "exam/germans/red_demarshal.csb";

class CountdownClockTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        engine::LayoutDiagnostics::instance().clear();
        host_ = engine::Scene::create();
        run(host_);
        layout_ = engine::LayoutReader::createNode(kClockFile);
        ASSERT_NE(layout_, nullptr);
        host_->addChild(layout_);
        clock_ = NodeCountdownClock::create();
        clock_->attachToLayout(layout_, host_, kClockFile);
    }
    // How far apart two angles are, in [0, 180].
    static float apart(float a, float b) {
        const float d = std::fmod(std::fabs(a - b), 360.0f);
        return d > 180.0f ? 360.0f - d : d;
    }

    engine::Scene* host_ = nullptr;
    engine::Node* layout_ = nullptr;
    NodeCountdownClock* clock_ = nullptr;
};

TEST_F(CountdownClockTest, TheClockJoinsItsHostAndItsLabelFollowsEveryRefresh) {
    EXPECT_EQ(clock_->getParent(), host_);
    EXPECT_EQ(clock_->getName(), game::layoutName(NodeCountdownClock::kNodeNameEntry));
    EXPECT_EQ(clock_->getLocalZOrder(), 0);
    ASSERT_NE(clock_->label(), nullptr);
    ASSERT_NE(clock_->fastHand(), nullptr);
    ASSERT_NE(clock_->slowHand(), nullptr);
    ASSERT_NE(clock_->timeline(), nullptr);
    EXPECT_EQ(clock_->timeline()->getCurrentFrame(), 0) << "the clock's own motion rests on its first frame";

    const struct {
        int seconds;
        const char* label;
        bool over;
    } cases[] = {
        {518400, "6d 00:00:00", false}, {86399, "23:59:59", false}, {3661, "01:01:01", false},
        {1, "00:00:01", false},         {0, "00:00:00", false},     {-1, "00:00:00", true},
        {-86401, "00:00:00", true},     {59, "00:00:59", false},  // a new run after the over state
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        clock_->refreshView(c.seconds);
        EXPECT_EQ(clock_->label()->getString(), c.label);
        EXPECT_EQ(clock_->isOver(), c.over);
    }
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
}

TEST_F(CountdownClockTest, TheHandsTurnAtTheirRatesAndStandStillOnceTheRunIsOver) {
    clock_->refreshView(600);
    const float fast0 = clock_->fastHand()->getRotation();
    const float slow0 = clock_->slowHand()->getRotation();
    // Fast: 720 degrees in 10 s (72 a second); slow: 360 in 20 s (18 a second).
    const struct {
        double step;
        float fast;  // degrees from the start, mod 360
        float slow;
    } steps[] = {{1.0, 72, 18}, {1.5, 180, 45}, {2.5, 0, 90}, {10.0, 0, 270}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        step(s.step);
        EXPECT_LT(apart(clock_->fastHand()->getRotation() - fast0, s.fast), 0.5f);
        EXPECT_LT(apart(clock_->slowHand()->getRotation() - slow0, s.slow), 0.5f);
    }

    clock_->refreshView(NodeCountdownClock::kOver);
    const float fastOver = clock_->fastHand()->getRotation();
    const float slowOver = clock_->slowHand()->getRotation();
    step(3.0);
    EXPECT_FLOAT_EQ(clock_->fastHand()->getRotation(), fastOver);
    EXPECT_FLOAT_EQ(clock_->slowHand()->getRotation(), slowOver);
    clock_->refreshView(NodeCountdownClock::kOver);  // the panel's next tick changes nothing
    step(1.0);
    EXPECT_FLOAT_EQ(clock_->fastHand()->getRotation(), fastOver);

    clock_->refreshView(518400);  // a new run turns them again, at the same rates, once
    step(1.0);
    EXPECT_NEAR(clock_->fastHand()->getRotation() - fastOver, 72.0f, 0.5f);
    EXPECT_NEAR(clock_->slowHand()->getRotation() - slowOver, 18.0f, 0.5f);
    clock_->refreshView(518399);
    step(1.0);
    EXPECT_NEAR(clock_->fastHand()->getRotation() - fastOver, 144.0f, 0.5f) << "a refresh never adds a second spin";
}

TEST_F(CountdownClockTest, AClockWithoutItsPartsOrHostStaysQuiet) {
    // A layout that lacks the clock's parts: the clock joins, shows nothing and never fails.
    engine::Node* bare = engine::Node::create();
    host_->addChild(bare);
    auto* partless = NodeCountdownClock::create();
    partless->attachToLayout(bare, host_, "no_such_clock.csb");
    EXPECT_EQ(partless->getParent(), host_);
    EXPECT_EQ(partless->label(), nullptr);
    partless->refreshView(100);
    partless->refreshView(NodeCountdownClock::kOver);
    step(1.0);

    // No host, or no layout node: nothing joins anything.
    auto* orphan = NodeCountdownClock::create();
    orphan->retain();
    orphan->attachToLayout(bare, nullptr, kClockFile);
    orphan->attachToLayout(nullptr, host_, kClockFile);
    EXPECT_EQ(orphan->getParent(), nullptr);
    orphan->refreshView(-1);
    orphan->release();
}

}  // namespace
