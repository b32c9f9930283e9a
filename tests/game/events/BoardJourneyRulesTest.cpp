// The board journey's record on the stored values alone: what short, long and damaged records
// read as, a new lap, the boosts' stacking and window, the rolling task and its claim, the
// lobby's auto-opening, tickets into dice, and what a kill at any write of a claim leaves.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/game/events/BoardJourneyFixture.h"
#include "tests/support/DrawQueue.h"
#include "tests/support/KillSweep.h"

namespace {

using namespace journeytest;
using game::BoardJourneyTaskType;
using testsupport::Draws;
using Task = game::BoardJourneyTaskType;

// Each test stores a record, as text or slot by slot, calls one of the rules and reads the outcome
// through the rules' getters or straight from the stored slots. The two views differ on purpose:
// getters cap and repair what they return, while the slots show what was really written. Time
// comes from now(), moved by advanceClock, and task draws come from a queue that also tells how
// many were taken, so the expected values are exact.
class BoardJourneyRulesTest : public JourneyTest {};

TEST_F(BoardJourneyRulesTest, StoredRecordsReadAsRealCounts) {
    // Values are separated by '*': the first is the tickets, the second the dice, the fifth the
    // path index. "5*3*1*0*12" thus reads as 5 tickets, 3 dice and index 12. Records shorter than
    // 32 values are filled up with zeros, negative or unreadable numbers read as 0, and numbers
    // too big for an int stop at INT_MAX.
    struct Case {
        const char* stored;
        size_t size;
        int dice;
        int pathIndex;
        int tickets;
    };
    // Kept in a named string because the table below holds its c_str() pointer.
    const std::string longRecord = joined(std::vector<int>(35, 1));
    const Case cases[] = {
        {"", 32, 0, 0, 0},
        {"7", 32, 0, 0, 0},   // a single value is not a record
        {"7*", 32, 0, 0, 7},  // a value and a separator is
        {"5*3*1*0*12", 32, 3, 12, 5},
        {longRecord.c_str(), 35, 1, 1, 1},  // values past the 32nd are kept
        {"x*-3*abc*0*-9", 32, 0, 0, 0},
        {"-4*2*0*0*400", 32, 2, 375, 0},  // a path index past the path reads as the landmark
        {"0*99999999999*0*0*2147483647", 32, INT_MAX, 375, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        setRecord(c.stored);
        EXPECT_EQ(Rules::config().size(), c.size);
        EXPECT_EQ(Rules::diceCount(), c.dice);
        EXPECT_EQ(Rules::pathIndex(), c.pathIndex);
        EXPECT_EQ(Rules::ticketCount(), c.tickets);
        // Holds for whatever the third value contains, so the face can be used as an index.
        EXPECT_GE(Rules::lastDieFace(), 0);
        EXPECT_LE(Rules::lastDieFace(), Rules::kFaces - 1);
    }
    // A change must write back all 35 values: the dice go from 1 to 2 and the tail past the 32nd
    // survives.
    setRecord(longRecord);
    Rules::addDice(1);
    EXPECT_EQ(storedRecord(), "1*2*" + joined(std::vector<int>(33, 1)));
}

TEST_F(BoardJourneyRulesTest, ANewLapKeepsTheGuidesAndBoostsAndDrawsATask) {
    // Nines everywhere make any slot that the new lap fails to clear visible. The three values
    // past the 32nd are dropped here, unlike in an ordinary change.
    std::vector<int> old(35, 9);
    old[Rules::kMapGuideSlot] = 3;
    old[Rules::kExtraCoinsEndSlot] = now() + 100;
    old[Rules::kSuperDiceEndSlot] = now() + 200;
    old[Rules::kTaskGuideSlot] = 1;
    old[Rules::kBalloonGuideSlot] = 1;
    setRecord(old);
    // The first draw picks kind 2, scorePoints; the second gives the target 80 + 5 = 85.
    Draws draws({2, 5});
    Rules::reset(draws.source());
    std::vector<int> expected(32, 0);
    expected[Rules::kDiceSlot] = 2;
    expected[Rules::kLastFaceSlot] = 7;
    expected[Rules::kMapGuideSlot] = 3;
    expected[Rules::kExtraCoinsEndSlot] = now() + 100;
    expected[Rules::kSuperDiceEndSlot] = now() + 200;
    expected[Rules::kTaskEndSlot] = now() + Rules::kTaskSeconds;
    expected[Rules::kTaskTypeSlot] = 2;
    expected[Rules::kTaskTargetSlot] = 85;
    expected[Rules::kTaskGuideSlot] = 1;
    expected[Rules::kBalloonGuideSlot] = 1;
    EXPECT_EQ(storedRecord(), joined(expected));
    EXPECT_EQ(Rules::superDiceTimeLeft(), 200);
}

TEST_F(BoardJourneyRulesTest, BoostsStackByHalfHoursAndReadAsRunningWhileLeft) {
    constexpr int longest = Rules::kLongestBoostSeconds;
    struct Case {
        const char* what;
        // An end in the future is extended, so 600 left becomes 2400. An end already reached, or
        // one further off than the longest boost, counts as no boost, and the 1800 s start from
        // now.
        int storedLeft;  // the stored end minus now
        int adds;
        int leftAfter;
    };
    const Case cases[] = {
        {"none yet", -INT_MAX / 2, 1, 1800},
        {"ended", 0, 1, 1800},
        {"running", 600, 1, 2400},
        {"twice at the same second", 0, 2, 3600},
        {"past ten hours still runs", 35000, 1, 36800},
        {"a clock set far back reads as none, and a purchase starts now", longest + 1, 1, 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setRecord(record(
            {{Rules::kExtraCoinsEndSlot, now() + c.storedLeft}, {Rules::kSuperDiceEndSlot, now() + c.storedLeft}}));
        for (int i = 0; i < c.adds; ++i) {
            Rules::addExtraCoinsBoost();
            Rules::addSuperDiceBoost();
        }
        EXPECT_EQ(Rules::extraCoinsTimeLeft(), c.leftAfter);
        EXPECT_EQ(Rules::superDiceTimeLeft(), c.leftAfter);
        EXPECT_TRUE(Rules::extraCoinsRunning() && Rules::superDiceRunning());
    }
    // One second past the longest boost is already outside the window, so the die's face 7 has its
    // value of 20 with no boost running.
    setRecord(record({{Rules::kSuperDiceEndSlot, now() + longest + 1}}));
    EXPECT_FALSE(Rules::superDiceRunning());
    EXPECT_EQ(Rules::dieFaceValue(7), 20);
}

TEST_F(BoardJourneyRulesTest, BoostEndsSaturateNearTheEndOfTheClock) {
    // The local clock counts calendar seconds: a few steps bring it 1000 s short of the end.
    // Short years give it a day less than a calendar year of 366 days, so it comes near first.
    constexpr double nearMargin = 40.0 * 86400;
    // A long jump may not land exactly on the target second, so it aims 40 days short and the
    // following steps close the gap.
    for (int i = 0; i < 6 && now() != INT_MAX - 1000; ++i) {
        const double gap = static_cast<double>(INT_MAX - 1000) - static_cast<double>(now());
        advanceClock(gap > 2 * nearMargin ? gap - nearMargin : gap);
    }
    const int left = INT_MAX - now();
    // The case below needs both bounds: now() + 500 must still fit in an int, and a boost of 1800
    // s must run past INT_MAX. With 1000 s left, 500 + 1800 would overflow and the end has to stop
    // at INT_MAX.
    ASSERT_GT(left, 500);
    ASSERT_LT(left, 1800);
    for (int storedLeft : {500, 0}) {
        SCOPED_TRACE(storedLeft);
        setRecord(record({{Rules::kExtraCoinsEndSlot, now() + storedLeft}}));
        Rules::addExtraCoinsBoost();
        EXPECT_EQ(slot(Rules::kExtraCoinsEndSlot), INT_MAX);
        EXPECT_EQ(Rules::extraCoinsTimeLeft(), left);
    }
}

// Adding starts from the repaired count, not the stored one: 95 of 90 reads as 90, so adding 20
// stores 110, and -50 reads as 0, so adding 3 stores 3. The stored count may pass the target; only
// reading caps it. The record's kind is 2, scorePoints, so progress of kind throwDice leaves it
// unchanged.
TEST_F(BoardJourneyRulesTest, TaskProgressIsReadCappedAtItsTarget) {
    struct Case {
        const char* what;
        int target;
        int stored;
        Task kind;
        int add;
        int storedAfter;
        int readAfter;
        int targetRead;
    };
    const Case cases[] = {
        {"past the target", 90, 95, Task::scorePoints, 20, 110, 90, 90},
        {"another kind counts nothing", 90, 40, Task::throwDice, 5, 40, 40, 90},
        {"a target of 0 reads 2", 0, 1, Task::scorePoints, 5, 6, 2, 2},
        {"a negative target reads 2", -4, 0, Task::scorePoints, 1, 1, 1, 2},
        {"a damaged negative count", 90, -50, Task::scorePoints, 3, 3, 3, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setRecord(record(
            {{Rules::kTaskTypeSlot, 2}, {Rules::kTaskTargetSlot, c.target}, {Rules::kTaskProgressSlot, c.stored}}));
        Rules::addTaskProgress(c.kind, c.add);
        EXPECT_EQ(slot(Rules::kTaskProgressSlot), c.storedAfter);
        EXPECT_EQ(Rules::taskProgress(), c.readAfter);
        EXPECT_EQ(Rules::taskTarget(), c.targetRead);
    }
}

// The order of the draws matters, as the second is read within the kind chosen by the first: 19
// gives 30 + 19 = 49 steps, but 9 for dice gives 10 + 9 = 19. Draws of -1 end at the last kind
// with a target of 5, the same as {4, 3}.
TEST_F(BoardJourneyRulesTest, ANewTaskDrawsItsKindThenItsTarget) {
    struct Case {
        std::vector<int> draws;
        Task kind;
        int target;
    };
    const Case cases[] = {
        {{0, 19}, Task::moveSteps, 49},      {{1, 9}, Task::throwDice, 19}, {{2, 29}, Task::scorePoints, 109},
        {{3, 5}, Task::collectCoins, 16000}, {{4, 3}, Task::openChests, 5}, {{-1, -1}, Task::openChests, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // Leftover progress must not count towards the new task.
        setRecord(record({{Rules::kTaskProgressSlot, 7}}));
        Draws draws(c.draws);
        Rules::startNewTask(draws.source());
        EXPECT_EQ(draws.taken(), 2u);
        EXPECT_EQ(Rules::taskType(), c.kind);
        EXPECT_EQ(Rules::taskTarget(), c.target);
        EXPECT_EQ(Rules::taskProgress(), 0);
        EXPECT_EQ(Rules::taskTimeLeft(), Rules::kTaskSeconds);
    }
}

TEST_F(BoardJourneyRulesTest, AClaimPaysAtOnceAndTheNextTaskCannotBeClaimedAgain) {
    struct Case {
        int claimedBefore;
        int plusFive;
    };
    // The plus-five still comes with 2 claims before and no longer with 3, so it belongs to the
    // first three claims of a lap; the 3 dice are paid either way.
    for (const Case& c : {Case{0, 1}, Case{2, 1}, Case{3, 0}, Case{7, 0}}) {
        SCOPED_TRACE(c.claimedBefore);
        setWatchedItems(1);
        setRecord(record({{Rules::kDiceSlot, 1},
                          {Rules::kTaskEndSlot, now() + 50},
                          {Rules::kTaskTypeSlot, 1},
                          {Rules::kTaskTargetSlot, 2},
                          {Rules::kTaskProgressSlot, 9},
                          {Rules::kTasksClaimedSlot, c.claimedBefore}}));
        Draws draws({4, 0});
        const Rules::TaskClaim claim = Rules::claimTask(draws.source());
        EXPECT_TRUE(claim.paid);
        EXPECT_EQ(claim.dice, 3);
        EXPECT_EQ(claim.plusFive, c.plusFive);
        EXPECT_EQ(Rules::diceCount(), 4);
        EXPECT_EQ(itemCount(GameItem::plusFiveBubbles), 1 + c.plusFive);
        EXPECT_EQ(Rules::tasksClaimed(), c.claimedBefore + 1);
        EXPECT_EQ(Rules::taskType(), Task::openChests);
        EXPECT_EQ(Rules::taskProgress(), 0);
        EXPECT_EQ(Rules::taskTimeLeft(), Rules::kTaskSeconds);

        const std::string after = storedRecord();
        // The claim has already put a new task with no progress in place, so a second call pays
        // nothing, takes no draw and leaves the record as it was.
        Draws more({1, 1});
        EXPECT_FALSE(Rules::claimTask(more.source()).paid);
        EXPECT_EQ(more.taken(), 0u);
        EXPECT_EQ(storedRecord(), after);
    }
}

TEST_F(BoardJourneyRulesTest, OnlyAnExpiredTaskIsReplacedWhenTheListOpens) {
    // A task runs while 1 to kTaskSeconds seconds are left, both ends included. More than a full
    // term left, as after a clock set back, counts as expired too.
    for (int left : {0, -5, Rules::kTaskSeconds + 1, 1, Rules::kTaskSeconds}) {
        SCOPED_TRACE(left);
        setRecord(record({{Rules::kTaskEndSlot, now() + left},
                          {Rules::kTaskTypeSlot, 1},
                          {Rules::kTaskTargetSlot, 12},
                          {Rules::kTaskProgressSlot, 3}}));
        Draws draws({3, 2});
        const bool expired = left < 1 || left > Rules::kTaskSeconds;
        EXPECT_EQ(Rules::replaceExpiredTask(draws.source()), expired);
        EXPECT_EQ(Rules::taskType(), expired ? Task::collectCoins : Task::throwDice);
        EXPECT_EQ(Rules::taskProgress(), expired ? 0 : 3);
    }
}

// Tickets count as the dice they would give: 12 make three, so they suffice with no die in hand,
// while 11 make none and leave a single die one short.
TEST_F(BoardJourneyRulesTest, TheMapOpensItselfOnlyWhileTheRunLastsWithTwoDiceAhead) {
    struct Case {
        const char* what;
        int runLeft;
        int sinceShown;
        int tickets;
        int dice;
        bool shows;
    };
    const Case cases[] = {
        {"two dice, the pause over", 5000, 1201, 0, 2, true},
        {"one second short of the pause", 5000, 1200, 0, 2, false},
        {"11 tickets give no die", 5000, 5000, 11, 1, false},
        {"12 tickets give three", 5000, 5000, 12, 0, true},
        {"one die only", 5000, 5000, 0, 1, false},
        {"an ended run", 0, 5000, 0, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setRunLeft(c.runLeft);
        setRecord(record(
            {{Rules::kTicketsSlot, c.tickets}, {Rules::kDiceSlot, c.dice}, {Rules::kShownSlot, now() - c.sinceShown}}));
        EXPECT_EQ(Rules::shouldShow(), c.shows);
    }
    // The last case ended the run, so it is started again. The shown slot is 0 here, which reads
    // as a pause long over.
    setRunLeft(5000);
    setRecord(record({{Rules::kDiceSlot, 3}}));
    EXPECT_TRUE(Rules::shouldShow());
    Rules::markShown();
    EXPECT_FALSE(Rules::shouldShow());
    advanceClock(Rules::kShowPauseSeconds);
    EXPECT_TRUE(Rules::shouldShow());
}

TEST_F(BoardJourneyRulesTest, TicketsBecomeDiceAndAWinCreditsItsStarsWhileTheRunLasts) {
    setRecord(record({{Rules::kTicketsSlot, 25}, {Rules::kDiceSlot, 1}}));
    // 25 tickets hold two full dozens, worth 6 dice, so the count shown is already 1 + 6 = 7
    // before the exchange; the exchange then stores it and keeps the odd ticket.
    EXPECT_EQ(Rules::shownDice(), 7);
    Rules::exchangeTickets();
    EXPECT_EQ(Rules::diceCount(), 7);
    EXPECT_EQ(Rules::ticketCount(), 1);

    Rules::creditLevelTickets(41, 3);
    const Rules::Credit& credit = Rules::lastCredit();
    EXPECT_TRUE(credit.made);
    EXPECT_EQ(credit.before, 1);
    EXPECT_EQ(credit.added, 3);
    EXPECT_EQ(credit.after, 4);
    EXPECT_EQ(credit.dice, 7);
    // A negative number of stars must not take tickets away.
    Rules::creditLevelTickets(42, -2);
    EXPECT_EQ(Rules::ticketCount(), 4);

    setRunLeft(0);
    Rules::creditLevelTickets(43, 3);
    // A refused credit also replaces the last one, so the earlier win is not reported again.
    EXPECT_FALSE(Rules::lastCredit().made);
    EXPECT_EQ(Rules::ticketCount(), 4);
    // Taking more tickets than there are stops at 0, and this works after the run has ended.
    Rules::changeTickets(-10);
    EXPECT_EQ(Rules::ticketCount(), 0);
}

// A kill after any write keeps a claim whole: its count, its dice, its plus-five and the next
// task, or none of them.
TEST_F(BoardJourneyRulesTest, AKillAtAnyWriteOfAClaimKeepsItWhole) {
    auto prepare = [this] {
        setWatchedItems(1);
        setRecord(record({{Rules::kDiceSlot, 1},
                          {Rules::kTaskEndSlot, now() + 50},
                          {Rules::kTaskTypeSlot, 4},
                          {Rules::kTaskTargetSlot, 2},
                          {Rules::kTaskProgressSlot, 2}}));
    };
    // Constant draws make the next task the same on each run, throwDice in place of the old
    // openChests, so a claim cut short can be told from a finished one.
    auto act = [] { Rules::claimTask([] { return 1; }); };
    testsupport::expectEveryKillKeepsTheChangeWhole<Snapshot>(settings_.path(), prepare, act,
                                                              [this] { return snapshot(); });
}

}  // namespace
