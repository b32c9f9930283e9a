// The property board's stored state and rules on the stored values alone: what a damaged store
// reads as, the run's window, the automatic opening, a new board, tickets to dice, throws (where
// they land, the hop cash, each cell's reward), buildings and their price, the box pick, the big
// reward, a won level's tickets, and what a kill at any write leaves behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/base/GameItem.h"
#include "game/base/TimedEventEnd.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/events/property_board/PropertyBoardRules.h"
#include "game/play/LevelWin.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/DrawQueue.h"
#include "tests/support/KilledChild.h"

namespace {

using game::GameItem;
using game::ItemInventory;
using Rules = game::PropertyBoardRules;

using testsupport::Draws;

// Everything a throw, a build or a collection may change, in one comparable row.
struct Snapshot {
    // Field order matters: snapshot() fills this row by position and every field is an int, so two
    // swapped entries would compile and quietly compare the wrong things. A new field needs its
    // value at the same place there.
    int dice, tickets, cell, cash, buildings, extra, boxOwed, coins, itemA, wild, plusFive;
    bool operator==(const Snapshot&) const = default;
};

// Each test starts at level 40 with 5000 coins and 100000 s of run left. That is inside the run
// but past its fresh window, so a test about the automatic opening has to set its own time.
class PropertyBoardRulesTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        setLevel(40);
        setRunLeft(100000);
        setStored(game::CoinCounter::kBalanceKey, 5000);
        // Drops the last ticket credit, so that a test reading lastCredit() sees the credit of its
        // own win.
        Rules::forgetCredit();
    }
    // The end is stored as an absolute moment, now() + left, so advanceClock() shortens what
    // remains without another write. Zero or a negative value gives a run that has already ended.
    void setRunLeft(int left) const {
        game::TimedEventEnd::forgetAll();
        Rules::runEnd.store(now() + left);
    }
    // Writes the four keys directly, past the checks in Rules, and leaves the others alone: extra
    // coins, the owed box pick, tickets and the last opening keep whatever an earlier step stored.
    void setBoard(int cell, int dice, int cash = 0, int buildings = 0) const {
        setStored(Rules::kCellKey, cell);
        setStored(Rules::kDiceKey, dice);
        setStored(Rules::kCashKey, cash);
        setStored(Rules::kBuildingsKey, buildings);
    }
    // Reads through Rules, not from the raw keys, so it compares what the game would see. The time
    // of the last opening and a level's paid mark are not part of the row and need checks of their
    // own.
    static Snapshot snapshot() {
        return {Rules::diceCount(),
                Rules::ticketCount(),
                Rules::cell(),
                Rules::cash(),
                Rules::buildingCount(),
                Rules::extraCoins(),
                Rules::isBoxPickOwed() ? 1 : 0,
                game::CoinCounter::count(),
                ItemInventory::itemCount(GameItem::preLevelBoosterA),
                ItemInventory::itemCount(GameItem::wildBubble),
                ItemInventory::itemCount(GameItem::plusFiveBubbles)};
    }
};

// A missing dice count reads as 3, a new board's dice, while the other values checked here start
// at zero or false. Stored values outside their range are pulled to the nearest valid one: cell 24
// reads as 23, building count 13 as 12.
TEST_F(PropertyBoardRulesTest, AnEmptyOrDamagedStoreReadsAsABoardWithRealCellsAndCounts) {
    EXPECT_EQ(Rules::diceCount(), 3);
    EXPECT_EQ(Rules::cell(), 0);
    EXPECT_EQ(Rules::cash(), 0);
    EXPECT_EQ(Rules::buildingCount(), 0);
    EXPECT_EQ(Rules::extraCoins(), 0);
    EXPECT_FALSE(Rules::isBoxPickOwed());

    struct Case {
        const char* key;
        int stored;
        // A plain function pointer is enough because the readers are static, take nothing and
        // return int; isBoxPickOwed() returns bool and so can't be a row here.
        int (*read)();
        int reads;
    };
    const Case cases[] = {
        {Rules::kCellKey, 24, &Rules::cell, 23},
        {Rules::kCellKey, -3, &Rules::cell, 0},
        {Rules::kCellKey, 23, &Rules::cell, 23},
        {Rules::kBuildingsKey, 13, &Rules::buildingCount, 12},
        {Rules::kBuildingsKey, -1, &Rules::buildingCount, 0},
        {Rules::kDiceKey, -5, &Rules::diceCount, 0},
        {Rules::kCashKey, -100, &Rules::cash, 0},
        {Rules::kTicketsKey, -12, &Rules::ticketCount, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        setStored(c.key, c.stored);
        EXPECT_EQ(c.read(), c.reads);
        // Takes the damage out again, so that the next row is read against a store with only its
        // own bad value in it.
        store().remove(c.key);
    }
    // A damaged building count never indexes past the price table.
    setStored(Rules::kBuildingsKey, 99);
    // 99 reads as 12 buildings, and there is no price for a building after the twelfth.
    EXPECT_EQ(Rules::nextBuildCost(), Rules::kNoPrice);
}

TEST_F(PropertyBoardRulesTest, CountsAreFlooredAtZeroAndHaveNoCeiling) {
    setStored(Rules::kDiceKey, 2);
    // 2 - 5 would be -3; the stored count stops at 0, so dice added later are not eaten up by a
    // hidden debt.
    Rules::addDice(-5);
    EXPECT_EQ(Rules::diceCount(), 0);
    Rules::addCash(-1);
    EXPECT_EQ(Rules::cash(), 0);
    Rules::addExtraCoins(7);
    Rules::addExtraCoins(-10);
    EXPECT_EQ(Rules::extraCoins(), 0);
    Rules::addDice(1000000);
    EXPECT_EQ(Rules::diceCount(), 1000000);
}

TEST_F(PropertyBoardRulesTest, TheRunLastsWhileItsEndIsAtMostFiveDaysAhead) {
    // 432000 s is five days of 86400 s. An end even one second further ahead counts as no run, and
    // so does an end at this very moment: the answer is then -1, never 0.
    const std::pair<int, int> cases[] = {{432000, 432000}, {432001, -1}, {1, 1}, {0, -1}, {-5, -1}};
    for (const auto& [ahead, left] : cases) {
        SCOPED_TRACE("end " + std::to_string(ahead) + " s ahead");
        setRunLeft(ahead);
        EXPECT_EQ(Rules::remainingSeconds(), left);
    }
    setRunLeft(10);
    advanceClock(10);
    EXPECT_EQ(Rules::remainingSeconds(), -1) << "at the end itself the run is over";
}

TEST_F(PropertyBoardRulesTest, TheBoardOpensByItselfInItsFirstTwoDaysOrWithTwelveTicketsAndNotAgainWithin720s) {
    struct Case {
        const char* what;
        int left;
        int tickets;
        int shownAgo;  // -1: never shown
        bool shows;
    };
    // 259186 s left is 172814 s into the run, the last second in which the board opens without
    // tickets. After that it takes exactly twelve tickets: eleven and thirteen both leave it
    // closed. The 720 s pause overrides either reason, and more than 720 s must have passed, so
    // 720 is refused and 721 accepted.
    const Case cases[] = {
        {"100 s into the run", 432000 - 100, 0, -1, true},
        {"the first moment of the fresh window's end", 259186, 0, -1, true},
        {"just past the fresh window", 259185, 0, -1, false},
        {"four days in, twelve tickets", 432000 - 4 * 86400, 12, -1, true},
        {"four days in, eleven tickets", 432000 - 4 * 86400, 11, -1, false},
        {"four days in, thirteen tickets", 432000 - 4 * 86400, 13, -1, false},
        {"shown 720 s ago", 432000 - 1000, 0, 720, false},
        {"shown 721 s ago", 432000 - 1000, 0, 721, true},
        {"twelve tickets, shown 720 s ago", 100000, 12, 720, false},
        {"an end more than a run ahead", 432001, 12, -1, false},
        {"an ended run with twelve tickets", 0, 12, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setRunLeft(c.left);
        setStored(Rules::kTicketsKey, c.tickets);
        // A board never shown has no key at all, which is a different state from one holding some
        // old time, so the key is removed, not set to a number.
        if (c.shownAgo < 0) {
            store().remove(Rules::kShownKey);
        } else {
            setStored(Rules::kShownKey, now() - c.shownAgo);
        }
        EXPECT_EQ(Rules::shouldShow(), c.shows);
    }
    // The same state as the first row, which does open. The refusal below can therefore come only
    // from markShown().
    setRunLeft(432000 - 100);
    store().remove(Rules::kShownKey);
    Rules::markShown();
    EXPECT_EQ(stored(Rules::kShownKey), now());
    EXPECT_FALSE(Rules::shouldShow());
}

TEST_F(PropertyBoardRulesTest, ANewBoardClearsTheRingAndLeavesAtLeastThreeDice) {
    const std::pair<int, int> dice[] = {{7, 7}, {3, 3}, {2, 3}, {1, 3}, {0, 3}};
    for (const auto& [before, after] : dice) {
        SCOPED_TRACE(std::to_string(before) + " dice");
        // Each value that reset() must clear is first made nonzero, so one it forgot would show up
        // below. Dice are raised to 3 but never lowered: 7 stay 7, and 1 becomes 3.
        setBoard(17, before, 12345, 9);
        setStored(Rules::kExtraCoinsKey, 5000);
        setStored(Rules::kTicketsKey, 11);
        setStored(Rules::kShownKey, 77);
        store().setBool(Rules::kBoxPickKey, true);
        Rules::reset();
        EXPECT_EQ(Rules::diceCount(), after);
        EXPECT_EQ(Rules::cell(), 0);
        EXPECT_EQ(Rules::cash(), 0);
        EXPECT_EQ(Rules::buildingCount(), 0);
        EXPECT_EQ(Rules::extraCoins(), 0);
        EXPECT_FALSE(Rules::isBoxPickOwed());
        EXPECT_EQ(Rules::ticketCount(), 11) << "tickets stay";
        EXPECT_EQ(stored(Rules::kShownKey), 77) << "the last opening stays";
    }
}

TEST_F(PropertyBoardRulesTest, EveryTwelveTicketsBecomeThreeDiceWhenTheBoardOpensAndShowBeforeThat) {
    struct Case {
        int tickets, dice, shown, ticketsAfter, diceAfter;
    };
    // For 25 tickets and 3 dice: 25 / 12 gives two full sets, so 2 * 3 = 6 dice are added to make
    // 9, and 25 % 12 = 1 ticket is left. Eleven tickets are no full set and stay as they are.
    const Case cases[] = {
        {25, 3, 9, 1, 9}, {12, 0, 3, 0, 3}, {11, 2, 2, 11, 2}, {24, 0, 6, 0, 6}, {0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tickets) + " tickets, " + std::to_string(c.dice) + " dice");
        setStored(Rules::kTicketsKey, c.tickets);
        setStored(Rules::kDiceKey, c.dice);
        // Has to be read before the exchange, while the full sets are still tickets; the same
        // number afterwards shows that they are not counted twice.
        EXPECT_EQ(Rules::shownDice(), c.shown);
        Rules::exchangeTickets();
        EXPECT_EQ(Rules::ticketCount(), c.ticketsAfter);
        EXPECT_EQ(Rules::diceCount(), c.diceAfter);
        EXPECT_EQ(Rules::shownDice(), c.shown) << "the exchange changes nothing the player sees";
    }
}

// A throw from a given cell with given dice: the cell it stops on, every hop's cash and the
// landing cell's reward, all stored at the throw.
TEST_F(PropertyBoardRulesTest, AThrowLandsWhereTheCellTableSaysAndStoresItsHopCashAndReward) {
    struct Case {
        const char* what;
        int from;
        std::vector<int> draws;  // the two dice (face = draw % 6 + 1), then each hop's cash
        int cell;
        // Counts a ride's hops as well: 2 + 2 takes four hops from 2 to 6, the ride adds twelve,
        // and all sixteen pay hop cash.
        int hops;
        int hopCash;
        bool ride;
        // What the landing adds beyond the hop cash and the spent die.
        int cash, dice, extra, coins, itemA, wild, plusFive, boxOwed;
    };
    // A hop pays 185 plus its draw, so draws 0 and 29 give 185 and 214. Hops beyond the end of a
    // row's list pay as for draw 0, which is why {0, 0} with two hops makes 370. The ring has 24
    // cells: 22 + 3 hops is 25, which is cell 1.
    const Case cases[] = {
        {"1 and 1 from 0: two hops of the least and most cash",
         0,
         {0, 0, 0, 29},
         2,
         2,
         185 + 214,
         false,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         0},
        {"22 with 1 and 2 wraps past 0 (hop cash only) to 1's booster",
         22,
         {6, 7, 5, 5, 5},
         1,
         3,
         3 * 190,
         false,
         0,
         0,
         0,
         0,
         1,
         0,
         0,
         0},
        {"a stop on 0 pays 3000 board cash", 22, {0, 0}, 0, 2, 370, false, 3000, 0, 0, 0, 0, 0, 0, 0},
        {"6 and 6 from 0 stop on the box cell", 0, {5, 5}, 12, 12, 12 * 185, false, 0, 0, 0, 0, 0, 0, 0, 1},
        {"3 and 3 from 3 give 1000 coins on 9", 3, {2, 2}, 9, 6, 6 * 185, false, 0, 0, 0, 1000, 0, 0, 0, 0},
        {"a stop on 11 grants a wild bubble", 9, {0, 0}, 11, 2, 370, false, 0, 0, 0, 0, 0, 1, 0, 0},
        {"a stop on 17 gives 1500 coins", 15, {0, 0}, 17, 2, 370, false, 0, 0, 0, 1500, 0, 0, 0, 0},
        {"a stop on 21 grants five more bubbles", 19, {0, 0}, 21, 2, 370, false, 0, 0, 0, 0, 0, 0, 1, 0},
        {"a stop on 23 gives 1500 coins", 21, {0, 0}, 23, 2, 370, false, 0, 0, 0, 1500, 0, 0, 0, 0},
        // 2 + 2 to 6, then the ride's twelve hops to 18 (which does nothing).
        {"a stop on 6 rides on to 18", 2, {1, 1}, 18, 16, 16 * 185, true, 0, 0, 0, 0, 0, 0, 0, 0},
        // The random reward's draw follows the hop cash: 8000 cash, one die, 5000 extra coins.
        {"3's random reward of board cash", 1, {0, 0, 0, 0, 3}, 3, 2, 370, false, 8000, 0, 0, 0, 0, 0, 0, 0},
        {"14's random reward of a die", 12, {0, 0, 0, 0, 4}, 14, 2, 370, false, 0, 1, 0, 0, 0, 0, 0, 0},
        {"14's random reward of extra coins", 12, {0, 0, 0, 0, -1}, 14, 2, 370, false, 0, 0, 5000, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting with 100 cash shows that a throw adds to the board's cash and doesn't replace
        // it.
        setBoard(c.from, 2, 100);
        // setBoard() doesn't touch these two keys. Without the removal, the box owed by the stop
        // on 12 or the extra coins of one row would still be there in the next.
        store().remove(Rules::kExtraCoinsKey);
        store().remove(Rules::kBoxPickKey);
        const Snapshot before = snapshot();
        Draws draws(c.draws);
        const Rules::Throw t = Rules::throwDice(draws.source());
        ASSERT_TRUE(t.thrown);
        EXPECT_EQ(t.fromCell, c.from);
        EXPECT_EQ(t.cell, c.cell);
        EXPECT_EQ(static_cast<int>(t.hopCash.size()), c.hops);
        EXPECT_EQ(t.totalHopCash(), c.hopCash);
        EXPECT_EQ(t.ride, c.ride);
        // The cell must also follow from the start and the hop count alone, across the wrap past 0
        // and through a ride.
        EXPECT_EQ(Rules::cellAfter(c.from, c.hops), c.cell);
        for (int cash : t.hopCash) {
            EXPECT_GE(cash, 185);
            EXPECT_LE(cash, 214);
        }
        // Coins and items pile up from row to row, so the expected row is built on the one taken
        // just before the throw. Extra coins and the owed box are set outright, since both were
        // cleared above.
        Snapshot expected = before;
        // A throw spends one die from the count although it rolls two faces: 2 becomes 1, or stays
        // 2 when the landing gives a die back.
        expected.dice = before.dice - 1 + c.dice;
        expected.cell = c.cell;
        expected.cash = before.cash + c.hopCash + c.cash;
        expected.extra = c.extra;
        expected.coins = before.coins + c.coins;
        expected.itemA = before.itemA + c.itemA;
        expected.wild = before.wild + c.wild;
        expected.plusFive = before.plusFive + c.plusFive;
        expected.boxOwed = c.boxOwed;
        EXPECT_EQ(snapshot(), expected);
    }
}

TEST_F(PropertyBoardRulesTest, AThrowWithoutDiceChangesAndDrawsNothing) {
    setBoard(5, 0, 100);
    const Snapshot before = snapshot();
    // The list is not empty, so a draw made before the dice check would show in taken().
    Draws draws({1, 2, 3});
    EXPECT_FALSE(Rules::throwDice(draws.source()).thrown);
    EXPECT_EQ(draws.taken(), 0u);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(PropertyBoardRulesTest, ABuildingCostsExactlyItsPriceAndPaysItsRewardAtOnce) {
    // Valid indexes are 0 to 11. An index on either side gives kNoPrice, which lets
    // nextBuildCost() be asked on a full board too.
    EXPECT_EQ(Rules::buildCost(0), 3000);
    EXPECT_EQ(Rules::buildCost(1), 8000);
    EXPECT_EQ(Rules::buildCost(11), 25000);
    EXPECT_EQ(Rules::buildCost(12), Rules::kNoPrice);
    EXPECT_EQ(Rules::buildCost(-1), Rules::kNoPrice);

    setBoard(4, 1, 2999);
    const Snapshot shortOfPrice = snapshot();
    Draws none({});
    EXPECT_FALSE(Rules::build(none.source()).built);
    EXPECT_EQ(snapshot(), shortOfPrice) << "one short changes nothing";
    EXPECT_EQ(none.taken(), 0u);

    // Only the cash changes; the refused build left the cell, the die and the building count as
    // they were. 3500 - 3000 leaves the 500 expected below.
    setStored(Rules::kCashKey, 3500);
    const Snapshot before = snapshot();
    Draws draws({9});  // 9 % 6: the building's item is 3
    const Rules::Build b = Rules::build(draws.source());
    ASSERT_TRUE(b.built);
    EXPECT_EQ(b.building, 0);
    EXPECT_EQ(b.price, 3000);
    EXPECT_EQ(b.item, GameItem::preLevelBoosterA);
    Snapshot expected = before;
    expected.cash = 500;
    expected.buildings = 1;
    expected.coins += 2000;
    expected.itemA += 1;
    expected.dice += 1;
    EXPECT_EQ(snapshot(), expected);
    EXPECT_EQ(Rules::nextBuildCost(), 8000);

    setBoard(4, 1, 8000, 1);
    EXPECT_TRUE(Rules::build(none.source()).built) << "exactly the price is enough";
    EXPECT_EQ(Rules::cash(), 0);

    // With this much cash only the count of twelve can be the reason for the refusal.
    setBoard(4, 1, 1000000, 12);
    const Snapshot full = snapshot();
    EXPECT_FALSE(Rules::build(none.source()).built) << "no thirteenth building";
    EXPECT_EQ(snapshot(), full);
}

// Seeded draws over many picks: only items 0..10, one each or 10..15 minutes of a timed item,
// and a second draw only for the timed ones.
TEST_F(PropertyBoardRulesTest, BoxesHoldOnlyBoostersAndTimedMinutesAndDrawTheirMinutesAlone) {
    // Read in order: 8 is a timed item and takes 5 for 10 + 5 = 15 minutes; 2 is undo and takes no
    // more; 10 takes -1; 7 takes 0 for 10 minutes. An extra or missing minutes draw would shift
    // every later box.
    Draws fixed({8, 5, 2, 10, -1, 7, 0});
    const auto boxes = Rules::drawBoxes(fixed.source());
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(fixed.taken(), 7u) << "three timed boxes draw their minutes, the plain one does not";
    EXPECT_EQ(boxes[0], std::make_pair(GameItem::unlimitedBoosterB, 15));
    EXPECT_EQ(boxes[1], std::make_pair(GameItem::undo, 1));
    EXPECT_EQ(boxes[2], std::make_pair(GameItem::unlimitedBoosterD, 15));  // -1 reads as 5
    EXPECT_EQ(boxes[3], std::make_pair(GameItem::unlimitedBoosterA, 10));

    // The fixed seed gives the same 500 picks in each run, so a failure can be repeated. The state
    // is captured by reference and carries on from pick to pick, even if the callable is copied;
    // unsigned overflow simply wraps.
    unsigned state = 7;
    auto lcg = [&state] {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) & 0x7fff);
    };
    for (int pick = 0; pick < 500; ++pick) {
        for (const auto& [item, amount] : Rules::drawBoxes(lcg)) {
            // Relies on the numeric order of GameItem: 0 to 6 are the single items and 7 to 10 the
            // timed ones. Reordering the enum changes what the boxes may hold.
            const int number = static_cast<int>(item);
            ASSERT_GE(number, 0);
            ASSERT_LE(number, 10) << "never coins or dice";
            if (number >= 7) {
                EXPECT_GE(amount, 10);
                EXPECT_LE(amount, 15);
            } else {
                EXPECT_EQ(amount, 1);
            }
        }
    }
}

TEST_F(PropertyBoardRulesTest, TheBoxPickAndTheBigRewardArePaidOnce) {
    const int wild = ItemInventory::itemCount(GameItem::wildBubble);
    EXPECT_FALSE(Rules::collectBoxes({{GameItem::wildBubble, 1}})) << "no pick is owed";
    // Stands for a stop on the box cell. Collecting uses the debt up, so the second call below is
    // refused, while two boxes with the same item both count.
    store().setBool(Rules::kBoxPickKey, true);
    EXPECT_TRUE(Rules::collectBoxes({{GameItem::wildBubble, 1}, {GameItem::wildBubble, 1}}));
    EXPECT_FALSE(Rules::collectBoxes({{GameItem::wildBubble, 1}}));
    EXPECT_EQ(ItemInventory::itemCount(GameItem::wildBubble), wild + 2);

    setBoard(9, 1, 700, 11);
    setStored(Rules::kExtraCoinsKey, 10000);
    EXPECT_EQ(Rules::collectBigReward(), 0) << "eleven buildings";
    EXPECT_EQ(game::CoinCounter::count(), 5000);
    setStored(Rules::kBuildingsKey, 12);
    // Has to be asked before collecting, because collectBigReward() starts a new board and clears
    // the buildings and extra coins the amount is read from.
    EXPECT_EQ(Rules::bigRewardCoins(), 50000);
    EXPECT_EQ(Rules::collectBigReward(), 50000);
    EXPECT_EQ(game::CoinCounter::count(), 55000);
    EXPECT_EQ(Rules::cell(), 0);
    EXPECT_EQ(Rules::cash(), 0);
    EXPECT_EQ(Rules::buildingCount(), 0);
    EXPECT_EQ(Rules::extraCoins(), 0);
    EXPECT_EQ(Rules::diceCount(), 3) << "one die left becomes three";
    EXPECT_EQ(Rules::collectBigReward(), 0) << "the new board has no reward to collect";
}

TEST_F(PropertyBoardRulesTest, AWonLevelsStarsBecomeTicketsOnlyWhileTheRunLasts) {
    setStored(Rules::kTicketsKey, 11);
    ASSERT_TRUE(game::LevelWin::pay({41, 100, 3, 0}));
    EXPECT_EQ(Rules::ticketCount(), 14) << "tickets may pass twelve";
    EXPECT_EQ(Rules::lastCredit().before, 11);
    EXPECT_EQ(Rules::lastCredit().after, 14);
    EXPECT_FALSE(game::LevelWin::pay({41, 100, 3, 0})) << "a paid win pays no more tickets";
    EXPECT_EQ(Rules::ticketCount(), 14);
    // The next win is for another level, so it isn't turned away as already paid; only the ended
    // run keeps its stars from becoming tickets.
    setRunLeft(0);
    game::LevelWin::pay({42, 100, 3, 0});
    EXPECT_EQ(Rules::ticketCount(), 14);
}

// A process killed after any write to the store keeps either nothing or the whole of a throw,
// a build, a collection or a won level's tickets.
TEST_F(PropertyBoardRulesTest, AKillAtAnyWriteKeepsEachChangeWhole) {
    enum class Act { throwToCoins, throwToRandomCash, build, bigReward, boxes, win };
    struct Case {
        const char* what;
        Act act;
    };
    const Case cases[] = {
        {"a throw to 9's coins", Act::throwToCoins},
        {"a throw to 14's random cash", Act::throwToRandomCash},
        {"a build", Act::build},
        {"the big reward", Act::bigReward},
        {"the box pick", Act::boxes},
        {"a won level", Act::win},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts back everything an act may change, since each replay is compared with the same
        // before and done rows. The paid mark has to go as well, or a repeated win would pay
        // nothing.
        auto prepare = [this, &c] {
            setStored(game::CoinCounter::kBalanceKey, 5000);
            store().remove(game::LevelWin::kPaidKey);
            // From 3, two faces of 3 lead to 9; from 12, two faces of 1 lead to 14. The 3000 cash
            // is exactly the first building's price, and the big reward needs all twelve
            // buildings.
            setBoard(c.act == Act::throwToCoins ? 3 : 12, 2, 3000, c.act == Act::bigReward ? 12 : 0);
            setStored(Rules::kExtraCoinsKey, 100);
            setStored(Rules::kTicketsKey, 5);
            store().setBool(Rules::kBoxPickKey, c.act == Act::boxes);
            for (GameItem item : {GameItem::preLevelBoosterA, GameItem::wildBubble, GameItem::plusFiveBubbles})
                setStored(ItemInventory::countKey(item), 3);
        };
        // The draws are constants, so each replay makes the same change and can be compared with
        // one finished row.
        auto act = [&c] {
            switch (c.act) {
                case Act::throwToCoins: Rules::throwDice([] { return 2; }); break;
                case Act::throwToRandomCash:
                    Rules::throwDice([] { return 0; });  // 1 + 1 to 14, whose random reward draws board cash
                    break;
                case Act::build: Rules::build([] { return 1; }); break;
                case Act::bigReward: Rules::collectBigReward(); break;
                case Act::boxes:
                    Rules::collectBoxes({{GameItem::wildBubble, 1}, {GameItem::preLevelBoosterA, 2}});
                    break;
                case Act::win: game::LevelWin::pay({41, 100, 2, 0}); break;
            }
        };
        prepare();
        const Snapshot before = snapshot();
        // Played once in this process, with no kill, to learn what the finished change looks like.
        act();
        const Snapshot done = snapshot();
        // If the act did nothing, before and done would be equal and each check below would pass
        // without proving anything.
        ASSERT_NE(done, before);
        bool sawNothing = false;
        bool sawAll = false;
        // Moves the kill one write later each time, until the act finishes before the kill is
        // reached.
        for (int killAt = 1; killAt <= 30; ++killAt) {
            SCOPED_TRACE("killed after write " + std::to_string(killAt));
            prepare();
            const int status = testsupport::playInChildKilledAtWrite(settings_.path(), killAt, act);
            ASSERT_TRUE(status == testsupport::kKilledAtWrite || status == testsupport::kPlayedOut) << status;
            // The child wrote to the file from its own process. Reopening makes this process read
            // what really reached the file, not values it still held from prepare().
            store().close();
            ASSERT_TRUE(store().open(settings_.path()));
            const Snapshot after = snapshot();
            EXPECT_TRUE(after == before || after == done);
            sawNothing = sawNothing || after == before;
            sawAll = sawAll || after == done;
            if (c.act == Act::win) {
                // If the mark were stored without the tickets, they would be lost, as a paid win
                // is refused; tickets without the mark could be paid twice.
                EXPECT_EQ(game::LevelWin::isPaid(41), after == done) << "the tickets go with the paid mark";
            }
            // A later kill point would not be reached either, so further rounds would only repeat
            // this one.
            if (status == testsupport::kPlayedOut) break;
        }
        // Both outcomes must have occurred: one kill early enough to lose the change, and one run
        // that kept it. Otherwise the either-or check above could pass with the kill never
        // striking before the change was stored.
        EXPECT_TRUE(sawNothing);
        EXPECT_TRUE(sawAll);
    }
}

}  // namespace
