// The rotating sale's start, kind rotation, end time and shown flag, on the stored values alone.
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>

#include "game/base/LobbyPanelRequest.h"
#include "game/shop/SaleKinds.h"
#include "game/shop/SaleScheduler.h"
#include "tests/game/app/EconomyFixture.h"

namespace {

using game::SaleScheduler;

// Both lengths are in seconds. The case names further down spell them out as half an hour and
// 86400 s, while the checks use the constants, so a changed constant leaves the names behind.
constexpr int kSale = SaleScheduler::kSaleSeconds;
constexpr int kDay = SaleScheduler::kPauseSeconds;

// Works on the stored keys directly, which lets a test set states that starting a sale would not
// produce, such as an end too far ahead. Level 20 lies above 19, the first level that starts a
// sale, so tests that set no level are not held back by it.
class SaleSchedulerTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(20);
    }
    // The -1 fallback tells a missing end from a stored 0.
    double storedEnd() const { return store().getDouble(SaleScheduler::kEndTimeKey, -1.0); }
    void setEnd(double end) const { store().setDouble(SaleScheduler::kEndTimeKey, end); }
    // Removes the keys instead of zeroing them, since "nothing stored" is a case of its own.
    // Without this, the sale started by one table row would block the next.
    void clearSale() const {
        for (const char* key : {SaleScheduler::kEndTimeKey, SaleScheduler::kKindKey, SaleScheduler::kShownKey})
            store().remove(key);
        for (int kind = 0; kind < 5; ++kind) store().remove(SaleScheduler::showTimesKey(kind));
    }
    // The reference to an array of exactly five makes a list of another length a compile error.
    // Values go in raw, so negative and huge counts reach the scheduler as they are.
    void setCounts(const int (&counts)[5]) const {
        for (int kind = 0; kind < 5; ++kind) setStored(SaleScheduler::showTimesKey(kind), counts[kind]);
    }
};

TEST_F(SaleSchedulerTest, StartsAtItsLevelOnlyWhenNoSaleRunsOrRests) {
    struct Case {
        const char* what;
        int level;
        double endFromNow;  // NaN: nothing stored; kStoredZero: 0 stored
        bool starts;
    };
    const double none = std::numeric_limits<double>::quiet_NaN();
    const double kStoredZero = -1e18;
    // The edges come in pairs: level 18 against 19, an end 86399 s ago against 86400 s ago, and
    // kSale against kSale + 1 ahead. An end further away than a whole sale counts as no sale, so
    // it cannot block new ones.
    const Case cases[] = {
        {"level 18, nothing stored", 18, none, false},
        {"level 18, a sale long over", 18, -10.0 * kDay, false},
        {"level 19, nothing stored", 19, none, true},
        {"a stored end of 0 counts as none", 20, kStoredZero, true},
        {"running with its whole half hour left", 20, kSale, false},
        {"running, one second left", 20, 1, false},
        {"the end second itself", 20, 0, false},
        {"ended 86399 s ago", 20, -(kDay - 1), false},
        {"ended 86400 s ago", 20, -kDay, true},
        {"the end a second more than a sale ahead", 20, kSale + 1, true},
        {"the end 5000 s ahead", 20, 5000, true},
        {"an end beyond 64 bits", 20, 1e300, true},
        {"an end that is no number", 20, std::numeric_limits<double>::infinity(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearSale();
        setLevel(c.level);
        // NaN is the one double unequal to itself, so its rows fall through both branches and
        // leave the end missing.
        if (c.endFromNow == kStoredZero)
            setEnd(0.0);
        else if (c.endFromNow == c.endFromNow)
            setEnd(static_cast<double>(now()) + c.endFromNow);
        // Read before the call, since a refusal must leave the end untouched. With nothing stored
        // both readings give -1, which also shows that no end was written.
        const double before = storedEnd();
        EXPECT_EQ(SaleScheduler::tryStartRun(), c.starts);
        if (c.starts) {
            EXPECT_EQ(storedEnd(), static_cast<double>(now()) + kSale);
            EXPECT_EQ(SaleScheduler::remainingSeconds(), kSale);
        } else {
            EXPECT_EQ(storedEnd(), before);
        }
    }
}

TEST_F(SaleSchedulerTest, StartsTheLeastStartedKindTiesToTheLowestAndCountsIt) {
    struct Case {
        int counts[5];
        int kind;
    };
    // In {3, 2, 2, 5, 2} three kinds tie at 2 and the lowest, 1, wins. The INT_MAX row gives kind
    // 0 only if all five counts, 20000000 included, read as the cap and tie.
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, 0},
        {{1, 0, 0, 0, 0}, 1},
        {{3, 2, 2, 5, 2}, 1},
        {{1, 1, 1, 1, 0}, 4},
        {{4, 4, 3, 3, 4}, 2},
        // Damaged counts: negative reads as 0, huge ones are compared capped.
        {{-7, 2, 2, 2, 2}, 0},
        {{INT_MAX, INT_MAX, SaleScheduler::kCountCap, 20000000, INT_MAX}, 0},
        {{5, 5, 5, 5, 4}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.counts[0]) + "," + std::to_string(c.counts[1]) + "," +
                     std::to_string(c.counts[2]) + "," + std::to_string(c.counts[3]) + "," +
                     std::to_string(c.counts[4]));
        clearSale();
        setLevel(20);
        setCounts(c.counts);
        // Set beforehand, so that the 0 found later proves that the start cleared it.
        setStored(SaleScheduler::kShownKey, 1);
        ASSERT_TRUE(SaleScheduler::tryStartRun());
        EXPECT_EQ(SaleScheduler::currentKind(), c.kind);
        for (int kind = 0; kind < 5; ++kind) {
            // Repeats the reading rule: clamp to 0..kCountCap, then add one for the started kind
            // without passing the cap. A stored -7 becomes 0 and then 1; INT_MAX becomes the cap
            // and stays there.
            int expected = c.counts[kind] < 0 ? 0 : c.counts[kind];
            if (expected > SaleScheduler::kCountCap) expected = SaleScheduler::kCountCap;
            if (kind == c.kind) {
                EXPECT_EQ(SaleScheduler::showTimes(kind),
                          expected + 1 > SaleScheduler::kCountCap ? SaleScheduler::kCountCap : expected + 1);
            } else {
                EXPECT_EQ(SaleScheduler::showTimes(kind), expected) << kind;
            }
        }
        EXPECT_EQ(stored(SaleScheduler::kShownKey, -1), 0);
        EXPECT_TRUE(SaleScheduler::shouldShow());
    }
}

TEST_F(SaleSchedulerTest, FiveSalesADayApartShowEveryKindOnce) {
    int seen[5] = {};
    for (int day = 0; day < 5; ++day) {
        ASSERT_TRUE(SaleScheduler::tryStartRun()) << day;
        EXPECT_FALSE(SaleScheduler::tryStartRun()) << "a running sale is never replaced";
        ++seen[SaleScheduler::currentKind()];
        // The end was set kSale ahead, so after this step it lies exactly kDay back, the first
        // second at which a new sale may start.
        advanceClock(kSale + kDay);
    }
    for (int kind = 0; kind < 5; ++kind) EXPECT_EQ(seen[kind], 1) << kind;
}

TEST_F(SaleSchedulerTest, ThePanelOpensByItselfOncePerSaleAndTheIconAtAnyTime) {
    struct Case {
        const char* what;
        int left;
        int shown;
        bool shouldShow;
    };
    const Case cases[] = {
        {"a fresh sale", kSale, 0, true}, {"one second left", 1, 0, true},
        {"the end second", 0, 0, false},  {"opened already", 600, 1, false},
        {"ended", -5, 0, false},          {"further ahead than a sale lasts", kSale + 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setEnd(static_cast<double>(now()) + c.left);
        setStored(SaleScheduler::kShownKey, c.shown);
        EXPECT_EQ(SaleScheduler::shouldShow(), c.shouldShow);
    }

    clearSale();
    // One earlier start of kind 0 makes kind 1 the least started, so the check cannot pass on a
    // kind left at 0.
    setStored(SaleScheduler::showTimesKey(0), 1);
    ASSERT_TRUE(SaleScheduler::tryStartRun());
    ASSERT_EQ(SaleScheduler::currentKind(), 1);
    SaleScheduler::show();
    EXPECT_EQ(game::requestedLobbyPanel(), static_cast<int>(game::ELayers::saleOfferPage));
    EXPECT_FALSE(SaleScheduler::shouldShow());
    // Clears the request made by show(), so the next check sees what openPanel() does by itself
    // with the flag already at 1.
    game::requestLobbyPanel(-1);
    SaleScheduler::openPanel();
    EXPECT_EQ(game::requestedLobbyPanel(), static_cast<int>(game::ELayers::saleOfferPage));
    EXPECT_EQ(stored(SaleScheduler::kShownKey), 1);

    advanceClock(kSale + kDay);
    ASSERT_TRUE(SaleScheduler::tryStartRun());
    EXPECT_TRUE(SaleScheduler::shouldShow()) << "the next sale opens by itself again";

    // A sale is running here, so the kind alone makes openPanel() refuse; 5 is the first value
    // past the five kinds.
    for (int bad : {-1, 5, INT_MAX}) {
        setStored(SaleScheduler::kKindKey, bad);
        game::requestLobbyPanel(-1);
        SaleScheduler::openPanel();
        EXPECT_EQ(game::requestedLobbyPanel(), -1) << bad;
    }
}

}  // namespace
