// The treasure express's stored state and rules on the stored values alone: what a damaged list
// reads as, a new run, the run's window, spins (their cost, where they land and how many draws
// they take), refreshes, the bought train's grant and the level's tickets, and what a kill at
// any write leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "game/base/ActivityTypes.h"
#include "game/base/HostCallbacks.h"
#include "game/base/PendingPurchases.h"
#include "game/base/TicketChannel.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/play/LevelWin.h"
#include "game/sales/treasure_express/TreasureExpressRules.h"
#include "game/sales/treasure_express/TreasureExpressTable.h"
#include "game/scene/SceneBase.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/DrawQueue.h"
#include "tests/support/KilledChild.h"
#include "tests/support/SeededDraws.h"

namespace {

using game::GameItem;
using game::ItemInventory;
using game::PendingPurchases;
using Rules = game::TreasureExpressRules;
using game::TreasureExpressTable;

// The ticket channel takes the activity as a plain int, so the enum value is cast once here.
constexpr int kChannel = static_cast<int>(game::EActivitiesType::treasureExpress);

using testsupport::Draws;

std::function<int()> seeded(unsigned seed) { return testsupport::seededDraws(seed); }

// Fixture whose tests write the event's state directly as text and read it back. The text holds
// nine numbers joined by '*': 0 tickets, 1 refresh counter, 2 cursor cell, 3 filled wagons, 4 to 7
// the wagons' cells, 8 run number. The expected strings below rely on this order.
class TreasureExpressRulesTest : public economytest::EconomyTest {
protected:
    // The base set-up goes first because the lines after it write to the store. The 5000 coins are
    // the balance the kill test resets to and compares with.
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(40);
        setRun(3600);
        setStored(game::CoinCounter::kBalanceKey, 5000);
    }
    // Zero or less stores an end of 0 instead of a time in the past, which stands for no run at
    // all.
    void setRun(int left) const { Rules::runEnd.store(left > 0 ? now() + left : 0); }
    void setConfig(const std::string& text) const { store().setString(Rules::kConfigKey, text); }
    std::string config() const { return store().getString(Rules::kConfigKey); }
    int coins() const { return game::CoinCounter::count(); }
    // Counts one message among all the host has recorded, so callers in a loop compare with a
    // count taken beforehand.
    int sent(int message) const {
        const std::vector<int> all = host().messages();
        return static_cast<int>(std::count(all.begin(), all.end(), message));
    }
    // Coins come first, then items 0 to 6, the same order as Case::added in the delivery test, so
    // the two can be summed index by index.
    static std::vector<int> itemCounts() {
        std::vector<int> counts{game::CoinCounter::count()};
        for (int item = 0; item <= 6; ++item) counts.push_back(ItemInventory::itemCount(static_cast<GameItem>(item)));
        return counts;
    }
};

TEST_F(TreasureExpressRulesTest, TheStoredListIsReadSafelyWithEveryIndexClamped) {
    struct Case {
        const char* stored;  // nullptr: nothing stored
        std::vector<int> read;
    };
    // Tickets have a floor of 0, the cursor and the wagon cells are held to 0..11 and the wagon
    // count to 0..4, while the refresh counter and run number may stay negative. Thus
    // -40*0*12*9*-1*99 reads as 0, 0, 11, 4, 0, 11. Text that is no number reads 0, numbers too
    // large for an int stop at INT_MAX, short lists are filled with zeros and values past the
    // ninth are dropped.
    const Case cases[] = {
        {nullptr, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"25", {0, 0, 0, 0, 0, 0, 0, 0, 0}},  // a single value is no list
        {"25*1", {25, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"30*-1*5*2*2*8*0*0*7", {30, -1, 5, 2, 2, 8, 0, 0, 7}},
        {"-40*0*12*9*-1*99*11*4*3", {0, 0, 11, 4, 0, 11, 11, 4, 3}},
        {"x*y*z", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"99999999999*0*-99999999999*0*0*0*0*0*-2", {INT_MAX, 0, 0, 0, 0, 0, 0, 0, -2}},
        {"1*1*1*1*1*1*1*1*1*1*1", {1, 1, 1, 1, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        // Removing the key first lets the nullptr case run with nothing stored, not with the text
        // of the case before.
        store().remove(Rules::kConfigKey);
        if (c.stored) setConfig(c.stored);
        EXPECT_EQ(Rules::config(), c.read);
    }
    // Both the wagon number and the cell are clamped: wagon -1 reads wagon 0, which holds 1, and
    // wagon 9 reads wagon 3, whose 77 becomes 11.
    setConfig("0*0*0*3*1*2*3*77*0");
    EXPECT_EQ(Rules::wagonCell(-1), 1) << "a wagon number out of range reads a real wagon";
    EXPECT_EQ(Rules::wagonCell(9), 11);
}

TEST_F(TreasureExpressRulesTest, ANewRunStartsWithOneSpinOneFreeRefreshTheCursorOnEightAndTheNextRunNumber) {
    struct Case {
        const char* stored;
        const char* after;
    };
    // Only the run number survives a reset, raised by one; tickets, cursor and wagons get their
    // starting values whatever was stored. A damaged list counts as run 0 and so starts run 1, and
    // the largest int stays as it is instead of overflowing.
    const Case cases[] = {
        {nullptr, "10*1*8*0*0*0*0*0*1"},
        {"37*-3*4*4*2*8*1*9*1", "10*1*8*0*0*0*0*0*2"},
        {"0*0*0*0*0*0*0*0*2", "10*1*8*0*0*0*0*0*3"},
        {"damaged", "10*1*8*0*0*0*0*0*1"},
        {"0*0*0*0*0*0*0*0*2147483647", "10*1*8*0*0*0*0*0*2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        store().remove(Rules::kConfigKey);
        if (c.stored) setConfig(c.stored);
        Rules::reset();
        EXPECT_EQ(config(), c.after);
    }
}

TEST_F(TreasureExpressRulesTest, TheRunLastsWhileItsEndIsAtMostOneDayAhead) {
    // One day, 86400 seconds, is the last end accepted. One second more reads as no run (-1), as
    // does an end at or before now.
    const std::pair<int, int> cases[] = {{86400, 86400}, {86401, -1}, {1, 1}, {0, -1}, {-5, -1}, {3600, 3600}};
    for (const auto& [ahead, left] : cases) {
        SCOPED_TRACE("end " + std::to_string(ahead) + " s ahead");
        game::TimedEventEnd::forgetAll();
        Rules::runEnd.store(now() + ahead);
        EXPECT_EQ(Rules::remainingSeconds(), left);
    }
    game::TimedEventEnd::forgetAll();
    Rules::runEnd.store(now() + 10);
    // The clock moves onto the end while the stored value stays, so the run ends by time passing
    // and not by a new store.
    advanceClock(10);
    EXPECT_EQ(Rules::remainingSeconds(), -1) << "at the end itself the run is over";
}

TEST_F(TreasureExpressRulesTest, ASpinCostsTenTicketsAndStoresItsWagonAsItStarts) {
    struct Case {
        const char* what;
        const char* stored;
        std::vector<int> draws;
        Rules::SpinOutcome outcome;
        const char* after;
        int steps;
    };
    // A spin runs 25 cells plus the draw modulo 12, and its list is written with 10 tickets less,
    // the cursor on the landing cell and that cell in the next wagon. For the second wagon, 5 + 36
    // = 41, and 41 mod 12 = 5, so wagon 1 gets 5 and 25 tickets become 15. A draw of -1 counts as
    // 11, giving 36 cells and not a shorter run.
    const Case cases[] = {
        // From cell 8, 25 + 3 cells: cell (8 + 28) mod 12 = 0 fills wagon 0.
        {"exactly ten tickets", "10*1*8*0*0*0*0*0*1", {3}, Rules::SpinOutcome::spun, "0*1*0*1*0*0*0*0*1", 28},
        {"nine tickets", "9*1*8*0*0*0*0*0*1", {3}, Rules::SpinOutcome::fewTickets, "9*1*8*0*0*0*0*0*1", 0},
        {"a full train", "40*1*8*4*1*2*3*4*1", {3}, Rules::SpinOutcome::trainFull, "40*1*8*4*1*2*3*4*1", 0},
        // The second wagon, from where the first spin stopped; a draw of 11 runs 36 cells.
        {"a second wagon", "25*0*5*1*7*0*0*0*2", {11}, Rules::SpinOutcome::spun, "15*0*5*2*7*5*0*0*2", 36},
        {"a negative draw", "10*1*0*0*0*0*0*0*1", {-1}, Rules::SpinOutcome::spun, "0*1*0*1*0*0*0*0*1", 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setConfig(c.stored);
        Draws draws(c.draws);
        const Rules::Spin spin = Rules::spin(draws.source());
        EXPECT_EQ(spin.outcome, c.outcome);
        EXPECT_EQ(config(), c.after);
        EXPECT_EQ(spin.steps, c.steps);
        if (spin.outcome == Rules::SpinOutcome::spun) {
            // The stored cursor has already moved to the landing cell, so the result must carry
            // the cell the spin began on for the path to be worked out again.
            EXPECT_EQ(Rules::landingCell(spin.fromCell, spin.steps), spin.cell);
        } else {
            // The refusal is decided before the random source is touched, so a refused spin does
            // not shift later draws.
            EXPECT_EQ(draws.taken(), 0u) << "a refused spin draws nothing";
        }
    }
}

// Over many seeds, from every cursor cell: a train without coins gets them in its third wagon
// about half of the time and always in its fourth; a train holding coins is not steered. Every
// spin ends after at most three draws and a run of 25 to 36 cells (a steered one up to 44).
TEST_F(TreasureExpressRulesTest, ATrainWithoutCoinsIsSteeredToACoinCellAndEverySpinEnds) {
    struct Case {
        const char* what;
        std::vector<int> wagonCells;
        int leastCoinPercent;
        int mostCoinPercent;
    };
    // Percentages are bounds on how many of the 400 spins land on a coin cell. They are wide where
    // chance decides and exactly 100 where the last wagon must bring coins. Cells 2 and 8 are the
    // coin cells used here.
    const Case cases[] = {
        {"no wagon yet", {}, 5, 30},
        {"one wagon without coins", {0}, 5, 30},
        {"two wagons without coins", {0, 11}, 45, 70},
        {"two wagons, one of coins", {2, 11}, 5, 30},
        {"three wagons without coins", {0, 1, 4}, 100, 100},
        {"three wagons, the last of coins", {0, 1, 8}, 5, 30},
        {"three full wagons of one cell", {5, 5, 5}, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int coinSpins = 0;
        int spins = 0;
        for (unsigned seed = 1; seed <= 400; ++seed) {
            // The remainder walks the cursor through all twelve cells, each at least 33 times in
            // 400 seeds.
            const int cursor = static_cast<int>(seed % 12);
            // Ten tickets pay for exactly one spin, and the list is rebuilt for each seed, so no
            // spin depends on the one before.
            std::vector<int> list{10, 1, cursor, static_cast<int>(c.wagonCells.size()), 0, 0, 0, 0, 1};
            for (size_t w = 0; w < c.wagonCells.size(); ++w) list[4 + w] = c.wagonCells[w];
            std::string text;
            for (size_t i = 0; i < list.size(); ++i) text += (i ? "*" : "") + std::to_string(list[i]);
            setConfig(text);
            size_t draws = 0;
            const std::function<int()> source = seeded(seed);
            // The wrapper counts the draws taken, which bounds the work of a spin: steering must
            // not redraw until a coin cell happens to come up.
            const Rules::Spin spin = Rules::spin([&] {
                ++draws;
                return source();
            });
            // A refused spin would make the checks below and the percentages meaningless, so the
            // test stops here.
            ASSERT_EQ(spin.outcome, Rules::SpinOutcome::spun);
            EXPECT_LE(draws, 3u);
            EXPECT_GE(spin.steps, 25);
            EXPECT_LE(spin.steps, 44);
            EXPECT_EQ(spin.cell, (cursor + spin.steps) % 12);
            // The number of wagons already filled is also the index of the one this spin fills.
            EXPECT_EQ(Rules::wagonCell(static_cast<int>(c.wagonCells.size())), spin.cell);
            ++spins;
            coinSpins += TreasureExpressTable::isCoinCell(spin.cell);
        }
        // Integer division rounds down, so 100 is reached only if every spin hit: 399 of 400 gives
        // 99.
        const int percent = coinSpins * 100 / spins;
        EXPECT_GE(percent, c.leastCoinPercent);
        EXPECT_LE(percent, c.mostCoinPercent);
    }
}

TEST_F(TreasureExpressRulesTest, ARefreshIsFreeOnceAndThenCostsTwoThousandCoinsOfAtLeast2001) {
    struct Case {
        const char* what;
        const char* stored;
        int balance;
        Rules::RefreshOutcome outcome;
        const char* after;
        int balanceAfter;
        int coinStoreOpenings;
    };
    // A refresh lowers the counter by one and sets the wagon count to 0, leaving the old cells in
    // the list, where the count keeps them from being read as filled. The counter goes 1, 0, -1,
    // -2, and only at 1 is it free. The price is 2000 but the balance must be above it: 2001
    // leaves 1, while 2000 is refused and opens the coin store. A train not full is refused before
    // either the free refresh or coins are spent.
    const Case cases[] = {
        {"the free refresh", "3*1*2*4*1*2*3*4*1", 0, Rules::RefreshOutcome::free, "3*0*2*0*1*2*3*4*1", 0, 0},
        {"2001 coins", "3*0*2*4*1*2*3*4*1", 2001, Rules::RefreshOutcome::paid, "3*-1*2*0*1*2*3*4*1", 1, 0},
        {"after a paid one", "3*-1*2*4*1*2*3*4*1", 9000, Rules::RefreshOutcome::paid, "3*-2*2*0*1*2*3*4*1", 7000, 0},
        {"exactly the price", "3*0*2*4*1*2*3*4*1", 2000, Rules::RefreshOutcome::coinsShort, "3*0*2*4*1*2*3*4*1", 2000,
         1},
        {"a train not full", "3*1*2*3*1*2*3*0*1", 5000, Rules::RefreshOutcome::notFull, "3*1*2*3*1*2*3*0*1", 5000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new log for each case starts its count at zero.
        economytest::NotificationLog log({"show_coins_store"});
        setConfig(c.stored);
        setStored(game::CoinCounter::kBalanceKey, c.balance);
        EXPECT_EQ(Rules::refresh(), c.outcome);
        EXPECT_EQ(config(), c.after);
        EXPECT_EQ(coins(), c.balanceAfter);
        EXPECT_EQ(log.count("show_coins_store"), c.coinStoreOpenings);
    }
}

TEST_F(TreasureExpressRulesTest, TheTrainOfTheRunIsAskedForOnlyWhenFull) {
    struct Case {
        const char* stored;
        bool asked;
        int message;
    };
    // An odd run number asks with message 83, an even one with 82. The -3 case matters because -3
    // % 2 is -1 in C++, so a test for a remainder of 1 would take it as even.
    const Case cases[] = {
        {"0*1*2*4*1*2*3*4*1", true, 83},
        {"0*1*2*4*1*2*3*4*2", true, 82},
        {"0*1*2*4*1*2*3*4*-3", true, 83},
        {"0*1*2*3*1*2*3*4*1", false, 83},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        setConfig(c.stored);
        const int before = sent(c.message);
        EXPECT_EQ(Rules::buyTrain(), c.asked);
        EXPECT_EQ(sent(c.message), before + (c.asked ? 1 : 0));
        // Asking for the train changes nothing in the list; the goods wait for the host's report.
        EXPECT_EQ(config(), c.stored);
    }
}

// The host's report is delivered on the next second: the four wagons' goods in the amounts of
// the product bought, once, and the train still full until the panel sends it off.
TEST_F(TreasureExpressRulesTest, ABoughtTrainGrantsItsFourWagonsOnceThroughTheDelivery) {
    struct Case {
        int product;
        const char* stored;
        std::vector<int> added;  // coins, items 0..6
    };
    // The product sets the amounts and the stored cells set the goods, so product 33 pays its own
    // amounts even when the stored run number is even. In the damaged case -4 reads as cell 0 and
    // 40 as cell 11: three wagons of cell 0 give one each of item 1, and cell 11 gives five of
    // item 2.
    const Case cases[] = {
        // Cells 2 (coins), 4 (wild), 5 (undo), 9 (booster D).
        {33, "0*0*9*4*2*4*5*9*1", {50000, 3, 0, 5, 0, 0, 0, 4}},
        {32, "0*0*9*4*2*4*5*9*2", {20000, 1, 0, 5, 0, 0, 0, 2}},
        // The run moved on between the press and the report: the train paid for is granted.
        {33, "10*1*8*4*8*8*0*1*2", {60000, 0, 3, 0, 4, 0, 0, 0}},
        // Damaged cells read as real ones.
        {32, "0*0*0*4*-4*40*0*0*2", {0, 0, 3, 5, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        auto* scene = game::SceneBase::createScene();
        run(scene);
        setConfig(c.stored);
        // Earlier cases have already added goods to the same inventory, so each case compares with
        // its own starting counts.
        const std::vector<int> before = itemCounts();
        // The report only records the purchase; the goods arrive with the step after it.
        game::onHostItemBought(c.product);
        step(1.0);
        std::vector<int> expected = before;
        for (size_t i = 0; i < expected.size(); ++i) expected[i] += c.added[i];
        EXPECT_EQ(itemCounts(), expected);
        EXPECT_EQ(PendingPurchases::count(c.product), 0);
        EXPECT_NE(scene->getChildByName("LayerSaleTreasureExpressComplete"), nullptr);
        // The right side is the clamped count, still 4 here, so the delivery has not emptied the
        // train.
        EXPECT_EQ(Rules::filledWagonCount(), Rules::config()[3]);
        // A second tick would grant the goods again if the purchase were still pending.
        step(1.0);
        EXPECT_EQ(itemCounts(), expected) << "delivered once";
    }
}

// A won level's tickets go to the running event inside the win's payment, once; a level won
// after the run ended credits nothing.
TEST_F(TreasureExpressRulesTest, AWonLevelsTicketsAreCreditedOnceWhileTheRunLasts) {
    struct Case {
        const char* what;
        int left;
        int collected;
        int before;
        int after;
    };
    // Tickets collected are added to a stored count read as at least 0, so -9 with 6 collected
    // gives 6 and not -3.
    const Case cases[] = {
        {"seven and five", 3600, 5, 7, 12},           {"none collected", 3600, 0, 4, 4},
        {"three and twelve", 3600, 12, 3, 15},        {"the run ended", 0, 6, 4, 4},
        {"a damaged negative count", 3600, 6, -9, 6},
    };
    int level = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a level of its own, since a level already paid is refused.
        setLevel(++level);
        setRun(c.left);
        // Clears the credit of the case before; otherwise the ended run would still see one marked
        // as made.
        Rules::forgetCredit();
        setConfig(std::to_string(c.before) + "*1*8*0*0*0*0*0*1");
        game::TicketChannel::clearLevel();
        game::TicketChannel::add(kChannel, c.collected);
        ASSERT_TRUE(game::LevelWin::pay({level, 100, 2, 0}));
        EXPECT_EQ(Rules::ticketCount(), c.after);
        // A running event records a credit even when no tickets were collected, with 0 added.
        EXPECT_EQ(Rules::lastCredit().made, c.left > 0);
        if (c.left > 0) {
            EXPECT_EQ(Rules::lastCredit().before, std::max(c.before, 0));
            EXPECT_EQ(Rules::lastCredit().added, c.collected);
        }
        // The level's paid mark refuses a second payment until advance() has moved on.
        EXPECT_FALSE(game::LevelWin::pay({level, 100, 2, 0}));
        game::LevelWin::advance();
        ASSERT_TRUE(game::LevelWin::pay({level, 100, 2, 0})) << "the same level paid anew (a replay)";
        EXPECT_EQ(Rules::ticketCount(), c.after) << "the level's tickets are spent";
    }
}

// Killed at any write while a spin, a paid refresh, a delivery or a won level's tickets are
// stored, the game keeps
// either nothing or all of it, and a relaunch never grants twice.
TEST_F(TreasureExpressRulesTest, AKillAtAnyWriteKeepsEachChangeWhole) {
    // Each act names the change made in the child process, where the kill falls.
    enum class Act { spin, refresh, delivery, win };
    struct Case {
        const char* what;
        Act act;
        const char* stored;
        const char* done;
        int coinsDone;
        // A spin is one write of the list: no kill comes before it.
        bool canKeepNothing;
    };
    // Expected coins start from 5000: the refresh takes 2000, the train's cells 2 and 8 add 50000
    // and 30000, and the win adds 100. For the train the lists before and after are equal, because
    // a delivery leaves the list alone.
    const Case cases[] = {
        {"a spin", Act::spin, "10*1*8*0*0*0*0*0*1", "0*1*0*1*0*0*0*0*1", 5000, false},
        {"a paid refresh", Act::refresh, "0*0*8*4*1*2*3*4*1", "0*-1*8*0*1*2*3*4*1", 3000, true},
        {"a bought train", Act::delivery, "0*0*8*4*2*8*3*4*1", "0*0*8*4*2*8*3*4*1", 5000 + 80000, true},
        // The win's 100 coins and paid mark go with the level's six tickets.
        {"a won level", Act::win, "5*1*8*0*0*0*0*0*1", "11*1*8*0*0*0*0*0*1", 5000 + 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool sawNothing = false;
        bool sawAll = false;
        // Declared outside the loop so the check after it can tell a break from running out:
        // without a break it ends at 21.
        int killAt = 1;
        for (; killAt <= 20; ++killAt) {
            SCOPED_TRACE("killed after write " + std::to_string(killAt));
            // The file still holds what the last child wrote, so balance, pending purchase, paid
            // mark, list and level tickets are all put back before the next kill point.
            setStored(game::CoinCounter::kBalanceKey, 5000);
            store().remove(PendingPurchases::key(Rules::kOddProduct));
            store().remove(game::LevelWin::kPaidKey);
            setConfig(c.stored);
            game::TicketChannel::clearLevel();
            game::TicketChannel::add(kChannel, 6);
            run(game::SceneBase::createScene());
            // The purchase is recorded before the child starts, so the counted writes are those of
            // the delivery alone.
            if (c.act == Act::delivery) game::onHostItemBought(Rules::kOddProduct);
            const int status = testsupport::playInChildKilledAtWrite(settings_.path(), killAt, [this, &c] {
                if (c.act == Act::spin) Rules::spin([] { return 3; });
                if (c.act == Act::refresh) Rules::refresh();
                if (c.act == Act::delivery) step(1.0);
                if (c.act == Act::win) game::LevelWin::pay({41, 100, 2, 0});
            });
            ASSERT_TRUE(status == testsupport::kKilledAtWrite || status == testsupport::kPlayedOut) << status;
            // The child's writes reach this process only through the settings file, so the store
            // is reopened to read them.
            store().close();
            ASSERT_TRUE(store().open(settings_.path()));
            const bool pending = PendingPurchases::count(Rules::kOddProduct) > 0;
            // A delivery does not change the list, so the pending purchase being gone is its sign
            // of completion; the other acts show it by a changed list.
            const bool kept = c.act == Act::delivery ? !pending : config() != c.stored;
            if (c.act == Act::win) {
                EXPECT_EQ(game::LevelWin::isPaid(41), kept) << "the tickets go with the paid mark";
            }
            if (!kept) {
                EXPECT_EQ(config(), c.stored);
                EXPECT_EQ(coins(), 5000);
                sawNothing = true;
            } else {
                EXPECT_EQ(config(), c.done);
                EXPECT_EQ(coins(), c.coinsDone);
                sawAll = true;
            }
            // A relaunch on the surviving file: a train still pending is delivered now, while one
            // already granted must not be paid again.
            run(game::SceneBase::createScene());
            step(1.0);
            // The condition groups as (delivery or kept) before the '?'. A delivery reaches its
            // full coins either way; any other act that was cut off stays at 5000.
            EXPECT_EQ(coins(), c.act == Act::delivery || kept ? c.coinsDone : 5000);
            EXPECT_EQ(PendingPurchases::count(Rules::kOddProduct), 0);
            // The act finished with fewer writes than killAt, so later kill points would only
            // repeat this run.
            if (status == testsupport::kPlayedOut) break;
        }
        EXPECT_TRUE(sawAll);
        // Also fails if a change expected to take several writes never showed its untouched state,
        // which would mean the kills came too late to test anything.
        EXPECT_EQ(sawNothing, c.canKeepNothing);
        EXPECT_LE(killAt, 20);
    }
}

}  // namespace
