// The treasure wheel's stored state and spin on the stored values alone: the run clock, the
// reset, the elite flags as the store holds them, the steering of the spins by their number,
// the spins owed after purchases and what a spin leaves in the store (goods, the spin taken
// and the elite mark together, once).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/base/GameItem.h"
#include "game/base/HostCallbacks.h"
#include "game/base/PendingPurchases.h"
#include "game/base/RandomPool.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/sales/treasure_wheel/TreasureWheelRules.h"
#include "game/scene/SceneBase.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/KilledChild.h"

namespace {

using game::GameItem;
using game::ItemInventory;
using game::PendingPurchases;
using Rules = game::TreasureWheelRules;

class TreasureWheelRulesTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setRun(3600);
        setStored(game::CoinCounter::kBalanceKey, 5000);
        setStored(ItemInventory::countKey(GameItem::plusFiveBubbles), 3);
        game::RandomPool::numbers.clear();
    }
    void TearDown() override {
        game::RandomPool::numbers.clear();
        EconomyTest::TearDown();
    }
    void setRun(int left) const { Rules::runEnd.store(left > 0 ? now() + left : 0); }
    void setElite(const std::string& text) const { store().setString(Rules::kEliteKey, text); }
    std::string elite() const { return store().getString(Rules::kEliteKey); }
    static int coins() { return game::CoinCounter::count(); }
    static int boosters() { return ItemInventory::itemCount(GameItem::plusFiveBubbles); }
    // Fills the pool with draws of one seed (as the base scene keeps it filled).
    static void seedPool(unsigned seed) {
        std::mt19937 gen(seed);
        game::RandomPool::numbers.clear();
        for (int i = 0; i < 64; ++i) game::RandomPool::numbers.push_back(static_cast<int>(gen() % 100000));
    }
    static void buy(int times) {
        for (int i = 0; i < times; ++i) Rules::setPurchased(true);
    }
};

TEST_F(TreasureWheelRulesTest, RemainingTimeCountsDownToTheEndAndIsMinusOneAtAndPastIt) {
    struct Case {
        long long endFromNow;
        int expected;
    };
    for (const Case& c : {Case{86400, 86400}, Case{86401, -1}, Case{1, 1}, Case{0, -1}, Case{-5, -1},
                          Case{4102444800LL, -1}}) {
        SCOPED_TRACE(c.endFromNow);
        Rules::runEnd.store(now() + c.endFromNow);
        EXPECT_EQ(Rules::remainingSeconds(), c.expected);
    }
}

TEST_F(TreasureWheelRulesTest, ResetClearsTheRunButKeepsSpinsPaidForAndTheShownMark) {
    struct Case {
        const char* what;
        int owed;
        int boughtTimes;
        const char* elite;
    };
    for (const Case& c : {Case{"fresh store", 0, 0, ""}, Case{"a played run", 0, 6, "1*1*0*1*1*0*0*0"},
                          Case{"a spin left unspun", 2, 5, "1*1*1"}, Case{"damaged values", -4, -9, "x*y"}}) {
        SCOPED_TRACE(c.what);
        setStored(Rules::kBoughtKey, c.owed);
        setStored(Rules::kBoughtTimesKey, c.boughtTimes);
        setElite(c.elite);
        Rules::markShown();
        Rules::reset();
        const int owed = c.owed > 0 ? c.owed : 0;
        EXPECT_EQ(Rules::owedSpins(), owed);
        EXPECT_EQ(Rules::boughtTimes(), owed) << "the next spin is the run's first";
        EXPECT_EQ(elite(), "");
        EXPECT_EQ(Rules::eliteCount(), 1);
        EXPECT_FALSE(Rules::shouldShow()) << "the panel opens by itself once per installation";
    }
}

TEST_F(TreasureWheelRulesTest, ThePanelIsDueOnceAndOnlyDuringARun) {
    setRun(0);
    EXPECT_FALSE(Rules::shouldShow());
    setRun(86400);
    EXPECT_TRUE(Rules::shouldShow());
    Rules::markShown();
    EXPECT_FALSE(Rules::shouldShow());
}

TEST_F(TreasureWheelRulesTest, EliteFlagsReadEachPartAndMarkingRewritesEightParts) {
    struct Case {
        const char* stored;
        int mark;
        int countBefore;
        const char* after;
    };
    for (const Case& c : {Case{"", 3, 1, "0*0*0*1*0*0*0*0"}, Case{"0", 0, 1, "1*0*0*0*0*0*0*0"},
                          Case{"0*1", 7, 2, "0*1*0*0*0*0*0*1"}, Case{"1*1*1*1*1*1*1*1*1*1", 2, 8, "1*1*1*1*1*1*1*1"},
                          Case{"0*07*abc*-1**2x", 4, 4, "0*07*abc*-1*1*2x*0*0"},
                          Case{"0*0", 9, 1, "0*0"}, Case{"0*0", -1, 1, "0*0"}}) {
        SCOPED_TRACE(c.stored);
        setElite(c.stored);
        EXPECT_EQ(Rules::eliteCount(), c.countBefore);
        EXPECT_TRUE(Rules::isElite(0)) << "slot 0 is elite whatever its part says";
        EXPECT_FALSE(Rules::isElite(8));
        EXPECT_FALSE(Rules::isElite(-1));
        Rules::markElite(c.mark);
        EXPECT_EQ(elite(), c.after);
        if (c.mark >= 0 && c.mark < Rules::kSlots) {
            EXPECT_TRUE(Rules::isElite(c.mark));
        }
    }
}

TEST_F(TreasureWheelRulesTest, SlotsPayTheirAmountsEliteOnesAHundredAndUnknownOnesTheFallback) {
    const Rules::EliteFlags elite = Rules::parseElite("1*0*1");
    struct Case {
        int slot;
        int boosters;
        int coins;
    };
    for (const Case& c : {Case{0, 100, 22000}, Case{1, 12, 13000}, Case{2, 100, 16000}, Case{4, 10, 11500},
                          Case{7, 14, 14500}, Case{8, 12, 22000}, Case{-3, 12, 22000}}) {
        SCOPED_TRACE(c.slot);
        EXPECT_EQ(Rules::boosterReward(c.slot, elite), c.boosters);
        EXPECT_EQ(Rules::coinReward(c.slot), c.coins);
    }
}

// Spins made one per purchase, for many seeds: spins 1 to 3 each add an elite slot, the fourth
// pays a hundred boosters, and both wheels always land on the wheel.
TEST_F(TreasureWheelRulesTest, EliteCountAndBoostersFollowTheNumberOfThePurchase) {
    struct Step {
        int boughtTimes;
        int eliteAfter;
        bool paysHundred;
    };
    const std::vector<Step> steps{{1, 2, false}, {2, 3, false}, {3, 4, false}, {4, 4, true}};
    for (unsigned seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Rules::reset();
        seedPool(seed);
        for (const Step& s : steps) {
            buy(1);
            ASSERT_EQ(Rules::boughtTimes(), s.boughtTimes);
            Rules::Spin spin;
            ASSERT_TRUE(Rules::takeSpin(spin));
            if (!s.paysHundred) {
                EXPECT_NE(spin.right, 0) << "slot 0 is elite from the start";
            }
            EXPECT_EQ(Rules::eliteCount(), s.eliteAfter);
            EXPECT_EQ(spin.boosters == Rules::kElitePay, s.paysHundred) << s.boughtTimes;
            EXPECT_EQ(spin.newElite, !s.paysHundred);
            EXPECT_TRUE(spin.left >= 0 && spin.left < Rules::kSlots);
            EXPECT_EQ(spin.coins, Rules::kCoins[static_cast<size_t>(spin.left)]);
        }
    }
}

// A wheel whose slots are all elite, or none but slot 0 as a damaged store might leave it,
// still ends its draw with any pool, negative numbers included.
TEST_F(TreasureWheelRulesTest, TheRightDrawEndsWhateverTheFlagsAndThePool) {
    const Rules::EliteFlags all = Rules::parseElite("1*1*1*1*1*1*1*1");
    const Rules::EliteFlags first = Rules::parseElite("");
    for (int spin : {-2, 0, 1, 3, 4, 5, 1000}) {
        SCOPED_TRACE(spin);
        for (int value : {0, 7, -1, -2147483647, 2147483647}) {
            game::RandomPool::numbers = {value, value};
            const int onAll = Rules::drawRightSlot(spin, all);
            game::RandomPool::numbers = {value, value};
            const int onFirst = Rules::drawRightSlot(spin, first);
            EXPECT_TRUE(onAll >= 0 && onAll < Rules::kSlots) << onAll;
            EXPECT_TRUE(onFirst >= 0 && onFirst < Rules::kSlots) << onFirst;
            if (spin == 4) {
                EXPECT_EQ(onFirst, 0) << "the fourth spin lands on an elite slot";
            }
            if (spin >= 1 && spin <= 3) {
                EXPECT_NE(onFirst, 0);
            }
        }
    }
}

// A purchase delivered while a spin waits adds a second spin instead of being lost, and a
// spin with none owed or a damaged count takes nothing.
TEST_F(TreasureWheelRulesTest, EachPurchaseIsOneSpinEvenWhileOneWaits) {
    run(game::SceneBase::createScene());
    game::onHostItemBought(Rules::kProduct);
    step(1.0);
    game::onHostItemBought(Rules::kProduct);
    step(1.0);
    EXPECT_EQ(Rules::owedSpins(), 2);
    EXPECT_EQ(Rules::boughtTimes(), 2);
    EXPECT_EQ(PendingPurchases::count(Rules::kProduct), 0);
    Rules::Spin spin;
    int paidCoins = 0;
    int paidBoosters = 0;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Rules::takeSpin(spin));
        paidCoins += spin.coins;
        paidBoosters += spin.boosters;
    }
    EXPECT_FALSE(Rules::takeSpin(spin)) << "two purchases, two spins";
    EXPECT_EQ(coins(), 5000 + paidCoins);
    EXPECT_EQ(boosters(), 3 + paidBoosters);
    EXPECT_EQ(Rules::eliteCount(), 3);
    for (const char* damaged : {"-3", "abc", ""}) {
        SCOPED_TRACE(damaged);
        store().setString(Rules::kBoughtKey, damaged);
        EXPECT_FALSE(Rules::takeSpin(spin));
        EXPECT_EQ(coins(), 5000 + paidCoins);
    }
}

// Killed at any write of a spin, the game keeps either the spin still owed and nothing paid, or
// the goods, the spin taken and the slot marked elite; never part of it.
TEST_F(TreasureWheelRulesTest, AKillAtAnyWriteOfASpinPaysItWholeOrNotAtAll) {
    bool sawNothing = false;
    bool sawAll = false;
    int killAt = 1;
    for (; killAt <= 20; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        setStored(game::CoinCounter::kBalanceKey, 5000);
        setStored(ItemInventory::countKey(GameItem::plusFiveBubbles), 3);
        setStored(Rules::kBoughtKey, 1);
        setStored(Rules::kBoughtTimesKey, 1);
        setElite("");
        const int status = testsupport::playInChildKilledAtWrite(settings_.path(), killAt, [] {
            // Drawn last first: 3 picks the fourth slot not yet elite (slot 4), 5 the left slot 5.
            game::RandomPool::numbers = {5, 3};
            Rules::Spin spin;
            Rules::takeSpin(spin);
        });
        ASSERT_TRUE(status == testsupport::kKilledAtWrite || status == testsupport::kPlayedOut) << status;
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
        if (coins() == 5000) {
            EXPECT_EQ(boosters(), 3);
            EXPECT_EQ(Rules::owedSpins(), 1);
            EXPECT_EQ(Rules::eliteCount(), 1);
            sawNothing = true;
        } else {
            EXPECT_EQ(coins(), 5000 + Rules::kCoins[5]);
            EXPECT_EQ(boosters(), 3 + Rules::kBoosters[4]);
            EXPECT_EQ(Rules::owedSpins(), 0);
            EXPECT_TRUE(Rules::isElite(4));
            sawAll = true;
        }
        if (status == testsupport::kPlayedOut) break;
    }
    EXPECT_TRUE(sawNothing && sawAll);
    EXPECT_LE(killAt, 20) << "the spin ends within the writes tried";
}

// Killed at any write while a bought spin is delivered, the game keeps the purchase pending or
// the spin owed (never both, never neither), and the relaunch leaves exactly one spin owed.
TEST_F(TreasureWheelRulesTest, AKillAtAnyWriteOfADeliveryOwesTheSpinOnce) {
    bool sawPending = false;
    bool sawOwed = false;
    int killAt = 1;
    for (; killAt <= 20; ++killAt) {
        SCOPED_TRACE("killed after write " + std::to_string(killAt));
        store().remove(PendingPurchases::key(Rules::kProduct));
        setStored(Rules::kBoughtKey, 0);
        setStored(Rules::kBoughtTimesKey, 0);
        run(game::SceneBase::createScene());
        game::onHostItemBought(Rules::kProduct);
        const int status = testsupport::playInChildKilledAtWrite(settings_.path(), killAt, [this] { step(1.0); });
        ASSERT_TRUE(status == testsupport::kKilledAtWrite || status == testsupport::kPlayedOut) << status;
        store().close();
        ASSERT_TRUE(store().open(settings_.path()));
        const int pending = PendingPurchases::count(Rules::kProduct);
        EXPECT_EQ(pending + Rules::owedSpins(), 1);
        EXPECT_EQ(Rules::boughtTimes(), Rules::owedSpins());
        sawPending = sawPending || pending == 1;
        sawOwed = sawOwed || pending == 0;
        run(game::SceneBase::createScene());
        step(1.0);
        EXPECT_EQ(Rules::owedSpins(), 1);
        EXPECT_EQ(PendingPurchases::count(Rules::kProduct), 0);
        if (status == testsupport::kPlayedOut) break;
    }
    EXPECT_TRUE(sawPending && sawOwed);
    EXPECT_LE(killAt, 20);
}

}  // namespace
