// The piggy bank's cycle, coin count, opening stages, deposits and payout, on the stored values
// alone: what each rule answers and what it leaves in the store.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "game/economy/CoinCounter.h"
#include "game/rewards/PiggyBankRules.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::PiggyBankRules;

// Checks each rule by writing raw values into the store, calling the rule and reading the store
// back, with no scene or panel involved. The clock is moved only through advanceClock() or by
// storing an end relative to now(). remainingSeconds() is more than a getter: when no usable cycle
// is stored it starts one and zeroes coins, stage and bought mark. A test that wants its own coins
// therefore stores a running cycle first, or queries once before adding any.
constexpr int kCycle = 518400;

class PiggyBankRulesTest : public economytest::EconomyTest {
protected:
    // Level 30 lies above the bank's first level, 25; tests of the lower limit set level 24
    // themselves.
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(30);
    }
    // Reads the key directly, because asking remainingSeconds() could start a cycle and change the
    // very value under test.
    double storedEnd() const { return store().getDouble(PiggyBankRules::kEndTimeKey, -1.0); }
    void setEnd(double end) const { store().setDouble(PiggyBankRules::kEndTimeKey, end); }
    // A running cycle with these coins, stage and purchase mark, `left` seconds from its end.
    void setCycle(int left, int coins, int stage = 0, bool bought = false) const {
        setEnd(static_cast<double>(now()) + left);
        setStored(PiggyBankRules::kCoinsKey, coins);
        setStored(PiggyBankRules::kShowKey, stage);
        setStored(PiggyBankRules::kBoughtKey, bought ? 1 : 0);
    }
};

// With d as the stored end minus now, 1 to 518400 is a running cycle and returns d, while 0 down
// to -518399 is the rest and returns -1. Anything outside that span, or an end that is missing or
// unreadable, starts a new cycle of 518400 seconds. Below level 25 the answer is -1 whatever is
// stored.
TEST_F(PiggyBankRulesTest, TheCycleRunsSixDaysRestsSixAndStartsAnewAtTheNextQuery) {
    struct Case {
        const char* what;
        int level;
        // The stored end relative to now (NaN: nothing stored; infinity: a text that is no number).
        double endFromNow;
        int expected;
        bool newCycle;
    };
    const double none = std::numeric_limits<double>::quiet_NaN();
    const double garbage = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"level 24: no cycle, nothing stored", 24, none, -1, false},
        {"level 24 with a running cycle stored", 24, 1000, -1, false},
        {"level 25, first query", 25, none, kCycle, true},
        {"a whole cycle ahead", 30, kCycle, kCycle, false},
        {"one second before the end", 30, 1, 1, false},
        {"the end second", 30, 0, -1, false},
        {"the last second of the rest", 30, -(kCycle - 1), -1, false},
        {"518400 s after the end", 30, -kCycle, kCycle, true},
        {"clock set back: the end a second more than a cycle ahead", 30, kCycle + 1, kCycle, true},
        {"clock set back by years", 30, 40.0 * 366 * 86400, kCycle, true},
        {"clock far forward", 30, -40.0 * 366 * 86400, kCycle, true},
        {"an end beyond 64 bits", 30, 1e300, kCycle, true},
        {"a stored text that is no number", 30, garbage, kCycle, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row that stores nothing depends on this, or it would read the end left by the row
        // before.
        store().remove(PiggyBankRules::kEndTimeKey);
        setLevel(c.level);
        // Infinity equals itself, so a plain comparison finds it. NaN does not, which is why the
        // other marker needs isnan().
        if (c.endFromNow == garbage) {
            store().setString(PiggyBankRules::kEndTimeKey, "soon");
        } else if (!std::isnan(c.endFromNow)) {
            setEnd(static_cast<double>(now()) + c.endFromNow);
        }
        // Values other than 0, so that a reset can be told from values left alone.
        setStored(PiggyBankRules::kCoinsKey, 12345);
        setStored(PiggyBankRules::kShowKey, 2);
        setStored(PiggyBankRules::kBoughtKey, 1);
        EXPECT_EQ(PiggyBankRules::remainingSeconds(), c.expected);
        if (c.newCycle) {
            EXPECT_EQ(storedEnd(), static_cast<double>(now()) + kCycle);
            // The fallback of -1 tells a stored 0 from a missing key: a new cycle has to write the
            // zeros, not just remove the old values.
            EXPECT_EQ(stored(PiggyBankRules::kCoinsKey, -1), 0);
            EXPECT_EQ(stored(PiggyBankRules::kShowKey, -1), 0);
            EXPECT_EQ(stored(PiggyBankRules::kBoughtKey, -1), 0);
        } else {
            EXPECT_EQ(stored(PiggyBankRules::kCoinsKey), 12345) << "the cycle's coins stay";
            EXPECT_EQ(stored(PiggyBankRules::kBoughtKey), 1);
        }
        // A player below the first level must be able to ask without a cycle being started and
        // partly used up before the bank opens.
        if (c.level < PiggyBankRules::kFirstLevel && std::isnan(c.endFromNow)) {
            EXPECT_FALSE(store().hasKey(PiggyBankRules::kEndTimeKey));
        }
    }
}

TEST_F(PiggyBankRulesTest, ACycleStartedOnceIsNotStartedAgainAsTimePasses) {
    EXPECT_EQ(PiggyBankRules::remainingSeconds(), kCycle);
    // Added after the first query on purpose, since that query starts the cycle and sets the coins
    // to 0.
    PiggyBankRules::addCount(5000);
    advanceClock(kCycle - 1.0);
    EXPECT_EQ(PiggyBankRules::remainingSeconds(), 1);
    advanceClock(1.0);
    EXPECT_EQ(PiggyBankRules::remainingSeconds(), -1);
    EXPECT_EQ(PiggyBankRules::count(), 5000) << "kept through the rest";
    // The clock now stands a whole cycle past the end, the first second in which a new cycle may
    // start. The query on the next line starts it, which is why the count read after it is 0.
    advanceClock(kCycle);
    EXPECT_EQ(PiggyBankRules::remainingSeconds(), kCycle);
    EXPECT_EQ(PiggyBankRules::count(), 0);
}

// addCount() first brings the old value into 0 to 65000, then adds and keeps the sum between 0 and
// INT_MAX. So 90000 + 3000 is stored as 65000 + 3000 = 68000, and 2000 - 5000 as 0. The store may
// thus hold more than the cap, and only count() cuts it to 65000.
TEST_F(PiggyBankRulesTest, TheCountIsCappedOnReadingAndNeverGoesBelowZero) {
    struct Case {
        int stored;
        int delta;
        int expectedStored;
        int expectedCount;
    };
    const Case cases[] = {
        {0, 3500, 3500, 3500},
        {64990, 3500, 68490, 65000},         // the cap applies to the old value only
        {90000, 3000, 68000, 65000},         // a stored value above the cap counts as the cap
        {2000, -5000, 0, 0},                 // a withdrawal larger than the content
        {-700, 1000, 1000, 1000},            // a damaged negative value counts as empty
        {INT_MAX, INT_MAX, INT_MAX, 65000},  // saturates
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " + " + std::to_string(c.delta));
        setStored(PiggyBankRules::kCoinsKey, c.stored);
        PiggyBankRules::addCount(c.delta);
        EXPECT_EQ(stored(PiggyBankRules::kCoinsKey), c.expectedStored);
        EXPECT_EQ(PiggyBankRules::count(), c.expectedCount);
    }
}

// Stage 0 is due at once, even for a bought bank; stage 1 needs 40000 coins, stage 2 needs 65000
// and stage 3 less than 86400 seconds left. From stage 1 on a bought bank is never due. A negative
// stage counts as 0, and from 4 up nothing opens.
TEST_F(PiggyBankRulesTest, OpensItselfAtMostFourTimesACycleInStageOrder) {
    struct Case {
        int stage;
        int coins;
        bool bought;
        int left;
        bool due;
    };
    const Case cases[] = {
        {0, 0, false, kCycle, true},     {0, 0, true, kCycle, true},      {1, 39999, false, kCycle, false},
        {1, 40000, false, kCycle, true}, {1, 40000, true, kCycle, false}, {2, 64999, false, kCycle, false},
        {2, 65000, false, kCycle, true}, {2, 70000, true, kCycle, false}, {3, 0, false, 86400, false},
        {3, 0, false, 86399, true},      {3, 0, false, 1, true},          {3, 0, true, 86399, false},
        {4, 65000, false, 86399, false}, {-3, 0, false, kCycle, true},    {INT_MAX, 65000, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + ", coins " + std::to_string(c.coins) +
                     (c.bought ? ", bought" : "") + ", left " + std::to_string(c.left));
        setCycle(c.left, c.coins, c.stage, c.bought);
        EXPECT_EQ(PiggyBankRules::shouldShow(), c.due);
    }
    // Stage 0 with a full bank would be due in a running cycle, so only the rest, and then the
    // level, can be what stops it here.
    setCycle(0, 65000, 0);  // resting
    EXPECT_FALSE(PiggyBankRules::shouldShow());
    setLevel(24);
    setCycle(kCycle, 65000, 0);
    EXPECT_FALSE(PiggyBankRules::shouldShow());
}

TEST_F(PiggyBankRulesTest, MarkingShownAdvancesTheStageAndSaturates) {
    setCycle(kCycle, 0, 0);
    PiggyBankRules::markShown();
    EXPECT_EQ(stored(PiggyBankRules::kShowKey), 1);
    EXPECT_FALSE(PiggyBankRules::shouldShow()) << "stage 1 waits for 40000 coins";
    // One more step from INT_MAX would overflow to a negative stage, and a negative stage counts
    // as 0, so the bank would open itself all over again.
    setStored(PiggyBankRules::kShowKey, INT_MAX);
    PiggyBankRules::markShown();
    EXPECT_EQ(stored(PiggyBankRules::kShowKey), INT_MAX);
}

// The deposit is 3000 plus the draw's remainder by 1000, with a negative remainder moved up by
// 1000: 1999 gives 3999, -1 gives 3000 + 999, and INT_MIN leaves -648 and so 3352. Fullness is
// judged before the deposit, so 64999 coins still take the whole 3500 and end at 68499.
TEST_F(PiggyBankRulesTest, AWinDepositsOnlyWhileTheBankTakesCoins) {
    struct Case {
        const char* what;
        int level;
        int left;
        int coins;
        bool bought;
        int draw;
        int deposit;
    };
    const Case cases[] = {
        {"a running cycle", 30, kCycle, 1000, false, 0, 3000},
        {"the largest draw", 30, kCycle, 1000, false, 1999, 3999},
        {"a negative draw", 30, kCycle, 1000, false, -1, 3999},
        {"the smallest draw", 30, kCycle, 1000, false, INT_MIN, 3000 + (1000 + INT_MIN % 1000) % 1000},
        {"nearly full", 30, kCycle, 64999, false, 500, 3500},
        {"full", 30, kCycle, 65000, false, 500, 0},
        {"bought", 30, kCycle, 42000, true, 500, 0},
        {"resting", 30, 0, 1000, false, 500, 0},
        {"below level 25", 24, kCycle, 1000, false, 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setLevel(c.level);
        setCycle(c.left, c.coins, 0, c.bought);
        // A leftover from an earlier win. When the bank takes nothing, payWinDeposit() has to
        // overwrite it with 0, or lastDeposit() would report 777 for this win.
        setStored(PiggyBankRules::kDepositKey, 777);
        EXPECT_EQ(PiggyBankRules::payWinDeposit(c.draw), c.deposit);
        EXPECT_EQ(stored(PiggyBankRules::kCoinsKey), c.coins + c.deposit);
        EXPECT_EQ(PiggyBankRules::lastDeposit(), c.deposit) << "an older deposit is never shown again";
    }
    // A damaged stored deposit is limited on reading, to between 0 and 4000.
    setStored(PiggyBankRules::kDepositKey, -5);
    EXPECT_EQ(PiggyBankRules::lastDeposit(), 0);
    setStored(PiggyBankRules::kDepositKey, INT_MAX);
    EXPECT_EQ(PiggyBankRules::lastDeposit(), 4000);
}

TEST_F(PiggyBankRulesTest, APayoutCreditsTheCappedCoinsOncePerCycle) {
    setStored(game::CoinCounter::kBalanceKey, 5000);
    // Above the cap on purpose: 65000 of the 70000 are paid, and 5000 + 65000 brings the wallet to
    // 70000 too. The wallet's 70000 and the bank's 70000 are separate amounts that only happen to
    // match.
    setCycle(kCycle, 70000);
    EXPECT_EQ(PiggyBankRules::payOut(), 65000);
    EXPECT_EQ(game::CoinCounter::count(), 70000);
    EXPECT_TRUE(PiggyBankRules::isBought());
    // Since the coins stay in the store, the bought mark alone keeps the second call from paying
    // them again.
    EXPECT_EQ(PiggyBankRules::payOut(), 0) << "a bought bank pays nothing more";
    EXPECT_EQ(game::CoinCounter::count(), 70000);
    EXPECT_EQ(stored(PiggyBankRules::kCoinsKey), 70000) << "the coins stay until the next cycle";
}

}  // namespace
