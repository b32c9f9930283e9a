// The shell tower's stored state and rules on the stored values alone: the run's window, the
// show rule at its boundaries, tickets, the stored counts, a new run, starting a climb, the pick
// and its catch rule by floor, revives, giving up and collecting, the won level's ticket, and
// what a kill at any write leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/NotificationCenter.h"
#include "game/base/NotificationNames.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/economy/LayerLives.h"
#include "game/events/shell_tower/ShellTowerRules.h"
#include "game/events/shell_tower/ShellTowerTable.h"
#include "game/play/LevelWin.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/KilledChild.h"
#include "tests/support/SeededDraws.h"

namespace {

using game::GameItem;
using game::ItemInventory;
using Rules = game::ShellTowerRules;
using Table = game::ShellTowerTable;

// Draws handed out in order, then zeros.
std::function<int()> draws(std::vector<int> values) {
    // The list and the position live inside the lambda, so a copy of the returned function carries
    // its own position from the moment of copying. Running past the end gives zeros instead of
    // reading outside the vector.
    return [values = std::move(values), taken = size_t{0}]() mutable {
        return taken < values.size() ? values[taken++] : 0;
    };
}

std::function<int()> seeded(unsigned seed) { return testsupport::seededDraws(seed); }

// Fixture for rules that read and write the settings store. Each test starts inside an open run
// with 5000 coins, and the helpers below write raw values, so a test can also plant damaged ones
// that the rules would not store themselves.
class ShellTowerRulesTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // 100000 seconds lies inside one run of 259200, well past its first seconds, so the run is
        // open but does not count as freshly begun.
        setRun(100000);
        setStored(game::CoinCounter::kBalanceKey, 5000);
        coinStoreCalls_ = 0;
        // The callback captures this fixture, and the notification center is a shared instance
        // that outlives it. The fixture's address is the registration key, so TearDown must pass
        // the same pointer.
        engine::NotificationCenter::instance().addObserver(static_cast<const void*>(this), game::notify::kOpenCoinStore,
                                                           [this] { ++coinStoreCalls_; });
    }
    void TearDown() override {
        // Without this removal a later test that opens the coin store would call back into a
        // destroyed fixture.
        engine::NotificationCenter::instance().removeAllObservers(static_cast<const void*>(this));
        EconomyTest::TearDown();
    }
    void setRun(int left) const { Rules::runEnd.store(now() + left); }
    // The defaults describe a climb with no catch so far and no revive bought. The caught flag,
    // tickets and reward counts are left as they were, so a test that depends on them has to set
    // them itself.
    void setClimb(int floor, int ghostFloor = -1, int revives = 0) const {
        setStored(Rules::kFloorKey, floor);
        setStored(Rules::kGhostFloorKey, ghostFloor);
        setStored(Rules::kRevivesKey, revives);
    }
    void setRewards(const std::string& text) const { store().setString(Rules::kRewardsKey, text); }
    std::string rewards() const { return store().getString(Rules::kRewardsKey); }
    int coins() const { return game::CoinCounter::count(); }
    // Every stored value a rule may change, for "nothing changed" checks.
    std::vector<std::string> snapshot() const {
        std::vector<std::string> values{rewards(), std::to_string(coins())};
        // The fallback "-" keeps a missing key apart from a stored 0, which matters because
        // missing tickets read as ten. The time of the last showing is not in the list, so a
        // change to it does not show up here.
        for (const char* key :
             {Rules::kTicketsKey, Rules::kFloorKey, Rules::kGhostFloorKey, Rules::kRevivesKey, Rules::kCaughtKey})
            values.push_back(store().getString(key, "-"));
        return values;
    }
    // The contents draws that give kind 0 under every shell at a clock second ending in 5..9,
    // followed by the threshold's draw.
    static std::function<int()> plainShellsThen(int thresholdDraw) {
        // The threshold has to be the ninth number. If a pick took more or fewer draws for the
        // contents, this value would land on a different decision and the expected thresholds
        // would no longer hold.
        return draws({0, 0, 0, 0, 0, 0, 0, 0, thresholdDraw});
    }
    // A clock second whose last digit is above 4 (no timed boosters) that puts the ghost's own
    // place under shell `ghost`.
    static int clockWithGhostAt(int ghost) {
        // The search starts at 1000 and gives 1005 for shell 1, 1006 for shell 2, 1007 for shell 3
        // and 1008 for shell 0. There is no upper bound, so the argument must be 0 to 3.
        for (int s = 1000;; ++s)
            if (s % 10 > 4 && s % 4 == ghost) return s;
    }

    int coinStoreCalls_ = 0;
};

TEST_F(ShellTowerRulesTest, TheRunLastsWhileTheEndIsAheadByAtMostOneRun) {
    // Both ends of the window are checked: exactly one run ahead still counts, one second more
    // does not, and an end equal to the present is already over. -1 means no run, so it cannot be
    // mistaken for a time left.
    const struct {
        int ahead;
        int left;
    } cases[] = {{259200, 259200}, {259201, -1}, {1, 1}, {0, -1}, {-5, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ahead);
        setRun(c.ahead);
        EXPECT_EQ(Rules::remainingSeconds(), c.left);
    }
}

TEST_F(ShellTowerRulesTest, ItOpensByItselfAtARunsStartAndWithTenTicketsAtMostEvery900Seconds) {
    // Two separate ways to open are tested. A run that began less than 15 seconds ago opens even
    // without tickets if it was not shown yet: 259200 - 259186 = 14 passes, 15 does not. Otherwise
    // a full set of tickets is needed, and more than 900 seconds since the last showing, so 900
    // fails and 901 passes.
    const struct {
        const char* what;
        int left;
        int tickets;   // -1: none stored (reads 10)
        int shownAgo;  // -1: never shown
        bool shows;
    } cases[] = {
        {"10 s into a run, no tickets, never shown", 259190, 0, -1, true},
        {"14 s into a run", 259186, 0, -1, true},
        {"15 s into a run, no tickets", 259185, 0, -1, false},
        {"a fresh run shown 900 s ago", 259190, 0, 900, false},
        {"9 tickets mid-run", 100000, 9, -1, false},
        {"10 tickets, shown 900 s ago", 100000, 10, 900, false},
        {"10 tickets, shown 901 s ago", 100000, 10, 901, true},
        {"no tickets stored (full)", 100000, -1, -1, true},
        {"12 tickets written by hand", 100000, 12, -1, true},
        {"10 tickets after the end", 0, 10, -1, false},
        {"10 tickets, end one run and a second ahead", 259201, 10, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setRun(c.left);
        // The key is removed rather than set to -1 because the two read differently: missing
        // tickets count as ten, a stored negative number counts as none.
        if (c.tickets < 0)
            store().remove(Rules::kTicketsKey);
        else
            setStored(Rules::kTicketsKey, c.tickets);
        if (c.shownAgo < 0)
            store().remove(Rules::kShownKey);
        else
            setStored(Rules::kShownKey, now() - c.shownAgo);
        EXPECT_EQ(Rules::shouldShow(), c.shows);
    }
    Rules::markShown();
    EXPECT_EQ(stored(Rules::kShownKey), now());
}

TEST_F(ShellTowerRulesTest, TicketsAreCappedAtTenAndNeverNegative) {
    // The upper cap is applied before the addition and the lower one after it. A stored 12 becomes
    // 10 and then 11, while -4 plus 1 is -3 and ends as 0, not 1. A stored value may thus reach
    // 11, but it is still read as ten. Adding 0 to 15 rewrites it as 10.
    const struct {
        int stored;  // -1000: none stored
        int count;
        int added;
        int afterAdd;
    } cases[] = {{-1000, 10, 1, 11}, {9, 9, 1, 10}, {12, 10, 1, 11}, {15, 10, 0, 10}, {-4, 0, 1, 0}, {0, 0, -3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        if (c.stored == -1000)
            store().remove(Rules::kTicketsKey);
        else
            setStored(Rules::kTicketsKey, c.stored);
        EXPECT_EQ(Rules::ticketCount(), c.count);
        Rules::addTickets(c.added);
        EXPECT_EQ(stored(Rules::kTicketsKey), c.afterAdd);
    }
}

TEST_F(ShellTowerRulesTest, StoredCountsReadWholeOrAsZeros) {
    const Rules::Counts none{};
    // Text with fewer than thirteen values is dropped whole, since it cannot be trusted to line up
    // with the kinds. With thirteen or more, a value that is negative or not a number becomes 0 in
    // its own place, the rest stay, and values after the thirteenth are ignored.
    const struct {
        const char* text;
        Rules::Counts counts;
    } cases[] = {
        {"", none},
        {"1*2*3", none},
        {"10*1*1*1*1*1*1*1*1*1*1*1", none},  // twelve values, 24 characters
        {"3*0*0*0*0*0*0*0*0*0*0*0*0", {3}},
        {"3*0*0*0*0*0*0*0*0*0*0*0*7*9*9", {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}},
        {"x*-5*2*0*0*0*0*0*0*0*0*0*0", {0, 0, 2}},
        {"***********************", none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        setRewards(c.text);
        EXPECT_EQ(Rules::rewardCounts(), c.counts);
    }
    // Thirteen different numbers make a swapped or shifted place visible, and the two-digit ones
    // show that a value may be longer than one character.
    Rules::saveRewards({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    EXPECT_EQ(rewards(), "1*2*3*4*5*6*7*8*9*10*11*12*13");
    EXPECT_EQ(Rules::rewardCounts()[12], 13);
}

TEST_F(ShellTowerRulesTest, ANewRunClearsTheClimbAndKeepsUncollectedCounts) {
    setStored(Rules::kTicketsKey, 7);
    setClimb(12, 9, 3);
    setStored(Rules::kCaughtKey, 1);
    setStored(Rules::kShownKey, 77);
    setRewards("2*0*0*0*0*0*0*0*0*1*0*0*0");
    Rules::resetEventProgress();
    // The reset has to store a real 0. Removing the key would hand out a full set, as the
    // missing-key check further down shows.
    EXPECT_EQ(Rules::ticketCount(), 0);
    EXPECT_EQ(Rules::currentFloor(), -1);
    EXPECT_EQ(Rules::ghostFloor(), -1);
    EXPECT_EQ(Rules::revivesBought(), 0);
    EXPECT_FALSE(Rules::isCaught());
    // Rewards found but not collected belong to the player beyond the run, so the reset must leave
    // them alone.
    EXPECT_EQ(rewards(), "2*0*0*0*0*0*0*0*0*1*0*0*0");
    EXPECT_EQ(stored(Rules::kShownKey), 77);
    // Missing keys read as a full set of tickets and no climb.
    for (const char* key : {Rules::kTicketsKey, Rules::kFloorKey, Rules::kGhostFloorKey}) store().remove(key);
    EXPECT_EQ(Rules::ticketCount(), 10);
    EXPECT_EQ(Rules::currentFloor(), -1);
    EXPECT_EQ(Rules::ghostFloor(), -1);
}

TEST_F(ShellTowerRulesTest, StartingPaysExactlyTheMissingTicketsOrOpensTheCoinStore) {
    // A missing ticket costs 2000 coins: with seven tickets the price is 3 x 2000 = 6000, with
    // none it is 20000. A count of -3 is taken as 0 first; otherwise it would be charged for
    // thirteen tickets.
    const struct {
        const char* what;
        int tickets;
        int coins;
        Rules::StartOutcome outcome;
        int coinsAfter;
    } cases[] = {
        {"ten tickets start free", 10, 3, Rules::StartOutcome::started, 3},
        {"seven tickets, exactly the price", 7, 6000, Rules::StartOutcome::started, 0},
        {"seven tickets, one coin short", 7, 5999, Rules::StartOutcome::coinsShort, 5999},
        {"no tickets, 20000 coins", 0, 20000, Rules::StartOutcome::started, 0},
        {"a damaged negative count costs no more than none", -3, 20000, Rules::StartOutcome::started, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setStored(Rules::kTicketsKey, c.tickets);
        // The catch floor 4 and the two revives are leftovers of an earlier climb. They make the
        // later checks for -1 and 0 prove that a start clears them.
        setClimb(-1, 4, 2);
        setStored(game::CoinCounter::kBalanceKey, c.coins);
        coinStoreCalls_ = 0;
        const std::vector<std::string> before = snapshot();
        EXPECT_EQ(Rules::startClimb(), c.outcome);
        EXPECT_EQ(coins(), c.coinsAfter);
        if (c.outcome == Rules::StartOutcome::coinsShort) {
            EXPECT_EQ(coinStoreCalls_, 1);
            // A refused start must not spend the tickets, take a part of the price or clear the
            // old climb values.
            EXPECT_EQ(snapshot(), before);
            continue;
        }
        EXPECT_EQ(coinStoreCalls_, 0);
        EXPECT_EQ(stored(Rules::kTicketsKey), 0);
        EXPECT_EQ(Rules::currentFloor(), 0);
        EXPECT_EQ(Rules::ghostFloor(), -1);
        EXPECT_EQ(Rules::revivesBought(), 0);
        // By now the tickets are gone and there are at most 3 coins left, so a price check made
        // first would answer coinsShort. Getting climbing shows that the running climb is tested
        // before the price.
        EXPECT_EQ(Rules::startClimb(), Rules::StartOutcome::climbing) << "a climb starts once";
    }
}

// The ghost by floor: never on the first four floors, never by chance within two floors of
// the last catch, forced once the distance reaches the drawn threshold.
TEST_F(ShellTowerRulesTest, TheGhostCatchesByTheFloorRule) {
    // The distance is the floor minus the last catch floor, with -1 when there was none: floor 4
    // gives 5, so threshold 5 forces a catch and 6 does not. The two-floor protection covers
    // chance alone, which is why floor 27 after 25 is still caught at threshold 2. The same draw
    // of 0 gives threshold 5, 4 or 2 depending on the climb.
    const struct {
        const char* what;
        int floor;
        int lastCatch;
        int ghostAt;  // where the clock places the ghost
        int thresholdDraw;
        bool caught;
    } cases[] = {
        {"floor 0, the ghost's place on the pick", 0, -1, 2, 0, false},
        {"floor 3, the ghost's place on the pick", 3, -1, 2, 0, false},
        {"floor 4, no catch yet, threshold 5", 4, -1, 0, 0, true},
        {"floor 4, no catch yet, threshold 6", 4, -1, 0, 1, false},
        {"floor 4, the ghost's place on the pick", 4, -1, 2, 2, true},
        {"floor 12, caught on 10, the ghost's place on the pick", 12, 10, 2, 0, false},
        {"floor 13, caught on 10, threshold 3 (4 - 1)", 13, 10, 0, 0, false},
        {"floor 14, caught on 10, threshold 4", 14, 10, 0, 0, true},
        {"floor 27, caught on 25, threshold 2", 27, 25, 2, 0, true},
        {"floor 27, caught on 25, threshold 3", 27, 25, 2, 1, false},
        {"floor 28, caught on 25, threshold 4", 28, 25, 0, 2, false},
        {"floor 3, a damaged catch floor far below", 3, -50, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setClimb(c.floor, c.lastCatch);
        // A caught case leaves the flag set, and the next pick would then answer notReady without
        // applying the floor rule.
        setStored(Rules::kCaughtKey, 0);
        setRewards("");
        // Shell 2 is picked throughout. With the ghost's place at 0 a catch can come from the
        // threshold alone; with it at 2 the case tests whether chance is allowed.
        const Rules::Pick pick = Rules::pick(2, plainShellsThen(c.thresholdDraw), clockWithGhostAt(c.ghostAt));
        EXPECT_EQ(pick.outcome, c.caught ? Rules::PickOutcome::caught : Rules::PickOutcome::rewarded);
        EXPECT_EQ(pick.contents[static_cast<size_t>(pick.ghostShell)], Table::kGhost);
        // When the clock puts the ghost on the picked shell but the floor rule forbids a catch,
        // the ghost has to be shown under another shell, or the row would contradict the reward
        // given.
        EXPECT_EQ(pick.contents[2] == Table::kGhost, c.caught);
        EXPECT_EQ(Rules::isCaught(), c.caught);
        EXPECT_EQ(Rules::currentFloor(), c.caught ? c.floor : c.floor + 1);
        // A stored catch floor of -50 reads as -1, so a damaged value cannot stretch the distance.
        EXPECT_EQ(Rules::ghostFloor(), c.caught ? c.floor : std::max(c.lastCatch, -1));
        EXPECT_EQ(Rules::rewardCounts()[0], c.caught ? 0 : 1);
    }
}

// Over many seeds and every shell: the first floors never catch, every content is a kind or
// the ghost, exactly one shell holds the ghost, and a second pick while caught does nothing.
TEST_F(ShellTowerRulesTest, SeededPicksStayWithinTheRules) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(seed);
        // Floors run from 0 to 28, just below the top. As 29 and 4 share no factor, each pairing
        // of floor and shell comes up within 116 seeds, so 400 seeds cover them all at least three
        // times.
        const int floor = static_cast<int>(seed % 29);
        const int shell = static_cast<int>(seed % 4);
        // The last catch is placed below the current floor, for example on floor 0 for seed 30,
        // which plays floor 1. Floor 0 takes -1 to avoid a division by zero.
        setClimb(floor, floor > 0 ? static_cast<int>(seed % static_cast<unsigned>(floor)) : -1);
        setStored(Rules::kCaughtKey, 0);
        const Rules::Pick pick = Rules::pick(shell, seeded(seed), 1000 + static_cast<int>(seed));
        int ghosts = 0;
        for (int content : pick.contents) {
            EXPECT_GE(content, 0);
            // The ghost's number is the top of the allowed range, so this bound accepts the ghost
            // along with the reward kinds.
            EXPECT_LE(content, Table::kGhost);
            ghosts += content == Table::kGhost;
        }
        EXPECT_EQ(ghosts, 1);
        if (floor < Rules::kSafeFloors) {
            EXPECT_EQ(pick.outcome, Rules::PickOutcome::rewarded);
        }
        if (pick.outcome == Rules::PickOutcome::caught) {
            const std::vector<std::string> before = snapshot();
            EXPECT_EQ(Rules::pick(shell, seeded(seed), 1000).outcome, Rules::PickOutcome::notReady);
            EXPECT_EQ(snapshot(), before);
        }
    }
}

TEST_F(ShellTowerRulesTest, NoPickOutsideAClimbOrWithAShellOutsideTheRow) {
    // Floor 29 is the top, where collecting is the way on, and shells are numbered 0 to 3. Each
    // refused pick must leave tickets, coins, counts and climb untouched.
    const struct {
        const char* what;
        int floor;
        int shell;
    } cases[] = {
        {"waiting", -1, 0}, {"at the top", 29, 0}, {"damaged floor", 45, 1}, {"shell 4", 3, 4}, {"shell -1", 3, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setClimb(c.floor);
        const std::vector<std::string> before = snapshot();
        EXPECT_EQ(Rules::pick(c.shell, seeded(7), 1005).outcome, Rules::PickOutcome::notReady);
        EXPECT_EQ(snapshot(), before);
    }
}

TEST(ShellTowerTableTest, RevivePricesRiseAndStayWithinTheTable) {
    const struct {
        int bought;
        int price;
    } cases[] = {{0, 0}, {1, 15000}, {2, 15000}, {3, 35000}, {10, 35000}, {11, 35000}, {1000, 35000}, {-1, 0}, {-6, 0}};
    for (const auto& c : cases) EXPECT_EQ(Table::revivePrice(c.bought), c.price) << c.bought;
}

TEST(ShellTowerTableTest, AmountsAreCountTimesTheRowAndNothingOutsideTheKinds) {
    // One count of kind 0 is worth 1500, so two pay 3000. Unknown kinds and counts of zero or less
    // pay nothing. Two billion counts would overflow an int, and the amount stops at 2147483647
    // instead of wrapping to a negative payout.
    const struct {
        int kind;
        int count;
        int amount;
    } cases[] = {{0, 2, 3000}, {1, 1, 30}, {9, 3, 30},
                 {12, 4, 4},   {0, 0, 0},  {0, -3, 0},
                 {13, 5, 0},   {-1, 5, 0}, {0, 2000000000, 2147483647}};
    for (const auto& c : cases) EXPECT_EQ(Table::amount(c.kind, c.count), c.amount) << c.kind << " x " << c.count;
}

TEST_F(ShellTowerRulesTest, RevivesCostTheirPriceOnceEachOrOpenTheCoinStore) {
    const struct {
        const char* what;
        int revives;
        int coins;
        Rules::ReviveOutcome outcome;
        int coinsAfter;
    } cases[] = {
        {"the first is free", 0, 0, Rules::ReviveOutcome::revived, 0},
        {"the second, exactly 15000", 1, 15000, Rules::ReviveOutcome::revived, 0},
        {"the third, one coin short", 2, 14999, Rules::ReviveOutcome::coinsShort, 14999},
        {"the fourth, 35000", 3, 40000, Rules::ReviveOutcome::revived, 5000},
        {"far beyond the table", 40, 35000, Rules::ReviveOutcome::revived, 0},
        {"a damaged negative count is the first", -6, 0, Rules::ReviveOutcome::revived, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The floor and the catch floor are both 9, the state a catch leaves behind, since a
        // caught pick does not move up.
        setClimb(9, 9, c.revives);
        setStored(Rules::kCaughtKey, 1);
        setStored(game::CoinCounter::kBalanceKey, c.coins);
        coinStoreCalls_ = 0;
        const std::vector<std::string> before = snapshot();
        EXPECT_EQ(Rules::revive(), c.outcome);
        EXPECT_EQ(coins(), c.coinsAfter);
        if (c.outcome == Rules::ReviveOutcome::coinsShort) {
            EXPECT_EQ(coinStoreCalls_, 1);
            EXPECT_EQ(snapshot(), before);
            continue;
        }
        EXPECT_FALSE(Rules::isCaught());
        // A damaged count of -6 is raised to 0 before the revive is added, so it becomes 1. Were
        // it counted from -6, several more revives would be free.
        EXPECT_EQ(Rules::revivesBought(), std::max(c.revives, 0) + 1);
        EXPECT_EQ(Rules::currentFloor(), 9);
        EXPECT_EQ(Rules::revive(), Rules::ReviveOutcome::notCaught) << "one revive per catch";
    }
}

TEST_F(ShellTowerRulesTest, CollectingPaysEveryCountOnceAndEndsTheClimb) {
    const struct {
        const char* what;
        int floor;
        const char* counts;
        int coinsPaid;
    } cases[] = {
        {"floor 12", 12, "2*1*0*0*0*0*0*0*0*3*0*0*0", 3000},
        // The top bonus comes apart from the coins found: no coin found pays none of them.
        {"the top, no coin found", 29, "0*1*0*0*0*0*0*0*0*3*0*0*0", 100000},
        {"the top, two coins found", 29, "2*1*0*0*0*0*0*0*0*3*0*0*0", 103000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setClimb(c.floor, 5, 2);
        setStored(Rules::kTicketsKey, 0);
        setRewards(c.counts);
        setStored(game::CoinCounter::kBalanceKey, 5000);
        // Timed rewards from the previous case would otherwise still be running and could blur the
        // exact 1800 seconds expected below.
        store().remove(game::LayerLives::kUnlimitedEndKey);
        store().remove(ItemInventory::unlimitedKey(GameItem::unlimitedBoosterB));
        // The amount shown for kind 0 already includes the top bonus, whereas collect reports the
        // two apart. With two coins found at the top this is 2 x 1500 + 100000 = 103000.
        EXPECT_EQ(Rules::shownAmount(0), c.coinsPaid);
        const Rules::Collection paid = Rules::collect();
        EXPECT_TRUE(paid.made);
        EXPECT_EQ(paid.amounts[0] + paid.topBonus, c.coinsPaid);
        EXPECT_EQ(coins(), 5000 + c.coinsPaid);
        // Timed kinds are counted in minutes: one of kind 1 is 30 minutes and three of kind 9 are
        // 3 x 10, so both come to 1800 seconds.
        EXPECT_EQ(game::LayerLives::unlimitedLivesSecondsLeft(), 1800);
        EXPECT_EQ(ItemInventory::unlimitedSecondsLeft(GameItem::unlimitedBoosterB), 1800);
        EXPECT_EQ(rewards(), "0*0*0*0*0*0*0*0*0*0*0*0*0");
        EXPECT_EQ(Rules::currentFloor(), -1);
        EXPECT_EQ(Rules::ghostFloor(), -1);
        EXPECT_EQ(Rules::revivesBought(), 0);
        EXPECT_EQ(Rules::ticketCount(), 0);
        EXPECT_FALSE(Rules::collect().made) << "a second collect pays nothing";
        EXPECT_EQ(coins(), 5000 + c.coinsPaid);
    }
}

TEST_F(ShellTowerRulesTest, EveryKindPaysWhereItsRowSays) {
    setClimb(3);
    // Kinds 0 and 1 are left out because the collecting test covers them. Kind 7 has two and kind
    // 12 has four, so that paying one of them into another item's row would show.
    setRewards("0*0*1*1*1*1*1*2*1*1*1*1*4");
    const std::vector<GameItem> items{GameItem::undo,
                                      GameItem::preLevelBoosterA,
                                      GameItem::preLevelBoosterB,
                                      GameItem::preLevelBoosterC,
                                      GameItem::preLevelBoosterD,
                                      GameItem::wildBubble,
                                      GameItem::plusFiveBubbles};
    const std::vector<int> added{1, 1, 1, 1, 1, 2, 4};
    std::vector<int> before;
    // Amounts are compared with the stock before collecting, so the test does not depend on what
    // the inventory starts with.
    for (GameItem item : items) before.push_back(ItemInventory::itemCount(item));
    ASSERT_TRUE(Rules::collect().made);
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(ItemInventory::itemCount(items[i]), before[i] + added[i]) << i;
    for (GameItem item : {GameItem::unlimitedBoosterA, GameItem::unlimitedBoosterB, GameItem::unlimitedBoosterC,
                          GameItem::unlimitedBoosterD})
        EXPECT_EQ(ItemInventory::unlimitedSecondsLeft(item), 600);
}

TEST_F(ShellTowerRulesTest, GivingUpLosesTheCountsAndCollectWaitsForTheGhost) {
    setClimb(15, 15, 1);
    setStored(Rules::kCaughtKey, 1);
    setRewards("4*0*0*0*0*0*0*0*0*0*0*0*2");
    // Collecting must be refused while the player is caught; otherwise it would be a free way
    // round the revive price.
    EXPECT_FALSE(Rules::collect().made) << "the ghost holds the player";
    EXPECT_EQ(coins(), 5000);
    EXPECT_TRUE(Rules::giveUp());
    EXPECT_EQ(coins(), 5000);
    EXPECT_EQ(rewards(), "0*0*0*0*0*0*0*0*0*0*0*0*0");
    EXPECT_EQ(Rules::currentFloor(), -1);
    EXPECT_FALSE(Rules::isCaught());
    // The price is that of ten missing tickets, 10 x 2000, so giving up leaves a stored 0. A
    // missing key would read as ten tickets and make the next start free.
    EXPECT_EQ(Rules::refillPrice(), 20000);
    EXPECT_FALSE(Rules::giveUp());
}

// A won level's ticket comes in the win's batch, once per level, while the run lasts and
// fewer than ten wait.
TEST_F(ShellTowerRulesTest, AWonLevelBringsOneTicket) {
    const struct {
        const char* what;
        int left;
        int tickets;
        int after;
        bool credited;
    } cases[] = {{"the first of a run", 5000, 0, 1, true},
                 {"the tenth", 5000, 9, 10, true},
                 {"ten waiting", 5000, 10, 10, false},
                 {"after the run", 0, 3, 3, false}};
    int level = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A level pays once, so every case needs a new level number; with a reused one the first
        // payment would be refused.
        setLevel(++level);
        setRun(c.left);
        setStored(Rules::kTicketsKey, c.tickets);
        ASSERT_TRUE(game::LevelWin::pay({level, 100, 2, 0}));
        EXPECT_EQ(stored(Rules::kTicketsKey), c.after);
        // The third case follows one that did credit a ticket, so this also shows that a win
        // without a ticket replaces the earlier credit.
        EXPECT_EQ(Rules::lastCredit().made, c.credited);
        if (c.credited) {
            EXPECT_EQ(Rules::lastCredit().before, c.tickets);
            EXPECT_EQ(Rules::lastCredit().after, c.after);
        }
        EXPECT_FALSE(game::LevelWin::pay({level, 100, 2, 0}));
        EXPECT_EQ(stored(Rules::kTicketsKey), c.after) << "paid once";
    }
}

// Killed at any write while a start, a pick, a revive, a collect or a won level's ticket is
// stored, the game keeps either nothing or all of it.
TEST_F(ShellTowerRulesTest, AKillAtAnyWriteKeepsEachChangeWhole) {
    enum class Act { start, pick, revive, collect, win };
    struct Case {
        const char* what;
        Act act;
        int floor;
        bool caught;
        int coinsBefore;
        int coinsDone;
        const char* rewardsDone;
    };
    const Case cases[] = {
        {"a refill of four tickets", Act::start, -1, false, 8000, 0, "1*0*0*0*0*0*0*0*0*0*0*0*0"},
        {"a rewarded pick", Act::pick, 2, false, 9000, 9000, "2*0*0*0*0*0*0*0*0*0*0*0*0"},
        {"a paid revive", Act::revive, 7, true, 15000, 0, "1*0*0*0*0*0*0*0*0*0*0*0*0"},
        {"a collect at the top", Act::collect, 29, false, 9000, 9000 + 1500 + 100000, "0*0*0*0*0*0*0*0*0*0*0*0*0"},
        {"a won level", Act::win, -1, false, 9000, 9000 + 100, "1*0*0*0*0*0*0*0*0*0*0*0*0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool sawNothing = false;
        bool sawAll = false;
        int killAt = 1;
        // The kill point moves one write further each round until the action finishes before it is
        // reached. This tries every write of the action without the test having to know how many
        // there are.
        for (; killAt <= 20; ++killAt) {
            SCOPED_TRACE("killed after write " + std::to_string(killAt));
            // The whole starting state is written again each round, because the round before may
            // have stored its change completely.
            setStored(game::CoinCounter::kBalanceKey, c.coinsBefore);
            // Without this, a win stored in an earlier round would mark level 41 as paid and the
            // next payment would do nothing.
            store().remove(game::LevelWin::kPaidKey);
            // Six tickets leave four to buy, 4 x 2000 = 8000, which is exactly the coins of the
            // start case. The other actions begin with four, so a won level must end at five.
            setStored(Rules::kTicketsKey, c.act == Act::start ? 6 : 4);
            // One revive already bought makes the next one cost 15000, all the coins the revive
            // case has.
            setClimb(c.floor, 7, 1);
            setStored(Rules::kCaughtKey, c.caught ? 1 : 0);
            setRewards("1*0*0*0*0*0*0*0*0*0*0*0*0");
            const std::vector<std::string> before = snapshot();
            const int status = testsupport::playInChildKilledAtWrite(settings_.path(), killAt, [&c] {
                if (c.act == Act::start) Rules::startClimb();
                if (c.act == Act::pick) Rules::pick(0, draws({0, 0, 0, 0, 0, 0, 0, 0, 0}), 1005);
                if (c.act == Act::revive) Rules::revive();
                if (c.act == Act::collect) Rules::collect();
                if (c.act == Act::win) game::LevelWin::pay({41, 100, 2, 0});
            });
            ASSERT_TRUE(status == testsupport::kKilledAtWrite || status == testsupport::kPlayedOut) << status;
            // The child changed the settings file, so the store is reopened to compare what is
            // really on disk and not values this process still holds.
            store().close();
            ASSERT_TRUE(store().open(settings_.path()));
            const std::vector<std::string> after = snapshot();
            // Only two results are accepted. Anything that differs from the old state must match
            // the finished one, so coins taken without the climb started, for instance, would fail
            // here.
            if (after == before) {
                sawNothing = true;
            } else {
                sawAll = true;
                EXPECT_EQ(coins(), c.coinsDone);
                EXPECT_EQ(rewards(), c.rewardsDone);
                if (c.act == Act::start) {
                    EXPECT_EQ(Rules::currentFloor(), 0);
                }
                if (c.act == Act::pick) {
                    EXPECT_EQ(Rules::currentFloor(), 3);
                }
                if (c.act == Act::revive) {
                    EXPECT_FALSE(Rules::isCaught());
                }
                if (c.act == Act::collect) {
                    EXPECT_EQ(Rules::currentFloor(), -1);
                }
                if (c.act == Act::win) {
                    EXPECT_EQ(stored(Rules::kTicketsKey), 5);
                    EXPECT_TRUE(game::LevelWin::isPaid(41));
                }
            }
            if (status == testsupport::kPlayedOut) break;
        }
        EXPECT_TRUE(sawAll);
        // Seeing both results shows that the kills fell on either side of the point where the
        // change takes hold. If the old state never appeared, the all-or-nothing claim would not
        // have been tested.
        EXPECT_TRUE(sawNothing);
        // The loop leaves killAt at 21 when the action never played out, so this fails if 20
        // writes were not enough to reach its end.
        EXPECT_LE(killAt, 20);
    }
}

}  // namespace
