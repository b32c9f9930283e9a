#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/layout/LayoutDiagnostics.h"
#include "engine/layout/LayoutReader.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinCounter.h"
#include "game/ui/NodeFlyingReward.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::CoinCounter;

class CoinCounterTest : public economytest::EconomyTest {};

TEST_F(CoinCounterTest, BalanceFloorsAtZeroAndSaturatesInsteadOfWrapping) {
    economytest::NotificationLog log({"gold_count_change"});
    EXPECT_EQ(CoinCounter::count(), 5000);  // a fresh install

    struct Case {
        int balance;
        int delta;
        int expected;
    };
    const Case cases[] = {
        {5000, -7000, 0},                   // overspending leaves 0
        {5000, 1500, 6500},
        {2146000000, 1500000, INT_MAX},     // a 32-bit sum would wrap negative and floor to 0
        {INT_MAX, INT_MAX, INT_MAX},
        {0, INT_MIN, 0},
        {-300, 100, 100},                   // a damaged negative balance counts as 0
        {INT_MIN, -5, 0},
    };
    for (const Case& c : cases) {
        setStored("goldCount", c.balance);
        CoinCounter::addCount(c.delta);
        EXPECT_EQ(stored("goldCount"), c.expected) << c.balance << " + " << c.delta;
    }
    // Every change posts, the floored ones included.
    EXPECT_EQ(log.count("gold_count_change"), 7);
}

struct FlyCase {
    int amount;
    int perCoin;
    int rest;
};

class CoinFlyInTest : public economytest::EconomyTest, public ::testing::WithParamInterface<FlyCase> {};

// Twelve coins credit amount / 12 as each lands and the remainder after the last one: the
// whole amount, and nothing before the first coin arrives.
TEST_P(CoinFlyInTest, CreditsTheAmountInTwelvePartsAndTheRemainder) {
    const FlyCase c = GetParam();
    setStored("goldCount", 1000);
    std::vector<int> balances;
    economytest::NotificationLog log({"gold_count_change"});
    engine::NotificationCenter::instance().addObserver(this, "gold_count_change",
                                                      [&] { balances.push_back(CoinCounter::count()); });

    CoinCounter::flyCoinsAndAdd(runningScene(), {100, 100}, {600, 1200}, c.amount);
    EXPECT_EQ(CoinCounter::count(), 1000);
    step(1.5);  // no coin has landed yet: the first starts flying at 0 s and takes 1.5 s
    EXPECT_LE(balances.size(), 1u);
    step(1.0);  // every coin and the remainder (at most 0.22 + 0.1 + 1.5 s)

    ASSERT_EQ(balances.size(), 13u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(balances[i], 1000 + (i + 1) * c.perCoin) << i;
    EXPECT_EQ(balances[12], 1000 + c.amount);
    EXPECT_EQ(c.perCoin * 12 + c.rest, c.amount);
    // The coins and the timer are gone.
    EXPECT_EQ(runningScene()->getChildrenCount(), 0u);
    engine::NotificationCenter::instance().removeAllObservers(this);
}

INSTANTIATE_TEST_SUITE_P(Amounts, CoinFlyInTest,
                         ::testing::Values(FlyCase{5, 0, 5}, FlyCase{25, 2, 1}, FlyCase{15000, 1250, 0}),
                         [](const ::testing::TestParamInfo<FlyCase>& param) {
                             return "Amount" + std::to_string(param.param.amount);
                         });

// A reward shown flying is never lost: the panel the coins fly in closes (or the scene
// changes) before they land, and what had not landed is credited at once, exactly once.
TEST_F(CoinCounterTest, CoinsStillFlyingWhenTheirPanelClosesAreCreditedAtOnce) {
    setStored("goldCount", 0);
    engine::Node* panel = engine::Node::create();
    runningScene()->addChild(panel);
    CoinCounter::flyCoinsAndAdd(panel, {0, 0}, {500, 500}, 1213);
    step(1.6);  // some coins have landed, most have not
    const int landed = CoinCounter::count();
    EXPECT_GT(landed, 0);
    EXPECT_LT(landed, 1213);

    panel->removeFromParent();
    EXPECT_EQ(CoinCounter::count(), 1213);
    step(3);
    EXPECT_EQ(CoinCounter::count(), 1213);

    // A scene change before any coin lands.
    CoinCounter::flyCoinsAndAdd(runningScene(), {0, 0}, {500, 500}, 300);
    run(engine::Scene::create());
    EXPECT_EQ(CoinCounter::count(), 1513);
}

TEST_F(CoinCounterTest, AFlyInWithoutAParentCreditsAtOnceAndAFlyingRewardCreditsOnce) {
    CoinCounter::flyCoinsAndAdd(nullptr, {0, 0}, {1, 1}, 700);
    EXPECT_EQ(CoinCounter::count(), 5700);

    int credited = 0;
    {
        engine::RefPtr<game::NodeFlyingReward> never(game::NodeFlyingReward::create([&] { ++credited; }));
        ASSERT_TRUE(never);
    }
    step(1.0 / 60);  // nothing else holds it: the frame's autorelease drain destroys it
    EXPECT_EQ(credited, 1);  // never entered a scene: credited when destroyed

    game::NodeFlyingReward* landed = game::NodeFlyingReward::create([&] { ++credited; });
    runningScene()->addChild(landed);
    landed->land();
    landed->land();
    landed->removeFromParent();
    EXPECT_EQ(credited, 2);
}

// The control point is the middle of the path pushed to its left by 0.15 to 0.35 of the
// path's length, the factors for x and y drawn separately.
TEST_F(CoinCounterTest, ControlPointsLieLeftOfTheFlightWithinTheirBounds) {
    const engine::Vec2 from(100, 100), to(100, 500);  // straight up: left is -x
    for (int i = 0; i < 50; ++i) {
        std::srand(static_cast<unsigned>(i));
        const int r1 = std::rand() % 5;
        std::srand(static_cast<unsigned>(i));
        const engine::Vec2 c = CoinCounter::curveControlPoint(from, to);
        EXPECT_NEAR(c.x, 100 - (0.3 + 0.1 * r1) * 400 / 2, 0.01) << i;
        // sin(180 degrees) with the rounded constants is tiny, so y stays at the midpoint.
        EXPECT_NEAR(c.y, 300, 0.05) << i;
    }
}

class CoinWidgetTest : public economytest::EconomyTest {
protected:
    // A host layout with a coin widget bound to it.
    CoinCounter* attachWidget(engine::Node*& layoutNode) {
        engine::Node* hud = engine::LayoutReader::createNode("coin_widget");
        EXPECT_NE(hud, nullptr);
        if (!hud) return nullptr;
        hud->setPosition(500, 1200);
        runningScene()->addChild(hud);
        CoinCounter* widget = CoinCounter::create();
        widget->attachToLayout(hud, runningScene());
        layoutNode = hud;
        return widget;
    }
};

TEST_F(CoinWidgetTest, WidgetsFollowTheBalanceAndTheLastBoundOneReceivesTheCoins) {
    engine::Node* first = nullptr;
    engine::Node* second = nullptr;
    CoinCounter* a = attachWidget(first);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->label(), nullptr);
    EXPECT_EQ(a->label()->getString(), "5,000");
    EXPECT_EQ(CoinCounter::endPos, first->convertToWorldSpaceAR({-84, 0}));

    second = nullptr;
    CoinCounter* b = attachWidget(second);
    second->setPosition(200, 900);
    b->attachToLayout(second, runningScene());  // binding again moves the landing point
    EXPECT_EQ(CoinCounter::endPos, second->convertToWorldSpaceAR({-84, 0}));

    CoinCounter::addCount(1495000);
    EXPECT_EQ(a->label()->getString(), "1,500,000");
    EXPECT_EQ(b->label()->getString(), "1,500,000");

    // A widget that is gone no longer listens.
    b->removeFromParent();
    CoinCounter::addCount(-1500000);
    EXPECT_EQ(a->label()->getString(), "0");
    // A damaged negative balance shows as none, not as a minus sign.
    setStored("goldCount", INT_MIN);
    a->refreshView();
    EXPECT_EQ(a->label()->getString(), "0");
    EXPECT_TRUE(engine::LayoutDiagnostics::instance().empty()) << engine::LayoutDiagnostics::instance().report();
}

TEST_F(CoinWidgetTest, ATapThatEndsOnTheButtonAsksForTheCoinStore) {
    engine::Node* hud = nullptr;
    CoinCounter* widget = attachWidget(hud);
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(widget->button(), nullptr);
    economytest::NotificationLog log({"show_coins_store"});

    widget->onButtonTouch(widget->button(), engine::TouchEventType::Began);
    widget->onButtonTouch(widget->button(), engine::TouchEventType::Canceled);
    EXPECT_EQ(log.count("show_coins_store"), 0);

    tap(widget->button());
    EXPECT_EQ(log.count("show_coins_store"), 1);
}

}  // namespace
