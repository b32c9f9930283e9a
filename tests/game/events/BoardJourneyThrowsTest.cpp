// The board journey's path and throws on the stored values alone: point kinds from a damaged
// layout, where a die moves the traveller and how, a balloon's reach, what each arrival pays,
// the landmark's progress and its one reward, a building's completion, and what a kill at any
// write of a throw or of the landmark's claim leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/events/BoardJourneyFixture.h"
#include "tests/support/DrawQueue.h"
#include "tests/support/KillSweep.h"

namespace {

using namespace journeytest;
using testsupport::Draws;
using Task = game::BoardJourneyTaskType;

// Face draws: the face index is the draw % 8.
constexpr int kFaceThree = 2;  // 3 on the die, 6 on the super die
// The landing points in the tests follow from these indices. From point 20, index 2 leads to 23,
// index 5 to 26, and index 7 on the super die to 60.
constexpr int kFaceSix = 5;
constexpr int kFaceTen = 6;
constexpr int kFaceTwenty = 7;  // 40 on the super die

// The kinds of the path are handed to the rules as an argument and not stored, so each case draws
// its own map, while the traveller, the dice and the task come from the record.
class BoardJourneyThrowsTest : public JourneyTest {
protected:
    // Dice in hand and the traveller at `at`, a task of `task` with a far target.
    void setTraveller(int dice, int at, Task task = Task::moveSteps, std::vector<std::pair<int, int>> more = {}) {
        // The far target keeps a task from finishing within a test, so its stored progress equals
        // what the throw added; the largest gain read back is 22000. The task's end lies 1000
        // seconds ahead, so it is live when the throw counts toward it.
        std::vector<std::pair<int, int>> slots = {{Rules::kDiceSlot, dice},
                                                  {Rules::kPathIndexSlot, at},
                                                  {Rules::kTaskEndSlot, now() + 1000},
                                                  {Rules::kTaskTypeSlot, static_cast<int>(task)},
                                                  {Rules::kTaskTargetSlot, 100000}};
        slots.insert(slots.end(), more.begin(), more.end());
        setRecord(record(slots));
    }
    int storedTask() const { return slot(Rules::kTaskProgressSlot); }
};

TEST_F(BoardJourneyThrowsTest, PointKindsFromADamagedLayoutStayOnThePath) {
    struct Case {
        const char* property;
        int index;
        int kind;
    };
    // The ends of the path are fixed by index: 0 is the start and 375 the landmark, whatever the
    // property says. Elsewhere the leading number counts, so "4 floors" reads as 4, and text
    // without a number, a negative one, one above 9 or one too large for an int gives a plain
    // point.
    const Case cases[] = {
        {"", 5, Kind::plain},
        {"1", 5, Kind::coins},
        {"2", 5, Kind::chest},
        {"3", 5, 3},
        {"9", 5, Kind::lastBuilding},
        {"10", 5, Kind::plain},
        {"11", 5, Kind::plain},
        {"-1", 5, Kind::plain},
        {"4 floors", 5, 4},
        {"tower", 5, Kind::plain},
        {"99999999999", 5, Kind::plain},
        {"5", 0, Kind::start},
        {"", 375, Kind::landmark},
        {"3", 375, Kind::landmark},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rules::pointKindOf(c.property, c.index), c.kind) << c.property << " at " << c.index;

    // The path has its full length whatever the layout holds. No properties give the default path,
    // and with 500 of them the last one before the landmark still counts, while those from 375 on
    // change nothing.
    EXPECT_EQ(Rules::pathKinds({}), path());
    std::vector<std::string> properties(500, "2");
    const Rules::PathKinds kinds = Rules::pathKinds(properties);
    EXPECT_EQ(kinds[0], Kind::start);
    EXPECT_EQ(kinds[374], Kind::chest);
    EXPECT_EQ(kinds[375], Kind::landmark);
}

TEST_F(BoardJourneyThrowsTest, AMoveEndsOnTheFirstBuildingAheadAndPacesItsSlides) {
    struct Case {
        const char* what;
        Rules::PathKinds kinds;
        int from;
        int n;
        int to;
        int jumps;
        int slides;
        float slideSeconds;
    };
    // The points really moved decide the pace, not the points thrown. Up to 4 are all jumps; from
    // 5 on there are 2 jumps and the rest slides. Up to 4 slides take 0.3 seconds each, and more
    // share 2 seconds: 20 thrown from 365 moves 10 points, so 8 slides take 0.25 each.
    const Case cases[] = {
        {"20 from 365 stops on the landmark", path(), 365, 20, 375, 2, 8, 0.25f},
        {"20 from 365 with a building at 370", path({{370, 9}}), 365, 20, 370, 2, 3, 0.3f},
        {"6 with a building 3 ahead", path({{13, 3}}), 10, 6, 13, 3, 0, 0.3f},
        {"40 on the super die", path(), 10, 40, 50, 2, 38, 2.0f / 38},
        {"4 points all jump", path(), 10, 4, 14, 4, 0, 0.3f},
        {"5 points", path(), 10, 5, 15, 2, 3, 0.3f},
        {"6 points", path(), 10, 6, 16, 2, 4, 0.3f},
        {"7 points", path(), 10, 7, 17, 2, 5, 0.4f},
        {"12 points", path(), 10, 12, 22, 2, 10, 0.2f},
        {"a building right ahead", path({{11, 4}}), 10, 20, 11, 1, 0, 0.3f},
        {"chests and coins do not stop it", path({{11, 1}, {12, 2}}), 10, 3, 13, 3, 0, 0.3f},
        {"on the landmark", path(), 375, 6, 375, 0, 0, 0.3f},
        {"a stored index past the path", path(), 900, 6, 375, 0, 0, 0.3f},
        {"a damaged kind past the buildings is no building", path({{12, 44}}), 10, 3, 13, 3, 0, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Rules::MovePlan plan = Rules::planMove(c.kinds, c.from, c.n);
        EXPECT_EQ(plan.to, c.to);
        EXPECT_EQ(plan.jumps, c.jumps);
        EXPECT_EQ(plan.slides, c.slides);
        EXPECT_FLOAT_EQ(plan.slideSeconds, c.slideSeconds);
    }
}

TEST_F(BoardJourneyThrowsTest, ABalloonCarriesToThePlainPointFurthestInReach) {
    Rules::PathKinds coinsTo39 = path();
    // Makes 31 to 39 coin points and leaves 40 plain, so the furthest plain point is exactly 30
    // ahead of 10, at the very end of the reach.
    for (int i = 31; i <= 39; ++i) coinsTo39[static_cast<size_t>(i)] = Kind::coins;
    Rules::PathKinds noPlain = path();
    // Leaves no plain point from the traveller's own point to the end of the reach. The balloon
    // then flies the whole 30 instead of staying.
    for (int i = 10; i <= 40; ++i) noPlain[static_cast<size_t>(i)] = Kind::chest;
    struct Case {
        const char* what;
        Rules::PathKinds kinds;
        int p;
        int steps;
    };
    // The reach is 30 points and the last point it starts from is 314. A building anywhere from
    // the traveller's point to 29 ahead stops the flight, so 10 to 39 for a traveller on 10. One
    // at 40 only rules out landing there, and the balloon stops at 39, after 29 steps.
    const Case cases[] = {
        {"from 320 it does not fly", path(), 320, 0},
        {"from 315 neither", path(), 315, 0},
        {"from 314 a whole reach", path(), 314, 30},
        {"a building at 30 ahead of 10", path({{30, 5}}), 10, 0},
        {"a building on the traveller's own point", path({{10, 5}}), 10, 0},
        {"no building in 10..39 and a plain point at 40", coinsTo39, 10, 30},
        {"the furthest plain point short of a chest", path({{40, 2}}), 10, 29},
        {"a building just past the reach only shortens it", path({{40, 6}}), 10, 29},
        {"no plain point at all", noPlain, 10, 30},
        {"beside the landmark", path(), 374, 0},
        {"on the landmark", path(), 375, 0},
        {"a damaged index", path(), -4, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Rules::balloonSteps(c.kinds, c.p), c.steps) << c.what;
}

TEST_F(BoardJourneyThrowsTest, AThrowStoresItsDieMoveAndPointCoinsAtOnce) {
    struct Case {
        const char* what;
        Rules::PathKinds kinds;
        bool extraCoins;
        bool superDice;
        std::vector<int> draws;
        Task task;
        int to;
        int coins;
        int taskAfter;
    };
    // The first draw is the face. With index 2 the traveller goes from 20 to 23 and a move task
    // counts 3, while a coins task counts the coins paid and a dice task counts 1 for the throw,
    // however far it goes.
    const Case cases[] = {
        {"a plain point pays nothing", path(), false, false, {kFaceThree, 1}, Task::moveSteps, 23, 0, 3},
        {"a boosted plain point", path(), true, false, {kFaceThree, 1}, Task::collectCoins, 23, 2000, 2000},
        {"a coin point", path({{23, Kind::coins}}), false, false, {kFaceThree, 0}, Task::collectCoins, 23, 1000, 1000},
        {"the super die", path(), false, true, {kFaceTwenty}, Task::scorePoints, 60, 0, 40},
        {"a throw counts for a dice task", path(), false, false, {kFaceSix}, Task::throwDice, 26, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The balance is stored apart from the journey record, so setTraveller does not reset it;
        // without this line the coins of one case would carry over into the next.
        setStored(game::CoinCounter::kBalanceKey, kStartCoins);
        std::vector<std::pair<int, int>> boosts;
        if (c.extraCoins) boosts.push_back({Rules::kExtraCoinsEndSlot, now() + 100});
        if (c.superDice) boosts.push_back({Rules::kSuperDiceEndSlot, now() + 100});
        setTraveller(2, 20, c.task, boosts);
        Draws draws(c.draws);
        const Rules::MapThrow thrown = Rules::throwOnMap(c.kinds, draws.source());
        ASSERT_TRUE(thrown.thrown);
        EXPECT_EQ(thrown.superDie, c.superDice);
        EXPECT_EQ(thrown.move.to, c.to);
        EXPECT_EQ(thrown.coins, c.coins);
        EXPECT_EQ(Rules::diceCount(), 1);
        // What is stored is the index of the face, not its points: the super die that moved 40
        // points leaves 7 here.
        EXPECT_EQ(Rules::lastDieFace(), c.draws[0]);
        EXPECT_EQ(Rules::pathIndex(), c.to);
        EXPECT_EQ(coins(), kStartCoins + c.coins);
        EXPECT_EQ(storedTask(), c.taskAfter);
    }
}

TEST_F(BoardJourneyThrowsTest, AThrowIsRefusedWithoutADieOrOnAnUnfinishedBuilding) {
    struct Case {
        const char* what;
        int dice;
        int at;
        int progress;
        bool allowed;
    };
    const Case cases[] = {
        {"no die", 0, 20, 0, false},
        {"on an unfinished building", 3, 20, 59, false},
        {"on a finished building", 3, 20, 60, true},
    };
    // Kinds 3 to 9 are the buildings 0 to 6, so a building's number is its kind less 3, and kind 4
    // here is building 1. It is finished at a progress of 60, which makes 59 the last value that
    // holds the traveller.
    const Rules::PathKinds kinds = path({{20, 4}});  // building 1
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setTraveller(c.dice, c.at, Task::moveSteps, {{Rules::kFirstProgressSlot + 1, c.progress}});
        const std::string before = storedRecord();
        EXPECT_EQ(Rules::canThrowOnMap(kinds), c.allowed);
        Draws draws({kFaceThree});
        EXPECT_EQ(Rules::throwOnMap(kinds, draws.source()).thrown, c.allowed);
        if (!c.allowed) {
            // A refusal has to come before the die is drawn and before anything is written, so no
            // draw is used up and the record stays the same text.
            EXPECT_EQ(draws.taken(), 0u);
            EXPECT_EQ(storedRecord(), before);
        }
    }
}

TEST_F(BoardJourneyThrowsTest, AChestPaysItsSlotWhenTheThrowIsMade) {
    struct Case {
        const char* what;
        Rules::PathKinds kinds;
        std::vector<int> draws;
        int slot;
        int dice;
        int bonus;
        int pathIndex;
        int balloonSteps;
        GameItem item;
        int itemAdded;
    };
    const Rules::PathKinds chestAt23 = path({{23, Kind::chest}});
    // The draw after the face picks the chest's slot. Two dice less the one thrown leave 1, and
    // slot 2 brings it to 3. The balloon goes on from 23 to 53. A building at 40 gives it no
    // flight, so one more draw is taken, where 8 leads to slot 3.
    const Case cases[] = {
        {"boosters", chestAt23, {kFaceThree, 0}, 0, 1, 0, 23, 0, GameItem::preLevelBoosterA, 2},
        {"journey dice", chestAt23, {kFaceThree, 2}, 2, 3, 0, 23, 0, GameItem::wildBubble, 0},
        {"journey coins into the pot", chestAt23, {kFaceThree, 8}, 8, 1, 5000, 23, 0, GameItem::journeyCoins, 5000},
        {"a balloon", chestAt23, {kFaceThree, 5}, 5, 1, 0, 53, 30, GameItem::wildBubble, 0},
        {"a short balloon is drawn again",
         path({{23, Kind::chest}, {40, 3}}),
         {kFaceThree, 5, 8},
         3,
         1,
         0,
         23,
         0,
         GameItem::wildBubble,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setWatchedItems(0);
        setTraveller(2, 20, Task::openChests);
        Draws draws(c.draws);
        const Rules::MapThrow thrown = Rules::throwOnMap(c.kinds, draws.source());
        ASSERT_TRUE(thrown.thrown);
        EXPECT_EQ(thrown.arrivalKind, Kind::chest);
        EXPECT_EQ(thrown.chestSlot, c.slot);
        EXPECT_EQ(thrown.chestReward, Rules::chestReward(c.slot));
        EXPECT_EQ(thrown.balloonSteps, c.balloonSteps);
        EXPECT_EQ(thrown.balloonCoins, 0);
        EXPECT_EQ(Rules::diceCount(), c.dice);
        EXPECT_EQ(Rules::bonusCoins(), c.bonus);
        EXPECT_EQ(Rules::pathIndex(), c.pathIndex);
        EXPECT_EQ(itemCount(c.item), c.itemAdded);
        EXPECT_EQ(storedTask(), 1);
        // Journey coins from a chest go into the pot and not into the balance, so the balance
        // stays at its start even in the case that adds 5000.
        EXPECT_EQ(coins(), kStartCoins);
    }
}

TEST_F(BoardJourneyThrowsTest, ABalloonPaysBoostedCoinsWhereItLands) {
    setTraveller(2, 20, Task::collectCoins, {{Rules::kExtraCoinsEndSlot, now() + 100}});
    // Three draws in order: the face, the chest's slot 5 with the balloon, and the coins at the
    // landing point. The chest point itself pays no coins, so the 2000 show up in balloonCoins
    // alone, and they count toward the coins task.
    Draws draws({kFaceThree, 5, 1});
    const Rules::MapThrow thrown = Rules::throwOnMap(path({{23, Kind::chest}}), draws.source());
    EXPECT_EQ(thrown.balloonSteps, 30);
    EXPECT_EQ(thrown.balloonCoins, 2000);
    EXPECT_EQ(thrown.coins, 0);
    EXPECT_EQ(coins(), kStartCoins + 2000);
    EXPECT_EQ(storedTask(), 2000);
    EXPECT_EQ(Rules::pathIndex(), 53);
}

TEST_F(BoardJourneyThrowsTest, ReachingABuildingStartsItsHourButTheLandmarkHasNone) {
    setTraveller(2, 20);
    // Kind 8 is building 5, which is why slot offset 5 is read below.
    Rules::throwOnMap(path({{23, 8}}), Draws({kFaceThree}).source());
    // A full hour reads from its next second on, as 3599 and less.
    EXPECT_EQ(Rules::buildingRewardTimeLeft(5), 0);
    EXPECT_EQ(slot(Rules::kFirstRewardHourSlot + 5), now() + Rules::kRewardHourSeconds);
    advanceClock(1);
    EXPECT_EQ(Rules::buildingRewardTimeLeft(5), 3599);

    // Writes a fresh record, so the hour of building 5 from the first half is gone. The 10 thrown
    // from 370 is cut to the 5 points up to the landmark.
    setTraveller(2, 370);
    const Rules::MapThrow thrown = Rules::throwOnMap(path(), Draws({kFaceTen}).source());
    EXPECT_EQ(thrown.arrivalKind, Kind::landmark);
    EXPECT_EQ(Rules::pathIndex(), 375);
    // Runs up to and including the landmark's own entry, so an hour started under a wrong building
    // would be found too.
    for (int b = 0; b <= Rules::kLandmarkBuilding; ++b) EXPECT_EQ(slot(Rules::kFirstRewardHourSlot + b), 0) << b;
    EXPECT_FALSE(Rules::landmarkRewardOwed());
}

TEST_F(BoardJourneyThrowsTest, TheLandmarkFillsToItsGoalAndPaysItsRewardOnce) {
    setTraveller(2, 375, Task::moveSteps,
                 {{Rules::kFirstProgressSlot + 7, 95}, {Rules::kBonusCoinsSlot, 4000}, {Rules::kMapGuideSlot, 6}});
    // The traveller already stands on the landmark, so the 10 goes into its progress: 95 + 10 is
    // capped at 100. The reward is then 100000 plus the 4000 in the pot.
    const Rules::MapThrow thrown = Rules::throwOnMap(path(), Draws({kFaceTen}).source());
    EXPECT_EQ(thrown.landmarkBefore, 95);
    EXPECT_EQ(thrown.landmarkAfter, 100);
    EXPECT_TRUE(thrown.landmarkCompleted);
    EXPECT_EQ(thrown.move.steps(), 0);
    EXPECT_EQ(Rules::pathIndex(), 375);
    EXPECT_EQ(storedTask(), 0) << "the landmark's points are no steps";
    EXPECT_TRUE(Rules::landmarkRewardOwed());
    EXPECT_EQ(Rules::landmarkReward(), 104000);

    // The map is marked as shown before the claim, so the check on shouldShow afterwards tells
    // whether the new lap undid that mark.
    Rules::markShown();
    EXPECT_EQ(Rules::claimLandmarkReward(Draws({0, 0}).source()), 104000);
    EXPECT_EQ(coins(), kStartCoins + 104000);
    EXPECT_FALSE(Rules::shouldShow()) << "the new lap does not reopen the map it was claimed on";
    EXPECT_FALSE(Rules::landmarkRewardOwed());
    // The first claim already moved the record on to the next lap, so nothing is owed and a second
    // claim pays 0. The guide step is the one value set above that outlives the lap.
    EXPECT_EQ(Rules::claimLandmarkReward(Draws({0, 0}).source()), 0);
    EXPECT_EQ(coins(), kStartCoins + 104000);
    // The next lap.
    EXPECT_EQ(Rules::pathIndex(), 0);
    EXPECT_EQ(Rules::diceCount(), Rules::kDiceAfterReset);
    EXPECT_EQ(Rules::bonusCoins(), 0);
    EXPECT_EQ(Rules::buildingProgress(7), 0);
    EXPECT_EQ(Rules::guideStep(), 6);
}

TEST_F(BoardJourneyThrowsTest, ABuildingCompletesOncePayingTwiceToACoinsTaskAndItsBonusInsideTheHour) {
    struct Case {
        const char* what;
        int building;
        int progress;
        int hourLeft;
        int face;
        int progressAfter;
        int coins;
        bool bonus;
    };
    // Face index 5 adds 6 points and index 0 adds 1. So 55 + 6 is capped at 60 and completes the
    // building, 59 + 1 completes it exactly, and 58 + 1 stops at 59 and pays nothing. An hour with
    // 0 seconds left counts as over, so the coins are paid without the bonus.
    const Case cases[] = {
        {"completed inside the hour", 1, 55, 100, kFaceSix, 60, 10000, true},
        {"completed after the hour", 1, 55, 0, kFaceSix, 60, 10000, false},
        {"a later building pays more", 3, 59, 3599, 0, 60, 11000, true},
        {"one short", 6, 58, 100, 0, 59, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setWatchedItems(0);
        setStored(game::CoinCounter::kBalanceKey, kStartCoins);
        setTraveller(2, 20, Task::collectCoins,
                     {{Rules::kFirstProgressSlot + c.building, c.progress},
                      {Rules::kFirstRewardHourSlot + c.building, now() + c.hourLeft}});
        const Rules::BuildingThrow thrown = Rules::throwInBuilding(c.building, Draws({c.face}).source());
        ASSERT_TRUE(thrown.thrown);
        EXPECT_EQ(thrown.progressAfter, c.progressAfter);
        EXPECT_EQ(Rules::buildingProgress(c.building), c.progressAfter);
        EXPECT_EQ(thrown.completed, c.coins > 0);
        EXPECT_EQ(thrown.coins, c.coins);
        EXPECT_EQ(coins(), kStartCoins + c.coins);
        // A coins task counts a building's coins twice: 10000 paid add 20000 to its progress,
        // while the balance rises by 10000 only.
        EXPECT_EQ(storedTask(), 2 * c.coins);
        EXPECT_EQ(thrown.bonusPaid, c.bonus);
        const std::array<game::Item, 3>& bonus = Rules::buildingBonus(c.building);
        EXPECT_EQ(itemCount(bonus[0].item), c.bonus ? 1 : 0);
        EXPECT_EQ(itemCount(bonus[2].item), c.bonus ? 1 : 0);
        // Two dice less the one thrown leave 1, and the bonus puts 3 more on top.
        EXPECT_EQ(Rules::diceCount(), 1 + (c.bonus ? 3 : 0));
        // The building left at 59 would still take a die, so the refusal below is checked only for
        // finished ones.
        if (!thrown.completed) continue;
        const std::string after = storedRecord();
        Draws again({0});
        EXPECT_FALSE(Rules::throwInBuilding(c.building, again.source()).thrown) << "a finished building takes no die";
        EXPECT_EQ(again.taken(), 0u);
        EXPECT_EQ(storedRecord(), after);
        EXPECT_EQ(coins(), kStartCoins + c.coins);
    }
}

TEST_F(BoardJourneyThrowsTest, ABuildingThrowIsRefusedOutsideTheBuildingsOrWithoutADie) {
    // The buildings that take throws are 0 to 6. The landmark's number 7 is refused here as well,
    // since its progress grows through throws on the map. Two dice are in hand, so a missing die
    // cannot be the cause.
    for (int building : {-1, 7, 8}) {
        setTraveller(2, 20);
        EXPECT_FALSE(Rules::throwInBuilding(building, Draws({0}).source()).thrown) << building;
        EXPECT_EQ(Rules::diceCount(), 2);
    }
    setTraveller(0, 20);
    EXPECT_FALSE(Rules::throwInBuilding(0, Draws({0}).source()).thrown);
}

// A kill after any write keeps a throw whole (its die, its move, its reward, its task count)
// and the landmark's claim whole (the coins and the next lap), or none of either.
TEST_F(BoardJourneyThrowsTest, AKillAtAnyWriteKeepsAThrowOrAClaimWhole) {
    enum class Act { chest, building, landmark };
    struct Case {
        const char* what;
        Act act;
        std::vector<std::pair<int, int>> slots;
    };
    const Case cases[] = {
        {"a chest of boosters", Act::chest, {}},
        {"a building completed in its hour",
         Act::building,
         {{Rules::kFirstProgressSlot + 2, 59}, {Rules::kFirstRewardHourSlot + 2, 0}}},
        {"the landmark's claim",
         Act::landmark,
         {{Rules::kPathIndexSlot, 375}, {Rules::kFirstProgressSlot + 7, 100}, {Rules::kBonusCoinsSlot, 3000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets the balance, the items and the whole record anew, so a run does not start from what
        // an earlier one left behind. The building's hour is set here from the current time, so
        // the bonus is still due when the throw is made.
        auto prepare = [this, &c] {
            setStored(game::CoinCounter::kBalanceKey, kStartCoins);
            setWatchedItems(1);
            std::vector<std::pair<int, int>> slots = c.slots;
            if (c.act == Act::building) slots.push_back({Rules::kFirstRewardHourSlot + 2, now() + 100});
            setTraveller(2, c.act == Act::landmark ? 375 : 20, Task::collectCoins, slots);
        };
        // Each draw is 0, which is a 1 on the die: the traveller goes from 20 to the chest on 21
        // and opens slot 0, the boosters, and building 2 goes from 59 to 60. The landmark stands
        // at 100 with 3000 in the pot, so its claim pays and starts the next lap.
        auto act = [&c] {
            auto draw = [] { return 0; };
            if (c.act == Act::chest) Rules::throwOnMap(path({{21, Kind::chest}}), draw);
            if (c.act == Act::building) Rules::throwInBuilding(2, draw);
            if (c.act == Act::landmark) Rules::claimLandmarkReward(draw);
        };
        testsupport::expectEveryKillKeepsTheChangeWhole<Snapshot>(settings_.path(), prepare, act,
                                                                  [this] { return snapshot(); });
    }
}

}  // namespace
