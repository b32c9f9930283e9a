#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/services/SettingsStore.h"
#include "game/economy/StarBalance.h"
#include "tests/game/app/AppTestFixture.h"

namespace {

using game::StarBalance;

class StarBalanceTest : public app_test::AppTest {
protected:
    static void store(const std::string& text) { engine::SettingsStore::instance().setString(StarBalance::kKey, text); }
    static std::string stored() { return engine::SettingsStore::instance().getString(StarBalance::kKey); }
};

TEST_F(StarBalanceTest, ASpendTakesThePriceOnlyWhenTheBalanceHoldsIt) {
    struct Case {
        int held;
        int cost;
        bool spent;
        int after;
    };
    const Case cases[] = {
        {6, 6, true, 0},   // exactly the price
        {5, 6, false, 5},  // one star short
        {0, 1, false, 0},       {9, 3, true, 6},
        {4, 0, true, 4},    // a free item
        {4, -3, false, 4},  // a negative price would be a grant
        {0, INT_MIN, false, 0}, {INT_MAX, INT_MAX, true, 0},
    };
    for (const Case& c : cases) {
        StarBalance::set(c.held);
        EXPECT_EQ(StarBalance::trySpend(c.cost), c.spent) << c.held << " stars, price " << c.cost;
        EXPECT_EQ(StarBalance::count(), c.after) << c.held << " stars, price " << c.cost;
    }
}

TEST_F(StarBalanceTest, ARefusedSpendWritesNothing) {
    // Nothing stored yet: a refusal must not create the key either.
    EXPECT_FALSE(StarBalance::trySpend(1));
    EXPECT_FALSE(engine::SettingsStore::instance().hasKey(StarBalance::kKey));
    store("-7");
    EXPECT_FALSE(StarBalance::trySpend(1));
    EXPECT_EQ(stored(), "-7");
}

TEST_F(StarBalanceTest, DamagedStoredValuesReadAsABalanceThatCannotBeOverspent) {
    struct Case {
        const char* stored;
        int count;
    };
    const Case cases[] = {
        {"12", 12},          {"-5", 0},                 // a negative balance is neither shown nor spent
        {"-99999999999", 0}, {"99999999999", INT_MAX},  // too large for an int: held at the top
        {"abc", 0},          {"", 0},
    };
    for (const Case& c : cases) {
        store(c.stored);
        EXPECT_EQ(StarBalance::count(), c.count) << '"' << c.stored << '"';
        if (c.count < INT_MAX) {
            EXPECT_FALSE(StarBalance::trySpend(c.count + 1)) << '"' << c.stored << '"';
        }
    }
}

TEST_F(StarBalanceTest, GainsSaturateAndNeverWrapOrGoBelowZero) {
    struct Case {
        int held;
        int gain;
        int after;
    };
    const Case cases[] = {
        {0, 3, 3},
        {INT_MAX - 1, 3, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {2, -5, 0},
    };
    for (const Case& c : cases) {
        StarBalance::set(c.held);
        StarBalance::add(c.gain);
        EXPECT_EQ(StarBalance::count(), c.after) << c.held << " + " << c.gain;
    }
    // A damaged negative value gains from 0, not from below it.
    store("-10");
    StarBalance::add(4);
    EXPECT_EQ(StarBalance::count(), 4);
}

}  // namespace
