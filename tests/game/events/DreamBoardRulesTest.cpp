// The dream board's stored state and rules on the stored values alone: the reset, what a damaged
// store reads as, the run's window and the automatic opening, tickets to dice, the timed-gift
// clock, tool layouts, throws (the first one ever, the marker's wrap, every landing kind), the
// meter's milestones and the board's completion, the count-up, the map's looks, the all-boards
// prize, the bonus dice, and what a kill at any write leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "game/base/GameItem.h"
#include "game/base/NotificationNames.h"
#include "game/base/RandomPool.h"
#include "game/base/TimedEventEnd.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/events/dream_board/DreamBoardRules.h"
#include "tests/game/app/EconomyFixture.h"
#include "tests/support/DrawQueue.h"
#include "tests/support/KillSweep.h"

namespace {

using game::GameItem;
using game::ItemInventory;
using Rules = game::DreamBoardRules;
using Landing = Rules::Landing;
using Milestone = Rules::Milestone;

using testsupport::Draws;

// Everything a throw or a claim may change, in one comparable row.
struct Snapshot {
    // snapshot() fills these fields by position and they are all ints, so two swapped entries
    // would still compile. Add or move a field in both places together.
    int dice, tickets, cycle, board, oldBoard, marker, money, milestones, stars0, stars1, coins, undo, popup,
        bonus, allBoards, boardChange, giftTaken;
    // The defaulted comparison takes in a new field by itself, so whatever is added to the row is
    // also checked by the refusal test and the kill sweep.
    bool operator==(const Snapshot&) const = default;
};

// Gives each test a player above the level limit with a run under way and 5000 coins, and the
// helpers to set up one exact throw. Most tests write stored values, make a call and compare what
// the rules then read back.
class DreamBoardRulesTest : public economytest::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The event needs a level above 30, so 40 keeps the level from deciding the outcome in
        // tests that are about something else.
        setLevel(40);
        setRunLeft(100000);
        setStored(game::CoinCounter::kBalanceKey, 5000);
        // The rules also keep state in the process, such as the place in the timed-gift list,
        // which would otherwise carry over from one test to the next.
        Rules::resetStatics();
    }
    // Drops the remembered event ends before writing the new one, so the tests that call this
    // several times read the end they have just set.
    void setRunLeft(int left) const {
        game::TimedEventEnd::forgetAll();
        Rules::runEnd.store(now() + left);
    }
    // A board past its first throw with its tools made, no timed gift to place or take, the
    // marker at `index` and `dice` in hand.
    void playedBoard(int index, int dice = 5) const {
        // Must be set before the layout is made and before a throw: without it the board gets a
        // new player's fixed tools and the first throw is forced to 2 and 4.
        setStored(Rules::kFirstThrowKey, 1);
        Draws layout({});
        // Makes a layout only if none is marked as made. A test that changes the board therefore
        // clears kToolsMadeKey before calling playedBoard(), or the tools of the earlier board
        // would stay.
        Rules::tools(layout.source());
        // Placed keeps a landing from setting out a new gift, and taken keeps the old one from
        // paying. Both are needed to keep timed gifts out of a throw.
        setStored(Rules::kTimedGiftPlacedKey, 1);
        setStored(Rules::kTimedGiftTakenKey, 1);
        setStored(Rules::kMarkerKey, index);
        setStored(Rules::kDiceKey, dice);
    }
    // Puts `item` on tool slot `slot` of the made board.
    void setTool(int slot, GameItem item) const {
        // Changes only the item; the slot keeps its square. Call it after playedBoard(), since
        // making a layout fills the slots with that layout's own items.
        setStored(Rules::keyOf(Rules::kToolItemKeyFormat, slot), static_cast<int>(item));
    }
    // The first two numbers are the dice, each one less than its face, so {0, 0} throws 1 and 1.
    // Numbers for a gift or a milestone start at the fifth place, which is why longer lists open
    // with four zeros.
    static Rules::Throw throwWith(std::vector<int> draws) {
        Draws source(std::move(draws));
        return Rules::throwDice(source.source());
    }
    // Static and without parameters, so that it can be handed to the kill sweep as a plain
    // function pointer.
    static Snapshot snapshot() {
        return {Rules::diceCount(),
                Rules::ticketCount(),
                Rules::cycle(),
                Rules::board(),
                Rules::oldBoard(),
                Rules::marker(),
                static_cast<int>(Rules::meterMoney()),
                Rules::milestonesReached(),
                Rules::goldStars(0),
                Rules::goldStars(1),
                game::CoinCounter::count(),
                ItemInventory::itemCount(GameItem::undo),
                static_cast<int>(Rules::pendingPopup().kind),
                Rules::bonusDiceOwed(),
                engine::SettingsStore::instance().getBool(Rules::kAllBoardsKey, false) ? 1 : 0,
                engine::SettingsStore::instance().getBool(Rules::kBoardChangeKey, false) ? 1 : 0,
                engine::SettingsStore::instance().getBool(Rules::kTimedGiftTakenKey, false) ? 1 : 0};
    }
};

TEST_F(DreamBoardRulesTest, ANewRunStartsFromItsResetValuesAndKeepsWhatOutlivesARun) {
    const char* const junk[] = {Rules::kMarkerKey, Rules::kMilestonesKey, Rules::kDiceKey, Rules::kTicketsKey,
                                Rules::kMoneyKey,  Rules::kOldBoardKey,   Rules::kBoardChangeKey};
    // Each key gets 2, which is none of the reset values, so a key that the reset forgets shows up
    // in the table below.
    for (const char* key : junk) setStored(key, 2);
    setStored(Rules::kCycleKey, 3);
    // The reset goes back to cycle 1, whose board is stored here. Resetting the cycle alone would
    // bring back board 4, so this key has to be cleared as well.
    setStored("dice_level_1", 4);
    setStored("gold_star_0", 900);
    // Belongs to board 2 and must survive, while the 900 stars of board 0, where the new run
    // starts, must go.
    setStored("gold_star_2", 700);
    setStored(Rules::kFirstThrowKey, 1);
    setStored(Rules::kAllBoardsKey, 1);
    setStored(Rules::kToolsMadeKey, 1);
    setStored(Rules::kPopupKey, 1);

    Rules::reset();

    struct Case {
        const char* what;
        long long value, expected;
    };
    // The values are read once, while the table is being built, so each row shows the state just
    // after the reset.
    const Case cases[] = {
        {"dice", Rules::diceCount(), 3},
        {"tickets", Rules::ticketCount(), 0},
        {"cycle", Rules::cycle(), 1},
        {"board", Rules::board(), 0},
        {"marker", Rules::marker(), 0},
        {"meter", Rules::meterMoney(), 0},
        {"milestones", Rules::milestonesReached(), 0},
        {"old board", Rules::oldBoard(), 0},
        {"board change", stored(Rules::kBoardChangeKey), 0},
        {"tools made", stored(Rules::kToolsMadeKey), 0},
        {"board 0 stars", Rules::goldStars(0), 0},
        {"popup", static_cast<int>(Rules::pendingPopup().kind), 0},
        {"run left", Rules::remainingSeconds(), Rules::kRunSeconds},
        {"timed-gift window", Rules::timedGiftSecondsLeft(), 600},
        // What a run does not own stays.
        {"board 2 stars", Rules::goldStars(2), 700},
        {"first throw made", stored(Rules::kFirstThrowKey), 1},
        {"all boards due", stored(Rules::kAllBoardsKey), 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.what;
    // The end is stored as a whole number of seconds that reads back the same through a double.
    EXPECT_DOUBLE_EQ(store().getDouble(Rules::kEndTimeKey, 0), now() + Rules::kRunSeconds);
}

TEST_F(DreamBoardRulesTest, ADamagedStoreReadsAsARealBoardWithTheMarkerOnTheTrack) {
    // Holds a pointer to the reader instead of a value, because each row must write its damaged
    // number before the reader runs.
    struct Case {
        std::string key;
        int stored;
        int (*read)();
        int reads;
    };
    const Case cases[] = {
        {"dice_level_1", 7, &Rules::board, 4},
        {"dice_level_1", -1, &Rules::board, 0},
        {Rules::kMarkerKey, 30, &Rules::marker, 29},
        {Rules::kMarkerKey, -5, &Rules::marker, 0},
        {Rules::kCycleKey, 0, &Rules::cycle, 1},
        {Rules::kMilestonesKey, 5, &Rules::milestonesReached, 2},
        {Rules::kMilestonesKey, -1, &Rules::milestonesReached, 0},
        {Rules::kOldBoardKey, 9, &Rules::oldBoard, 4},
        {Rules::kDiceKey, -5, &Rules::diceCount, 0},
        {Rules::kTicketsKey, -12, &Rules::ticketCount, 0},
        {Rules::kBonusDiceKey, 1000, &Rules::bonusDiceOwed, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " = " + std::to_string(c.stored));
        setStored(c.key, c.stored);
        EXPECT_EQ(c.read(), c.reads);
        // Several rows share a key and the checks after the loop expect an undamaged board, so
        // each value is taken away once it has been read.
        store().remove(c.key);
    }
    setStored(Rules::kMoneyKey, -40);
    EXPECT_EQ(Rules::meterMoney(), 0);
    // Board tables are never read past their ends.
    for (int board : {-3, 0, 4, 99}) {
        EXPECT_GT(Rules::moneyStep(board), 0);
        EXPECT_EQ(static_cast<int>(Rules::toolSquares(board).size()), Rules::toolCount(board));
    }

    // Tool squares off the track read as the board's own square, unknown items as a booster.
    setStored(Rules::kToolsMadeKey, 1);
    // Squares run from 1 to 30, so 0 and 31 are the nearest values off either end. Slots 0 and 1
    // fall back to squares 2 and 6, their places on the first board.
    setStored("show_dash_tool_pos_0", 0);
    setStored("show_dash_tool_pos_1", 31);
    setStored("show_dash_tool_0", 99);
    setStored("show_dash_tool_1", -4);
    const std::vector<Rules::Tool> tools = Rules::storedTools();
    // Stops here if the count is wrong, because the lines below index into the list.
    ASSERT_EQ(tools.size(), 10u);
    EXPECT_EQ(tools[0].square, 2);
    EXPECT_EQ(tools[1].square, 6);
    EXPECT_EQ(tools[0].item, GameItem::wildBubble);
    EXPECT_EQ(tools[1].item, GameItem::wildBubble);
    for (const Rules::Tool& tool : tools) {
        EXPECT_GE(tool.square, 1);
        EXPECT_LE(tool.square, Rules::kSquares);
    }

    // A player who never threw but stands on a board of twelve tools (only a damaged store gets
    // there) gets the first board's ten and two drawn tools on that board's own squares.
    setStored("dice_level_1", 4);
    setStored(Rules::kToolsMadeKey, 0);
    // kFirstThrowKey was never set in this test, so the rules still treat the player as new
    // although the stored board is the last one.
    Draws layout({});
    const std::vector<Rules::Tool> twelve = Rules::tools(layout.source());
    ASSERT_EQ(twelve.size(), 12u);
    EXPECT_EQ(twelve[0].item, GameItem::undo);
    EXPECT_EQ(twelve[9].item, GameItem::coinBag);
    // The items come from the first board, but the squares must be those of board 4, or a tool
    // could sit on a square that this board does not use.
    for (size_t k = 0; k < twelve.size(); ++k) EXPECT_EQ(twelve[k].square, Rules::toolSquares(4)[k]);
    store().remove("dice_level_1");

    // A gift square the gift never takes reads as one it does.
    setStored(Rules::kTimedGiftPlacedKey, 1);
    // Square 0 is no gift square, so the reader falls back to 3, the lowest square a gift can
    // have.
    setStored(Rules::kTimedGiftSquareKey, 0);
    EXPECT_EQ(Rules::timedGiftSquare(), 3);
    // A damaged popup kind reads as none.
    setStored(Rules::kPopupKey, 7);
    EXPECT_EQ(Rules::pendingPopup().kind, Rules::PopupKind::none);
}

TEST_F(DreamBoardRulesTest, TheBoardOpensByItselfInItsFirst15SecondsOrWithExactlyTwelveTickets) {
    // shownAgo is how many seconds ago the board last opened, and -1 stands for never. The rows
    // come in pairs on both sides of a limit: 14 and 15 s into the run, 11, 12 and 13 tickets,
    // 1020 and 1021 s since the last showing.
    struct Case {
        int left, tickets, shownAgo;
        bool due;
    };
    const Case cases[] = {
        {Rules::kRunSeconds - 10, 0, -1, true},
        {Rules::kRunSeconds - 14, 0, -1, true},
        {Rules::kRunSeconds - 15, 0, -1, false},
        {Rules::kRunSeconds - 3600, 12, -1, true},
        {Rules::kRunSeconds - 3600, 13, -1, false},
        {Rules::kRunSeconds - 3600, 11, -1, false},
        {Rules::kRunSeconds - 10, 0, 1020, false},
        {Rules::kRunSeconds - 10, 0, 1021, true},
        {Rules::kRunSeconds - 3600, 12, 500, false},
        // A clock set back far: no run.
        {500000, 12, -1, false},
        {0, 12, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("left " + std::to_string(c.left) + ", tickets " + std::to_string(c.tickets) + ", shown " +
                     std::to_string(c.shownAgo) + " s ago");
        setRunLeft(c.left);
        setStored(Rules::kTicketsKey, c.tickets);
        // Never shown means that the key is absent, so it is removed here and not set to some old
        // time.
        if (c.shownAgo < 0)
            store().remove(Rules::kShownKey);
        else
            setStored(Rules::kShownKey, now() - c.shownAgo);
        EXPECT_EQ(Rules::shouldShow(), c.due);
    }
    setRunLeft(500000);
    // More time left than a run can have is reported as -1, the same answer as for no run.
    EXPECT_EQ(Rules::remainingSeconds(), -1);

    const struct {
        int level, left;
        bool active;
    } active[] = {{31, 0, true}, {31, 432000, true}, {31, 432001, false}, {31, -1, false}, {30, 1000, false}};
    // Both ends count as active: 0 s left and 432000 s left pass, while 432001 and -1 do not.
    // Level 30 fails with plenty of time left, so the level must be above 30.
    for (const auto& c : active) {
        setLevel(c.level);
        setStored(Rules::kEndTimeKey, now() + c.left);
        EXPECT_EQ(Rules::isEventActive(), c.active) << "level " << c.level << ", " << c.left << " s left";
    }
}

TEST_F(DreamBoardRulesTest, TicketsBecomeDiceByTheDozenWhenTheBoardOpensAndOnlyWonLevelsAddThem) {
    economytest::NotificationLog log({game::notify::kDreamDiceAdded});
    const struct {
        // Each full dozen gives three dice and the remainder stays: 25 tickets are two dozens, so
        // 6 dice are added and 1 ticket is left.
        int tickets, dice, added, ticketsAfter;
    } cases[] = {{25, 3, 6, 1}, {11, 3, 0, 11}, {12, 0, 3, 0}, {0, 2, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tickets) + " tickets");
        setStored(Rules::kTicketsKey, c.tickets);
        setStored(Rules::kDiceKey, c.dice);
        // Asked before the exchange, so the number shown already counts the dice that the waiting
        // tickets will become, and it does not jump when they are exchanged.
        EXPECT_EQ(Rules::shownDice(), c.dice + c.added);
        EXPECT_EQ(Rules::exchangeTickets(), c.added);
        EXPECT_EQ(Rules::diceCount(), c.dice + c.added);
        EXPECT_EQ(Rules::ticketCount(), c.ticketsAfter);
        EXPECT_EQ(stored(Rules::kShownKey), now());
    }
    // Only the rows with 25 and 12 tickets gain dice. An exchange that adds nothing stays silent,
    // unlike addDice(0), which is announced.
    EXPECT_EQ(log.count(game::notify::kDreamDiceAdded), 2);

    // A won level's stars become tickets only while the run lasts and a dozen is not waiting.
    setStored(Rules::kTicketsKey, 10);
    // The limit is tested before the stars are added: 10 is below a dozen, so all 3 count and the
    // total may pass 12. The next call finds 13 waiting and adds nothing.
    Rules::creditLevelTickets(40, 3);
    EXPECT_EQ(Rules::ticketCount(), 13);
    EXPECT_TRUE(Rules::lastCredit().made);
    EXPECT_EQ(Rules::lastCredit().before, 10);
    Rules::creditLevelTickets(41, 2);
    EXPECT_EQ(Rules::ticketCount(), 13);
    EXPECT_FALSE(Rules::lastCredit().made);
    setStored(Rules::kTicketsKey, 0);
    // A level can give three stars at most, so 99 adds only 3.
    Rules::creditLevelTickets(42, 99);
    EXPECT_EQ(Rules::ticketCount(), 3);
    setRunLeft(0);
    Rules::creditLevelTickets(43, 2);
    EXPECT_EQ(Rules::ticketCount(), 3);
}

TEST_F(DreamBoardRulesTest, DiceAreNeverStoredNegativeByAnAddAndEachAddIsAnnounced) {
    economytest::NotificationLog log({game::notify::kDreamDiceAdded});
    Rules::addDice(-5);
    EXPECT_EQ(Rules::diceCount(), 0);
    // The default of -1 shows that a 0 was really written, and not merely read back from a missing
    // or negative value.
    EXPECT_EQ(stored(Rules::kDiceKey, -1), 0);
    Rules::addDice(0);
    EXPECT_EQ(log.count(game::notify::kDreamDiceAdded), 2);
    setStored(Rules::kDiceKey, INT_MAX);
    // The sum stays at INT_MAX. A plain int addition would overflow here, which is undefined
    // behaviour in C++.
    Rules::addDice(20);
    EXPECT_EQ(Rules::diceCount(), INT_MAX);
}

TEST_F(DreamBoardRulesTest, TheTimedGiftClockStartsAWindowOnlyAboveLevel30) {
    setLevel(30);
    // At level 30 the question is answered without writing anything, so no window is running
    // unseen when the player reaches level 31.
    EXPECT_EQ(Rules::timedGiftSecondsLeft(), -1);
    EXPECT_FALSE(store().hasKey(Rules::kTimedGiftEndKey));
    setLevel(31);
    // Asking for the time left is what starts the window, so this getter writes to the store. The
    // second call below shows that asking again does not push the end back.
    EXPECT_EQ(Rules::timedGiftSecondsLeft(), 600);
    EXPECT_EQ(stored(Rules::kTimedGiftEndKey), now() + 600);
    EXPECT_EQ(Rules::timedGiftSecondsLeft(), 600);
    advanceClock(1);
    EXPECT_EQ(Rules::timedGiftSecondsLeft(), 599);
    // Ended: -1 for the next 600 s, then a new window.
    advanceClock(599);
    // The clock stands exactly on the stored end. Zero seconds left counts as over, so the answer
    // is -1 and not 0.
    EXPECT_EQ(Rules::timedGiftSecondsLeft(), -1);
    advanceClock(599);
    EXPECT_EQ(Rules::timedGiftSecondsLeft(), -1);
    advanceClock(1);
    // Now 600 s past the old end, and the same call opens the next window. One second earlier it
    // still answered -1.
    EXPECT_EQ(Rules::timedGiftSecondsLeft(), 600);
    // An end further ahead than a window (a clock set back) is no window.
    setStored(Rules::kTimedGiftEndKey, now() + 5000);
    EXPECT_EQ(Rules::timedGiftSecondsLeft(), -1);
}

TEST_F(DreamBoardRulesTest, TheFirstBoardOfANewPlayerHoldsItsFixedToolsAndTheFirstThrowLandsOnItsMoney) {
    // These numbers would give a drawn board its items. A new player's board ignores them, as the
    // fixed list below shows.
    Draws layout({5, 7, 1, 3, 9, 2, 4, 6, 8, 0, 11, 10});
    const std::vector<Rules::Tool> tools = Rules::tools(layout.source());
    const std::vector<int> squares{2, 6, 9, 12, 14, 19, 22, 25, 27, 29};
    const std::vector<int> items{2, 25, 22, 4, 14, 26, 0, 3, 27, 24};
    ASSERT_EQ(tools.size(), squares.size());
    for (size_t k = 0; k < tools.size(); ++k) {
        EXPECT_EQ(tools[k].square, squares[k]) << k;
        EXPECT_EQ(static_cast<int>(tools[k].item), items[k]) << k;
    }
    EXPECT_EQ(stored(Rules::kToolsMadeKey), 1);

    setStored(Rules::kTimedGiftPlacedKey, 1);
    const int coins = game::CoinCounter::count();
    // Whatever the numbers, the first throw is 2 and 4.
    const Rules::Throw t = throwWith({5, 5, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(t.thrown);
    EXPECT_TRUE(t.firstThrow);
    EXPECT_EQ(t.die1, 2);
    EXPECT_EQ(t.die2, 4);
    EXPECT_EQ(t.squares, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(t.landingSquare, 6);
    EXPECT_EQ(t.landing, Landing::money);
    EXPECT_EQ(t.reward.amount, 200);
    // Each square walked adds 11 to the meter: 6 * 11 = 66, and the tool's 200 makes 266. Meter
    // money is separate from coins, so the coin balance checked below does not move.
    EXPECT_EQ(t.moneyAfter, 6 * 11 + 200);
    EXPECT_EQ(Rules::meterMoney(), 266);
    EXPECT_EQ(Rules::marker(), 6);
    EXPECT_EQ(Rules::diceCount(), 2);
    EXPECT_EQ(game::CoinCounter::count(), coins);
    EXPECT_TRUE(Rules::isFirstThrowDone());
    EXPECT_FLOAT_EQ(t.diceSeconds(), 2.3f);

    // The next throw uses its numbers.
    const Rules::Throw next = throwWith({2, 3});
    EXPECT_FALSE(next.firstThrow);
    EXPECT_EQ(next.die1, 3);
    EXPECT_EQ(next.die2, 4);
}

TEST_F(DreamBoardRulesTest, EveryGeneratedBoardKeepsItsSquaresAndHoldsTheFiveFixedKindsPlusDrawnOnes) {
    setStored(Rules::kFirstThrowKey, 1);
    // Each generated board holds one of each of these five. With ten tools that leaves five to
    // draw, and with twelve it leaves seven.
    const GameItem fixed[] = {GameItem::dreamMoneySmall, GameItem::dreamRandomGift, GameItem::coins,
                              GameItem::coinBag, GameItem::dreamGoldStars};
    // The random gift is in this list and in the fixed one, so a board may hold more than one of
    // them.
    const std::vector<GameItem> pool{GameItem::wildBubble,       GameItem::undo,
                                     GameItem::preLevelBoosterA, GameItem::preLevelBoosterB,
                                     GameItem::preLevelBoosterC, GameItem::plusFiveBubbles,
                                     GameItem::preLevelBoosterD, GameItem::dreamBoardDice,
                                     GameItem::jackpotDrops,     GameItem::dreamRandomGift};
    for (int board = 0; board < Rules::kBoards; ++board) {
        SCOPED_TRACE("board " + std::to_string(board));
        setStored("dice_level_1", board);
        // Without this the layout of the previous board would count as made and no new one would
        // be drawn.
        setStored(Rules::kToolsMadeKey, 0);
        // A source that repeats one number still gives distinct draws and ends.
        Draws same(std::vector<int>(40, 7));
        const std::vector<Rules::Tool> tools = Rules::tools(same.source());
        ASSERT_EQ(static_cast<int>(tools.size()), Rules::toolCount(board));
        std::vector<GameItem> items;
        for (size_t k = 0; k < tools.size(); ++k) {
            EXPECT_EQ(tools[k].square, Rules::toolSquares(board)[k]);
            items.push_back(tools[k].item);
        }
        for (GameItem kind : fixed) {
            const auto at = std::find(items.begin(), items.end(), kind);
            ASSERT_NE(at, items.end()) << static_cast<int>(kind);
            // Removes a single copy, so what remains are the drawn tools. A second gold-star tool
            // would be left over and fail the pool check below.
            items.erase(at);
        }
        for (GameItem drawn : items) EXPECT_NE(std::find(pool.begin(), pool.end(), drawn), pool.end());
        // Made once: a second look draws nothing and changes nothing.
        Draws none({});
        const std::vector<Rules::Tool> again = Rules::tools(none.source());
        EXPECT_EQ(none.taken(), 0u);
        for (size_t k = 0; k < tools.size(); ++k) EXPECT_EQ(again[k].item, tools[k].item);
    }
    // The squares of a board's tools and of the timed gift never meet, and square 30 is free.
    const std::vector<int> giftSquares{3, 5, 7, 8, 10, 11, 13, 15, 16, 18, 20, 21, 23, 28};
    for (int board = 0; board < Rules::kBoards; ++board)
        for (int square : Rules::toolSquares(board)) {
            EXPECT_EQ(std::find(giftSquares.begin(), giftSquares.end(), square), giftSquares.end());
            EXPECT_NE(square, 30);
        }
}

TEST_F(DreamBoardRulesTest, ThrowsWalkTheThirtySquaresAndPassTheStart) {
    // Twelve steps from index 25 pass square 30, which is index 0, and go on to square 7. Squares
    // are numbered 1 to 30 and indexes 0 to 29, so only the start has two different numbers.
    playedBoard(25);
    const Rules::Throw t = throwWith({5, 5});
    EXPECT_EQ(t.squares, (std::vector<int>{26, 27, 28, 29, 30, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(t.landingSquare, 7);
    EXPECT_EQ(t.endIndex, 7);
    EXPECT_EQ(Rules::marker(), 7);
    EXPECT_FLOAT_EQ(t.diceSeconds(), 3.5f);
    // Passing the start pays 11 like any other square, so a throw of 12 always brings 12 * 11 =
    // 132 to the meter.
    EXPECT_EQ(t.stepMoney, std::vector<int>(12, 11));

    // From index 29 one jump lands on square 30, the start (index 0), which holds no tool.
    playedBoard(29);
    const Rules::Throw wrap = throwWith({0, 0});
    EXPECT_EQ(wrap.squares, (std::vector<int>{30, 1}));
    playedBoard(28);
    const Rules::Throw start = throwWith({0, 0});
    EXPECT_EQ(start.landingSquare, 30);
    EXPECT_EQ(start.endIndex, 0);
    EXPECT_EQ(start.landing, Landing::nothing);
    EXPECT_FLOAT_EQ(start.diceSeconds(), 1.7f);

    // Tries each index with each step count up to the highest throw, and 0 as well. A result of 30
    // would be off the track; index 28 plus 2 must give 0.
    for (int from = 0; from < Rules::kSquares; ++from)
        for (int steps = 0; steps <= 12; ++steps) {
            const int at = Rules::indexAfter(from, steps);
            EXPECT_GE(at, 0);
            EXPECT_LT(at, Rules::kSquares);
        }
    // An index past the end is first read as 29, then moved: 29 + 3 wraps to index 2.
    EXPECT_EQ(Rules::indexAfter(99, 3), Rules::indexAfter(29, 3));
}

TEST_F(DreamBoardRulesTest, AThrowWithoutDiceIsRefusedAndChangesAndDrawsNothing) {
    // Zero dice in hand is the edge case: the throw has to stop before it takes a number, because
    // each number taken would change what later throws get.
    playedBoard(4, 0);
    const Snapshot before = snapshot();
    Draws draws({3, 3});
    const Rules::Throw t = Rules::throwDice(draws.source());
    EXPECT_FALSE(t.thrown);
    EXPECT_EQ(draws.taken(), 0u);
    EXPECT_EQ(snapshot(), before);
    setStored(Rules::kDiceKey, -3);
    EXPECT_FALSE(throwWith({}).thrown);
    // Reads the raw stored value, since diceCount() would show 0. A refused throw writes nothing
    // at all, not even a corrected count.
    EXPECT_EQ(stored(Rules::kDiceKey), -3);
}

TEST_F(DreamBoardRulesTest, EachLandingKindPaysItsRewardOnceWithTheThrow) {
    struct Case {
        GameItem tool;
        Landing landing;
        // Numbers for the reward only, added after the four zeros. A plain tool needs none,
        // because its item and amount are fixed.
        std::vector<int> extraDraws;
        GameItem rewardItem;
        int amount;
    };
    const Case cases[] = {
        {GameItem::undo, Landing::item, {}, GameItem::undo, 1},
        {GameItem::coins, Landing::coins, {}, GameItem::coins, 4000},
        {GameItem::coinBag, Landing::coins, {}, GameItem::coinBag, 2000},
        {GameItem::dreamBoardDice, Landing::dice, {}, GameItem::dreamBoardDice, 1},
        {GameItem::dreamGoldStars, Landing::goldStars, {}, GameItem::dreamGoldStars, 1500},
        {GameItem::dreamMoneySmall, Landing::money, {}, GameItem::dreamMoneySmall, 200},
        {GameItem::dreamMoneyLarge, Landing::money, {}, GameItem::dreamMoneyLarge, 400},
        // The random gift: its item, a second number (1 + it mod 2 of most items), then the
        // amount of coins, stars and minutes.
        {GameItem::dreamRandomGift, Landing::randomGift, {2, 1}, GameItem::undo, 2},
        {GameItem::dreamRandomGift, Landing::randomGift, {11, 0, 25}, GameItem::coins, 4500},
        {GameItem::dreamRandomGift, Landing::randomGift, {13, 0, 0}, GameItem::dreamGoldStars, 2000},
        {GameItem::dreamRandomGift, Landing::randomGift, {14, 1}, GameItem::dreamBoardDice, 2},
        {GameItem::dreamRandomGift, Landing::randomGift, {7, 0, 5}, GameItem::unlimitedBoosterA, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tool " + std::to_string(static_cast<int>(c.tool)) + " gives " +
                     std::to_string(static_cast<int>(c.rewardItem)));
        playedBoard(0, 5);  // two jumps of 1 + 1 land on square 2, slot 0
        // The layout is made in the first round and kept after that, so each row only swaps the
        // item on slot 0 and lands on square 2 again.
        setTool(0, c.tool);
        // Starting from an empty meter keeps the two steps at 22 money, plus 400 at most, which is
        // below the first milestone at 800. No milestone reward can mix with the tool's own.
        setStored(Rules::kMoneyKey, 0);
        setStored("gold_star_0", 0);
        // Read again for each row, because the rewards of earlier rows stay in the balance and the
        // inventory.
        const int coins = game::CoinCounter::count();
        const int undo = ItemInventory::itemCount(GameItem::undo);
        std::vector<int> draws{0, 0, 0, 0};
        draws.insert(draws.end(), c.extraDraws.begin(), c.extraDraws.end());
        const Rules::Throw t = throwWith(draws);
        ASSERT_EQ(t.landingSquare, 2);
        EXPECT_EQ(t.toolSlot, 0);
        EXPECT_EQ(t.landing, c.landing);
        EXPECT_EQ(t.reward.item, c.rewardItem);
        EXPECT_EQ(t.reward.amount, c.amount);

        const bool money = c.landing == Landing::money;
        // Two steps of 11 make 22 on each row, and only the money tools add more to the meter.
        EXPECT_EQ(Rules::meterMoney(), 22 + (money ? c.amount : 0));
        const bool coinReward = c.rewardItem == GameItem::coins || c.rewardItem == GameItem::coinBag;
        EXPECT_EQ(game::CoinCounter::count(), coins + (coinReward ? c.amount : 0));
        EXPECT_EQ(ItemInventory::itemCount(GameItem::undo), undo + (c.rewardItem == GameItem::undo ? c.amount : 0));
        EXPECT_EQ(Rules::goldStars(0), c.rewardItem == GameItem::dreamGoldStars ? c.amount : 0);
        // Five dice less the one thrown leaves 4, and dice won on the landing come on top.
        EXPECT_EQ(Rules::diceCount(), 4 + (c.rewardItem == GameItem::dreamBoardDice ? c.amount : 0));
        EXPECT_EQ(t.diceAfter, Rules::diceCount());
        if (c.rewardItem == GameItem::unlimitedBoosterA) {
            // The reward's amount is in minutes while the inventory counts seconds, so 15 becomes
            // 900.
            EXPECT_EQ(ItemInventory::unlimitedSecondsLeft(GameItem::unlimitedBoosterA), 15 * 60);
        }
    }
    // A square without a tool gives nothing.
    playedBoard(1, 5);
    const Rules::Throw empty = throwWith({0, 0});
    EXPECT_EQ(empty.landingSquare, 3);
    EXPECT_EQ(empty.toolSlot, Rules::kNoSlot);
    EXPECT_EQ(empty.landing, Landing::nothing);
}

TEST_F(DreamBoardRulesTest, TheMeterReachesOneMilestoneAtTheEndOfAThrowAtEachStepOfItsBoard) {
    // Two jumps of 11 from index 1 land on square 3, which holds no tool on any board.
    struct Case {
        int board, reachedBefore, moneyBefore;
        Milestone milestone;
    };
    const Case cases[] = {
        {0, 0, 777, Milestone::none},   {0, 0, 778, Milestone::reward},  {0, 1, 1577, Milestone::none},
        {0, 1, 1578, Milestone::reward}, {0, 2, 2378, Milestone::boardComplete},
        {1, 0, 877, Milestone::none},   {1, 0, 878, Milestone::reward},  {2, 0, 978, Milestone::reward},
        {3, 1, 2377, Milestone::none},  {3, 1, 2378, Milestone::reward}, {4, 2, 4477, Milestone::none},
        {4, 2, 4478, Milestone::boardComplete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("board " + std::to_string(c.board) + ", milestones " + std::to_string(c.reachedBefore) +
                     ", money " + std::to_string(c.moneyBefore));
        // The board is set and its layout cleared before playedBoard(), so that the tools are made
        // for this board.
        setStored("dice_level_1", c.board);
        setStored(Rules::kToolsMadeKey, 0);
        playedBoard(1, 5);
        setStored(Rules::kMilestonesKey, c.reachedBefore);
        setStored(Rules::kMoneyKey, c.moneyBefore);
        // Clears the popup of the row before, or a row that expects none would read that one.
        setStored(Rules::kPopupKey, 0);
        const Rules::Throw t = throwWith({0, 0});
        ASSERT_EQ(t.landing, Landing::nothing);
        EXPECT_EQ(t.milestone, c.milestone);
        // A reward raises the count by one, while completing the board puts it back to 0 for the
        // next board.
        const int expectedReached = c.milestone == Milestone::reward ? c.reachedBefore + 1
                                    : c.milestone == Milestone::none ? c.reachedBefore
                                                                     : 0;
        EXPECT_EQ(Rules::milestonesReached(), expectedReached);
        EXPECT_EQ(Rules::pendingPopup().kind, c.milestone == Milestone::none        ? Rules::PopupKind::none
                                              : c.milestone == Milestone::reward ? Rules::PopupKind::milestone
                                                                                  : Rules::PopupKind::boardComplete);
    }

    // A throw past two milestones takes the first now and the second at the end of the next.
    setStored("dice_level_1", 0);
    setStored(Rules::kToolsMadeKey, 0);
    playedBoard(1, 5);
    setStored(Rules::kMilestonesKey, 0);
    // 1680 + 22 = 1702 is past both 800 and 1600, but only one milestone is paid per throw. The
    // second waits for the next throw and is not lost.
    setStored(Rules::kMoneyKey, 1680);
    EXPECT_EQ(throwWith({0, 0}).milestone, Milestone::reward);
    EXPECT_EQ(Rules::pendingPopup().milestone, 1);
    // Puts the marker back so that the second throw also ends on the empty square 3 and brings
    // nothing but its two steps.
    setStored(Rules::kMarkerKey, 1);
    EXPECT_EQ(throwWith({0, 0}).milestone, Milestone::reward);
    EXPECT_EQ(Rules::pendingPopup().milestone, 2);
    EXPECT_EQ(Rules::milestonesReached(), 2);
}

TEST_F(DreamBoardRulesTest, AMilestonePaysItsThreeRewardsWithTheThrowAndKeepsThemForItsPopup) {
    struct Case {
        std::vector<int> draws;  // item, dice, amount, minutes
        GameItem item;
        int dice, amount;
    };
    const Case cases[] = {
        {{2, 0, 1}, GameItem::undo, 1, 2},
        {{11, 1, 0}, GameItem::coins, 2, 2000},
        {{8, 0, 0, 3}, GameItem::unlimitedBoosterB, 1, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("item " + std::to_string(static_cast<int>(c.item)));
        // From index 2 the throw ends on square 4, which has no tool, so each reward checked below
        // comes from the milestone. 790 + 22 = 812 passes the step at 800.
        playedBoard(2, 1);
        setStored(Rules::kMilestonesKey, 0);
        setStored(Rules::kMoneyKey, 790);
        setStored("gold_star_0", 100);
        const int coins = game::CoinCounter::count();
        const int undo = ItemInventory::itemCount(GameItem::undo);
        std::vector<int> draws{0, 0, 0, 0};
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        const Rules::Throw t = throwWith(draws);
        ASSERT_EQ(t.milestone, Milestone::reward);
        // The last die went, but the milestone comes before the shop.
        EXPECT_FALSE(t.shopDue);
        const Rules::Popup popup = Rules::pendingPopup();
        EXPECT_EQ(popup.kind, Rules::PopupKind::milestone);
        EXPECT_EQ(popup.milestone, 1);
        EXPECT_EQ(popup.rewards[0].item, GameItem::dreamGoldStars);
        EXPECT_EQ(popup.rewards[0].amount, 1500);
        EXPECT_EQ(popup.rewards[1].item, GameItem::dreamBoardDice);
        EXPECT_EQ(popup.rewards[1].amount, c.dice);
        EXPECT_EQ(popup.rewards[2].item, c.item);
        EXPECT_EQ(popup.rewards[2].amount, c.amount);
        // The 1500 stars are added to the 100 already there, and this happens during the throw,
        // before any popup is claimed.
        EXPECT_EQ(Rules::goldStars(0), 1600);
        // The only die was spent, so what is left is exactly what the milestone gave.
        EXPECT_EQ(Rules::diceCount(), c.dice);
        EXPECT_EQ(game::CoinCounter::count(), coins + (c.item == GameItem::coins ? c.amount : 0));
        EXPECT_EQ(ItemInventory::itemCount(GameItem::undo), undo + (c.item == GameItem::undo ? c.amount : 0));
        // Its claim only forgets the popup: nothing is paid again.
        Rules::clearPendingPopup();
        EXPECT_EQ(Rules::pendingPopup().kind, Rules::PopupKind::none);
        EXPECT_EQ(Rules::goldStars(0), 1600);
    }
    // Without a milestone the throw of the last die opens the shop.
    playedBoard(2, 1);
    setStored(Rules::kMoneyKey, 0);
    setStored(Rules::kMilestonesKey, 0);
    EXPECT_TRUE(throwWith({0, 0}).shopDue);
}

TEST_F(DreamBoardRulesTest, ACompletedBoardPaysItsCoinsAndStarsAndMovesOnToTheNextBoardAndCycle) {
    struct Case {
        int cycle, board, stars;
        int payout, cycleAfter, boardAfter;
        bool allBoards;
    };
    const Case cases[] = {
        {1, 0, 4500, 16500, 1, 1, false},
        {1, 3, 3000, 24000, 1, 4, false},
        {1, 4, 3000, 28000, 2, 0, true},
        {2, 2, 1500, 19500, 2, 3, false},
        // No stars (milestone popups lost in an older game): the board still moves on.
        {1, 1, 0, 15000, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("cycle " + std::to_string(c.cycle) + ", board " + std::to_string(c.board));
        // The flag stays set until the prize is claimed, so without this the row after the one
        // that finishes a cycle would still find it.
        store().remove(Rules::kAllBoardsKey);
        setStored(Rules::kCycleKey, c.cycle);
        setStored(Rules::keyOf(Rules::kBoardKeyFormat, c.cycle), c.board);
        setStored(Rules::kToolsMadeKey, 0);
        playedBoard(1, 5);
        setStored(Rules::keyOf(Rules::kGoldStarsKeyFormat, c.board), c.stars);
        // Leaves old stars on the board that comes next. They must be gone afterwards, or the next
        // completion would pay for stars that were not won on it.
        setStored(Rules::keyOf(Rules::kGoldStarsKeyFormat, c.boardAfter), 800);
        setStored(Rules::kMilestonesKey, 2);
        // Already at the third step, so the 22 from the throw end above it. The meter still
        // restarts at 0: what lies over the last step is not carried to the next board.
        setStored(Rules::kMoneyKey, 3 * Rules::moneyStep(c.board));
        const int coins = game::CoinCounter::count();

        const Rules::Throw t = throwWith({0, 0});
        ASSERT_EQ(t.milestone, Milestone::boardComplete);
        EXPECT_EQ(game::CoinCounter::count(), coins + c.payout);
        const Rules::Popup popup = Rules::pendingPopup();
        EXPECT_EQ(popup.kind, Rules::PopupKind::boardComplete);
        EXPECT_EQ(popup.payoutCoins, c.payout);
        EXPECT_EQ(popup.goldStars, c.stars);
        EXPECT_EQ(popup.board, c.board);
        EXPECT_EQ(Rules::cycle(), c.cycleAfter);
        EXPECT_EQ(Rules::board(), c.boardAfter);
        // The finished board is kept apart from the current one, because after a full cycle the
        // new board is 0 and no longer tells which board was completed.
        EXPECT_EQ(Rules::oldBoard(), c.board);
        EXPECT_EQ(Rules::meterMoney(), 0);
        EXPECT_EQ(Rules::milestonesReached(), 0);
        EXPECT_EQ(Rules::goldStars(c.boardAfter), 0);
        // The next board must draw its own tools. If the mark stayed set, it would go on with the
        // items of the finished board.
        EXPECT_EQ(stored(Rules::kToolsMadeKey), 0);
        // Left set by the throw for the map, which plays the change at its next opening and then
        // clears it.
        EXPECT_EQ(stored(Rules::kBoardChangeKey), 1);
        EXPECT_EQ(stored(Rules::kAllBoardsKey), c.allBoards ? 1 : 0);
        EXPECT_EQ(Rules::mapView().boardChange, true);
    }
}

TEST_F(DreamBoardRulesTest, TheCompletionCountUpClosesASixthOfTheRestThenHalvesAndEndsOnTheTarget) {
    const std::vector<int64_t> toTwelve = Rules::countUpValues(12000);
    ASSERT_GE(toTwelve.size(), 5u);
    // A sixth of what is left, rounded down, is added each time: 12000 / 6 = 2000, then 10000 / 6
    // = 1666 gives 3666, then 8334 / 6 = 1389 gives 5055.
    EXPECT_EQ(std::vector<int64_t>(toTwelve.begin(), toTwelve.begin() + 5),
              (std::vector<int64_t>{0, 2000, 3666, 5055, 6212}));
    EXPECT_EQ(toTwelve.back(), 12000);
    // Each value is larger than the one before. A step that rounded down to 0 would repeat a value
    // and the count would never end.
    for (size_t k = 1; k < toTwelve.size(); ++k) EXPECT_GT(toTwelve[k], toTwelve[k - 1]);

    // A rest above 6 moves by a sixth, a rest of 3 to 6 by half, and a rest of 2 goes straight to
    // the target. From 10 to 17 the rest is 7, so one is added. Counting down works the same way:
    // 100 to 40 moves by 10.
    const struct {
        int64_t shown, target, next;
    } steps[] = {{0, 6, 3}, {3, 6, 4}, {4, 6, 6}, {10, 17, 11}, {0, 2, 2}, {5, 5, 5}, {100, 40, 90}, {4, 0, 2}};
    for (const auto& s : steps) EXPECT_EQ(Rules::countUpStep(s.shown, s.target), s.next) << s.shown << "->" << s.target;
    // The whole way at small size: half of 5 is 2, half of the remaining 3 is 1, and the last 2
    // are taken at once.
    EXPECT_EQ(Rules::countUpValues(5), (std::vector<int64_t>{0, 2, 3, 5}));
    EXPECT_EQ(Rules::countUpValues(0), (std::vector<int64_t>{0}));
    EXPECT_EQ(Rules::countUpValues(60000)[1], 10000);
    // Large sums count in 64 bits and still end.
    EXPECT_EQ(Rules::countUpValues(int64_t{5000000000}).back(), int64_t{5000000000});
}

TEST_F(DreamBoardRulesTest, TheMapShowsCompletedCurrentAndLockedBoards) {
    using L = Rules::BoardLook;
    struct Case {
        int cycle, board;
        bool change;
        std::array<L, 5> looks;
    };
    const Case cases[] = {
        {2, 2, false, {L::completed, L::completed, L::current, L::locked, L::locked}},
        {1, 0, false, {L::current, L::locked, L::locked, L::locked, L::locked}},
        {1, 3, true, {L::completed, L::completed, L::completed, L::current, L::locked}},
        // A cycle just finished: every board completed while the first unlocks again.
        {2, 0, true, {L::current, L::completed, L::completed, L::completed, L::completed}},
    };
    for (const Case& c : cases) {
        setStored(Rules::kCycleKey, c.cycle);
        // The board is written under the key of its own cycle, so the rows of cycle 2 do not read
        // the board left by a row of cycle 1.
        setStored(Rules::keyOf(Rules::kBoardKeyFormat, c.cycle), c.board);
        setStored(Rules::kBoardChangeKey, c.change ? 1 : 0);
        const Rules::MapView view = Rules::mapView();
        EXPECT_EQ(view.cycle, c.cycle);
        EXPECT_EQ(view.board, c.board);
        EXPECT_EQ(view.boardChange, c.change);
        EXPECT_EQ(view.looks, c.looks) << "cycle " << c.cycle << " board " << c.board;
    }
    Rules::markBoardChangeShown();
    // Only the flag is cleared. Cycle and board stay as they are, and from now on the looks follow
    // from these two alone.
    EXPECT_FALSE(Rules::mapView().boardChange);
    EXPECT_FALSE(Rules::isMapSeen());
    Rules::markMapSeen();
    EXPECT_TRUE(Rules::isMapSeen());
}

TEST_F(DreamBoardRulesTest, TheAllBoardsPrizeIsPaidOnceAcrossTwoOpeningsOfTheMap) {
    setStored(Rules::kAllBoardsKey, 1);
    const int coins = game::CoinCounter::count();
    EXPECT_EQ(Rules::claimAllBoardsReward(), Rules::kAllBoardsCoins);
    // The first claim uses up the flag, so a second one finds nothing due and returns 0 without
    // touching the balance.
    EXPECT_EQ(Rules::claimAllBoardsReward(), 0);
    EXPECT_EQ(game::CoinCounter::count(), coins + 60000);
}

TEST_F(DreamBoardRulesTest, BonusDiceAreOwedAfterAComebackOrTheDaysFirstPackUntilTheirClaimPaysThem) {
    // The first showing only notes the time.
    EXPECT_FALSE(Rules::noteBoardShown());
    EXPECT_EQ(stored(Rules::kViewShownKey), now());
    // One second short of 48 hours, which does not count as a comeback. The next gap is the full
    // 172800 s and owes one die.
    advanceClock(172799);
    EXPECT_FALSE(Rules::noteBoardShown());
    advanceClock(172800);
    EXPECT_TRUE(Rules::noteBoardShown());
    EXPECT_EQ(Rules::bonusDiceOwed(), 1);
    // A pack bought with a board closed still owes its five (the larger bonus wins).
    EXPECT_TRUE(Rules::notePackBought());
    // The debts do not add up: one die was owed already, and the result is 5, not 6.
    EXPECT_EQ(Rules::bonusDiceOwed(), 5);
    EXPECT_EQ(stored(Rules::kFirstBuyKey), now());
    advanceClock(86399);
    // One second before the day is over the pack owes nothing. This refused call does not restart
    // the day, because a single second later the bonus is given again.
    EXPECT_FALSE(Rules::notePackBought());
    setStored(Rules::kDiceKey, 2);
    EXPECT_EQ(Rules::claimBonusDice(), 5);
    EXPECT_EQ(Rules::diceCount(), 7);
    // The claim clears the debt together with paying it, so a second claim adds nothing to the 7
    // dice.
    EXPECT_EQ(Rules::claimBonusDice(), 0);
    EXPECT_EQ(Rules::diceCount(), 7);
    advanceClock(1);
    EXPECT_TRUE(Rules::notePackBought());

    // The plane: no purchase bonus in the last day and at most once per 30 minutes.
    EXPECT_FALSE(Rules::takePlaneFlight());
    advanceClock(86400);
    EXPECT_TRUE(Rules::takePlaneFlight());
    // A refused flight does not restart the wait: 1799 s and one more second make 30 minutes since
    // the last flight that was allowed.
    advanceClock(1799);
    EXPECT_FALSE(Rules::takePlaneFlight());
    advanceClock(1);
    EXPECT_TRUE(Rules::takePlaneFlight());

    EXPECT_FALSE(Rules::isThrowGuideShown());
    Rules::notePress();
    Rules::notePress();
    EXPECT_TRUE(Rules::isThrowGuideShown());
    // Each press is counted, not only the first, while the guide simply reads as shown.
    EXPECT_EQ(Rules::throwPresses(), 2);
}

TEST_F(DreamBoardRulesTest, ATimedGiftIsPlacedAtANewWindowsLandingAndPaysInTurnWhileItCountsDown) {
    playedBoard(2, 9);
    // playedBoard() shuts timed gifts out, so its two marks and any stored end are removed to let
    // a landing open a new window.
    store().remove(Rules::kTimedGiftPlacedKey);
    store().remove(Rules::kTimedGiftTakenKey);
    store().remove(Rules::kTimedGiftEndKey);
    // Landing on square 4 starts a window: the gift goes to gift square 7 (draw 2).
    Rules::Throw placed = throwWith({0, 0, 0, 0, 2});
    EXPECT_EQ(placed.timedGiftPlaced, 7);
    EXPECT_EQ(Rules::timedGiftSquare(), 7);
    EXPECT_TRUE(Rules::isTimedGiftRunning());
    // No second gift while this one stands.
    setStored(Rules::kMarkerKey, 2);
    EXPECT_EQ(throwWith({0, 0}).timedGiftPlaced, Rules::kNoSquare);

    // Landing on it pays the first gift of the process: one wild bubble.
    setStored(Rules::kMarkerKey, 5);
    const int wild = ItemInventory::itemCount(GameItem::wildBubble);
    const Rules::Throw taken = throwWith({0, 0});
    EXPECT_EQ(taken.landing, Landing::timedGift);
    EXPECT_EQ(taken.reward.item, GameItem::wildBubble);
    EXPECT_EQ(taken.reward.amount, 1);
    EXPECT_EQ(ItemInventory::itemCount(GameItem::wildBubble), wild + 1);
    EXPECT_FALSE(Rules::isTimedGiftRunning());
    EXPECT_EQ(Rules::timedGiftSquare(), Rules::kNoSquare);

    // An expired gift gives nothing.
    store().remove(Rules::kTimedGiftTakenKey);
    advanceClock(600);
    setStored(Rules::kMarkerKey, 5);
    const Rules::Throw late = throwWith({0, 0});
    EXPECT_EQ(late.landing, Landing::nothing);

    // The gifts of a process follow the gift list whatever the numbers.
    Rules::resetStatics();
    const GameItem order[] = {GameItem::wildBubble, GameItem::plusFiveBubbles, GameItem::undo};
    for (GameItem expected : order) {
        setStored(Rules::kTimedGiftEndKey, now() + 300);
        setStored(Rules::kTimedGiftPlacedKey, 1);
        store().remove(Rules::kTimedGiftTakenKey);
        setStored(Rules::kTimedGiftSquareKey, 7);
        setStored(Rules::kMarkerKey, 5);
        // The 9s would change a drawn reward. The expected items still come in list order, so the
        // numbers have no influence on which gift is paid.
        EXPECT_EQ(throwWith({0, 0, 0, 0, 9, 9}).reward.item, expected);
    }
}

TEST_F(DreamBoardRulesTest, AMilestoneLetsANewTimedGiftComeUnlessOneStillCountsDown) {
    // In both rounds the stored end is 200 s ahead; only the taken mark differs. A gift that was
    // taken does not count as running even though its time is not up.
    for (bool running : {false, true}) {
        SCOPED_TRACE(running ? "a gift counts down" : "no gift counts down");
        playedBoard(2, 5);
        setStored(Rules::kTimedGiftTakenKey, running ? 0 : 1);
        setStored(Rules::kTimedGiftSquareKey, 7);
        setStored(Rules::kTimedGiftEndKey, now() + 200);
        setStored(Rules::kMilestonesKey, 0);
        setStored(Rules::kMoneyKey, 790);
        ASSERT_EQ(throwWith({0, 0}).milestone, Milestone::reward);
        // Clearing the placed mark is what allows a later landing to set out a new gift. A running
        // gift keeps both its mark and its end, so the player does not lose it by reaching a
        // milestone.
        EXPECT_EQ(stored(Rules::kTimedGiftPlacedKey), running ? 1 : 0);
        EXPECT_EQ(stored(Rules::kTimedGiftEndKey) != 0, running);
        // Zero in both rounds for different reasons: the running gift was never taken, and the
        // mark of the taken one was cleared to make room for the next.
        EXPECT_EQ(stored(Rules::kTimedGiftTakenKey), 0);
    }
}

TEST_F(DreamBoardRulesTest, SeededThrowsPlayAWholeCycleCreditingEachThrowsMoneyAndSpendingOneDieEach) {
    // The C++ standard fixes the numbers that mt19937 gives for a seed, so each run and platform
    // plays the same cycle.
    std::mt19937 seeded(7);
    game::RandomPool::numbers.clear();
    // The generator gives 32 bits. Dropping one leaves a value that fits a non-negative int, and a
    // negative number could not be turned into a die or a list index by a plain remainder.
    for (int k = 0; k < 100000; ++k) game::RandomPool::numbers.push_back(static_cast<int>(seeded() >> 1));
    // Enough dice that no throw in the loop can be refused for want of one.
    setStored(Rules::kDiceKey, 100000);
    int throws = 0;
    int completed = 0;
    // The limit ends the test if the boards never complete, and the count of completed boards
    // below then fails.
    while (Rules::cycle() == 1 && throws < 5000) {
        SCOPED_TRACE("throw " + std::to_string(throws));
        const int dice = Rules::diceCount();
        const int64_t money = Rules::meterMoney();
        const int board = Rules::board();
        const Rules::Throw t = Rules::throwDice(&game::RandomPool::next);
        ASSERT_TRUE(t.thrown);
        ++throws;
        EXPECT_EQ(t.moneyBefore, money);
        // Adds up the money from the throw's own report, the steps plus a money landing, so that
        // the report and the stored meter are checked against each other.
        int64_t credited = 0;
        for (int m : t.stepMoney) credited += m;
        if (t.landing == Landing::money) credited += t.reward.amount;
        EXPECT_EQ(t.moneyAfter, money + credited);
        // Dice can come from the landing and from a milestone in the same throw, so both have to
        // be counted. The milestone's dice are its second reward.
        int diceWon = t.reward.item == GameItem::dreamBoardDice ? t.reward.amount : 0;
        if (t.milestone == Milestone::reward) diceWon += Rules::pendingPopup().rewards[1].amount;
        EXPECT_EQ(Rules::diceCount(), dice - 1 + diceWon);
        EXPECT_EQ(Rules::marker(), t.endIndex);
        if (t.milestone == Milestone::boardComplete) {
            ++completed;
            EXPECT_EQ(Rules::meterMoney(), 0);
            EXPECT_EQ(Rules::oldBoard(), board);
            // Finishing board 4 leads to cycle 2, board 0. Adding the five boards turns that 0
            // into 5, which again is one more than the finished board.
            EXPECT_EQ(Rules::cycle() == 1 ? Rules::board() : Rules::board() + Rules::kBoards, board + 1);
        } else {
            EXPECT_EQ(Rules::meterMoney(), t.moneyAfter);
            EXPECT_EQ(Rules::board(), board);
        }
        // Takes the popup away so that the next round's milestone rewards are read from its own
        // throw.
        Rules::clearPendingPopup();
    }
    EXPECT_EQ(completed, Rules::kBoards);
    EXPECT_EQ(Rules::cycle(), 2);
    EXPECT_EQ(Rules::board(), 0);
    // Nothing in this test sets the flag by hand: the prize became due through the throw that
    // finished the cycle.
    EXPECT_EQ(Rules::claimAllBoardsReward(), Rules::kAllBoardsCoins);
    EXPECT_EQ(Rules::claimAllBoardsReward(), 0);
}

TEST_F(DreamBoardRulesTest, AKillAtAnyWriteKeepsEachGrantWhole) {
    const std::string folder = settings_.path();
    // prepare writes the start state of one grant and change makes the grant. They are kept apart
    // because only the writes made by change are to be cut short.
    struct Path {
        const char* name;
        std::function<void()> prepare;
        std::function<void()> change;
    };
    const Path paths[] = {
        {"a throw onto gold stars that completes the board",
         [this] {
             setStored(Rules::kCycleKey, 1);
             setStored("dice_level_1", 0);
             setStored(Rules::kToolsMadeKey, 0);
             playedBoard(0, 3);
             setTool(0, GameItem::dreamGoldStars);
             setStored(Rules::kMilestonesKey, 2);
             // 2390 + 22 = 2412 passes the last step at 2400. Landing stars, coin payout and the
             // move to the next board all fall into one throw, and no part may be kept without the
             // others.
             setStored(Rules::kMoneyKey, 2390);
             setStored("gold_star_0", 3000);
             setStored(Rules::kPopupKey, 0);
         },
         [] { throwWith({0, 0}); }},
        {"a throw onto a milestone",
         [this] {
             setStored("dice_level_1", 0);
             setStored(Rules::kToolsMadeKey, 0);
             playedBoard(0, 3);
             setTool(0, GameItem::undo);
             setStored(Rules::kMilestonesKey, 0);
             // The landing and the milestone both pay in this throw, and both give undo, so a kill
             // between the two would show as a count that is only half raised.
             setStored(Rules::kMoneyKey, 790);
             setStored(Rules::kPopupKey, 0);
         },
         [] { throwWith({0, 0, 0, 0, 2, 0, 0}); }},
        {"a throw onto the random gift's coins",
         [this] {
             setStored("dice_level_1", 0);
             setStored(Rules::kToolsMadeKey, 0);
             playedBoard(0, 3);
             setTool(0, GameItem::dreamRandomGift);
         },
         [] { throwWith({0, 0, 0, 0, 11, 0, 25}); }},
        {"a throw onto the timed gift",
         [this] {
             setStored("dice_level_1", 0);
             setStored(Rules::kToolsMadeKey, 0);
             playedBoard(1, 3);
             setStored(Rules::kTimedGiftTakenKey, 0);
             // Two steps from index 1 end on square 3, so the gift is put there. playedBoard()
             // marked it as taken, and that mark was cleared just above.
             setStored(Rules::kTimedGiftSquareKey, 3);
             setStored(Rules::kTimedGiftEndKey, now() + 300);
         },
         [] { throwWith({0, 0}); }},
        {"the all-boards prize", [this] { setStored(Rules::kAllBoardsKey, 1); },
         [] { Rules::claimAllBoardsReward(); }},
        {"the bonus dice",
         [this] {
             setStored(Rules::kBonusDiceKey, 5);
             setStored(Rules::kDiceKey, 1);
         },
         [] { Rules::claimBonusDice(); }},
        {"the day's first pack owes five bonus dice", [this] { setStored(Rules::kFirstBuyKey, now() - 90000); },
         [] { Rules::notePackBought(); }},
        {"a comeback owes a bonus die", [this] { setStored(Rules::kViewShownKey, now() - 200000); },
         [] { Rules::noteBoardShown(); }},
        {"tickets to dice",
         [this] {
             // 26 tickets are two dozens, so the change takes 24 tickets and adds 6 dice. Losing
             // the tickets without the dice, or keeping both, is what must not happen.
             setStored(Rules::kTicketsKey, 26);
             setStored(Rules::kDiceKey, 1);
         },
         [] { Rules::exchangeTickets(); }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        // Clears the shared keys first and runs the path's own setup last, so that the path's
        // values win and nothing from an earlier path is left in the row that is compared.
        auto prepare = [this, &path] {
            const char* const keys[] = {Rules::kTicketsKey,    Rules::kCycleKey,      "dice_level_1",
                                        "dice_level_2",        Rules::kOldBoardKey,   Rules::kMarkerKey,
                                        Rules::kMoneyKey,      Rules::kMilestonesKey, "gold_star_0",
                                        "gold_star_1",         Rules::kPopupKey,      Rules::kBonusDiceKey,
                                        Rules::kAllBoardsKey,  Rules::kBoardChangeKey, Rules::kTimedGiftTakenKey};
            for (const char* key : keys) store().remove(key);
            // Coins and undo are part of the compared row, so they get fixed amounts here;
            // otherwise the gains of the previous path would still be in them.
            setStored(game::CoinCounter::kBalanceKey, 5000);
            setStored(ItemInventory::countKey(GameItem::undo), 3);
            path.prepare();
        };
        // The outcome is read through snapshot(), so only what Snapshot holds is compared. A new
        // kind of grant needs a field there before this sweep can notice that half of it is gone.
        testsupport::expectEveryKillKeepsTheChangeWhole<Snapshot>(folder, prepare, path.change, &snapshot);
    }
}

}  // namespace
