/*
 * Keeps the journey's record: boosts, buildings, the rolling task, tickets and dice. A getter
 * loads the stored list afresh and brings damaged values into range, while a change edits one
 * loaded copy and saves it whole. For that reason a method that has loaded its own copy must put
 * all its changes into that copy, since a nested setter's save would be overwritten by its own.
 * Notifications go out after the save, so a listener that reads the record finds the new values.
 * Only the last ticket credit lives in memory instead of the record.
 */
#include "game/events/board_journey/BoardJourneyRules.h"

#include <algorithm>
#include <cstdint>

#include "engine/services/NotificationCenter.h"
#include "engine/services/SettingsStore.h"
#include "game/base/BoundedDraw.h"
#include "game/base/ConfigList.h"
#include "game/base/CountMath.h"
#include "game/base/LocalClock.h"
#include "game/base/NotificationNames.h"
#include "game/base/RandomPool.h"
#include "game/economy/ItemInventory.h"
#include "game/events/board_journey/BoardJourneyRecord.h"

namespace game {

namespace journey_record {

// With a window of 2592000, an end 1800 seconds ahead gives 1800, while an end equal to now,
// already past or beyond the window gives 0. The subtraction is widened first because a damaged
// end minus the clock could overflow an int.
int timeLeft(int end, int window) {
    const int64_t left = static_cast<int64_t>(end) - localClockSeconds();
    return left >= 1 && left <= window ? static_cast<int>(left) : 0;
}

int fromNow(int seconds) { return saturatedSum(localClockSeconds(), seconds); }

bool extraCoinsRunning(const Record& values) {
    return timeLeft(values[slot(BoardJourneyRules::kExtraCoinsEndSlot)], BoardJourneyRules::kLongestBoostSeconds) > 0;
}

bool superDiceRunning(const Record& values) {
    return timeLeft(values[slot(BoardJourneyRules::kSuperDiceEndSlot)], BoardJourneyRules::kLongestBoostSeconds) > 0;
}

int dice(const Record& values) { return std::max(values[slot(BoardJourneyRules::kDiceSlot)], 0); }

int taskTarget(const Record& values) {
    const int target = values[slot(BoardJourneyRules::kTaskTargetSlot)];
    // An empty record holds target 0, which progress 0 would already meet; reading it as 2 keeps
    // such a task from counting as done.
    return target < 1 ? 2 : target;
}

BoardJourneyTaskType taskType(const Record& values) {
    const int kind = values[slot(BoardJourneyRules::kTaskTypeSlot)];
    // A kind no task has counts nothing rather than something unknown.
    if (kind < 0 || kind > static_cast<int>(BoardJourneyTaskType::openChests)) return BoardJourneyTaskType::moveSteps;
    return static_cast<BoardJourneyTaskType>(kind);
}

bool addTaskProgress(Record& values, BoardJourneyTaskType kind, int n) {
    // Compares the raw slot, not taskType(), which reports an unknown kind as moveSteps. A damaged
    // kind therefore takes no progress at all.
    if (values[slot(BoardJourneyRules::kTaskTypeSlot)] != static_cast<int>(kind)) return false;
    const int stored = std::max(values[slot(BoardJourneyRules::kTaskProgressSlot)], 0);
    // The cap applies before the addition, so the stored count may pass the target: with target 40
    // and 38 stored, adding 5 stores 43, and the next 5 start again from 40 and store 45. Readers
    // cap it once more.
    values[slot(BoardJourneyRules::kTaskProgressSlot)] = flooredSum(std::min(stored, taskTarget(values)), n);
    return true;
}

// Changes only the four task slots of the caller's copy; the caller saves. The kind is drawn
// before the target, so a scripted draw must supply its numbers in that order.
void drawTask(Record& values, const BoardJourneyRules::Draw& draw) {
    const int kind = drawBelow(draw, 5);
    values[slot(BoardJourneyRules::kTaskTypeSlot)] = kind;
    values[slot(BoardJourneyRules::kTaskEndSlot)] = fromNow(BoardJourneyRules::kTaskSeconds);
    values[slot(BoardJourneyRules::kTaskProgressSlot)] = 0;
    int target = 2;
    switch (static_cast<BoardJourneyTaskType>(kind)) {
        case BoardJourneyTaskType::moveSteps: target = 30 + drawBelow(draw, 20); break;
        case BoardJourneyTaskType::throwDice: target = 10 + drawBelow(draw, 10); break;
        case BoardJourneyTaskType::scorePoints: target = 80 + drawBelow(draw, 30); break;
        // Whole thousands only: a draw of 0 gives 11000 and a draw of 5 gives 16000.
        case BoardJourneyTaskType::collectCoins: target = 11000 + drawBelow(draw, 6) * 1000; break;
        case BoardJourneyTaskType::openChests: target = 2 + drawBelow(draw, 4); break;
    }
    values[slot(BoardJourneyRules::kTaskTargetSlot)] = target;
}

int buildingProgress(const Record& values, int building) {
    if (building < 0 || building > BoardJourneyRules::kLandmarkBuilding) return 0;
    const int stored = values[slot(BoardJourneyRules::kFirstProgressSlot + building)];
    // A stored 75 reads as 60 for a path building but stays 75 for the landmark, whose goal is
    // 100.
    return std::clamp(stored, 0, BoardJourneyRules::buildingGoal(building));
}

}  // namespace journey_record

namespace {

using Rules = BoardJourneyRules;
using namespace journey_record;

// The tickets credited by the latest level, kept for display; it is lost when the process ends,
// while the tickets themselves are in the record.
Rules::Credit credit;

int readSlot(int index) { return Rules::config()[slot(index)]; }

// Loads and saves the whole record for one slot. A caller that holds an older copy must not save
// it afterwards, or this change is undone.
void writeSlot(int index, int value) {
    Record values = Rules::config();
    values[slot(index)] = value;
    Rules::saveConfig(values);
}

void post(const char* name) { engine::NotificationCenter::instance().post(name); }

// A boost adds half an hour to a running stack, or starts one now.
void addBoost(int endSlot) {
    Record values = Rules::config();
    const int end = values[slot(endSlot)];
    const bool running = timeLeft(end, Rules::kLongestBoostSeconds) > 0;
    // The step is added to the stored end, so remaining time is kept: with 600 seconds left the
    // boost then has 2400. An end that is past, or too far ahead to count as running, is replaced
    // by now plus 1800.
    values[slot(endSlot)] = running ? saturatedSum(end, Rules::kBoostStepSeconds) : fromNow(Rules::kBoostStepSeconds);
    Rules::saveConfig(values);
}

// One row per path building, 0 to 6. The landmark has no row, so buildingBonus must refuse 7
// before indexing.
constexpr std::array<std::array<Item, 3>, Rules::kBuildings> kBuildingBonus{{
    {{{GameItem::plusFiveBubbles, 1}, {GameItem::journeyDice, 3}, {GameItem::preLevelBoosterA, 1}}},
    {{{GameItem::wildBubble, 1}, {GameItem::journeyDice, 3}, {GameItem::preLevelBoosterB, 1}}},
    {{{GameItem::plusFiveBubbles, 1}, {GameItem::journeyDice, 3}, {GameItem::preLevelBoosterC, 1}}},
    {{{GameItem::wildBubble, 1}, {GameItem::journeyDice, 3}, {GameItem::preLevelBoosterD, 1}}},
    {{{GameItem::plusFiveBubbles, 1}, {GameItem::journeyDice, 3}, {GameItem::preLevelBoosterA, 1}}},
    {{{GameItem::wildBubble, 1}, {GameItem::journeyDice, 3}, {GameItem::preLevelBoosterB, 1}}},
    {{{GameItem::plusFiveBubbles, 1}, {GameItem::journeyDice, 3}, {GameItem::preLevelBoosterC, 1}}},
}};

// The index is the chest slot, so reordering the entries changes what a given slot pays. For coins
// the count is the amount.
constexpr std::array<Item, Rules::kChestSlots> kChestTable{{
    {GameItem::preLevelBoosterA, 2},
    {GameItem::preLevelBoosterD, 2},
    {GameItem::journeyDice, 2},
    {GameItem::wildBubble, 1},
    {GameItem::journeyCoins, 2000},
    {GameItem::journeyBalloon, 1},
    {GameItem::journeyCoins, 3000},
    {GameItem::preLevelBoosterC, 2},
    {GameItem::journeyCoins, 5000},
}};

}  // namespace

// --- the record --------------------------------------------------------------------------------

std::vector<int> BoardJourneyRules::config() { return loadConfigList(kConfigKey, slot(kConfigSize)); }

void BoardJourneyRules::saveConfig(const std::vector<int>& values) { saveConfigList(kConfigKey, values); }

// Starts from zeros, so position, tickets, building progress, bonus coins and the claim count all
// begin again, and the first claims of the new lap earn their plus-five again. Only the slots
// listed in the loop survive.
void BoardJourneyRules::reset(const Draw& draw) {
    const Record old = config();
    Record values(slot(kConfigSize), 0);
    for (int kept : {kMapGuideSlot, kExtraCoinsEndSlot, kSuperDiceEndSlot, kTaskGuideSlot, kBalloonGuideSlot})
        values[slot(kept)] = old[slot(kept)];
    values[slot(kDiceSlot)] = kDiceAfterReset;
    values[slot(kLastFaceSlot)] = kResetFace;
    // Drawn into the same copy before the save, so the new lap and its first task are stored
    // together.
    drawTask(values, draw);
    saveConfig(values);
    post(notify::kJourneyDiceChanged);
    post(notify::kJourneyTaskChanged);
}

void BoardJourneyRules::reset() { reset(&RandomPool::next); }

bool BoardJourneyRules::shouldShow() {
    // An ended run does not open itself again, whatever dice are left.
    if (remainingSeconds() < 1) return false;
    const int64_t sinceShown = static_cast<int64_t>(localClockSeconds()) - readSlot(kShownSlot);
    // Counts the dice that waiting tickets would give: one die and twelve tickets make 4, which is
    // enough to show.
    return sinceShown >= kShowPauseSeconds && shownDice() > 1;
}

void BoardJourneyRules::markShown() { writeSlot(kShownSlot, localClockSeconds()); }

int BoardJourneyRules::ticketCount() { return std::max(readSlot(kTicketsSlot), 0); }
void BoardJourneyRules::changeTickets(int n) { writeSlot(kTicketsSlot, flooredSum(ticketCount(), n)); }
int BoardJourneyRules::diceCount() { return dice(config()); }

void BoardJourneyRules::addDice(int n) {
    writeSlot(kDiceSlot, flooredSum(diceCount(), n));
    post(notify::kJourneyDiceChanged);
}

int BoardJourneyRules::shownDice() {
    // With 2 dice and 30 tickets this is 2 + (30 / 12) * 3 = 8; the 6 odd tickets add nothing.
    // Nothing is exchanged here. The widening comes before the multiplication, so a huge ticket
    // count cannot overflow it.
    return flooredSum(diceCount(), static_cast<int64_t>(ticketCount() / kTicketsPerExchange) * kDicePerExchange);
}

// Clamped because the face is used as an index into tables of eight.
int BoardJourneyRules::lastDieFace() { return std::clamp(readSlot(kLastFaceSlot), 0, kFaces - 1); }
int BoardJourneyRules::pathIndex() { return std::clamp(readSlot(kPathIndexSlot), 0, kLandmarkIndex); }
void BoardJourneyRules::setPathIndex(int index) { writeSlot(kPathIndexSlot, std::clamp(index, 0, kLandmarkIndex)); }
int BoardJourneyRules::guideStep() { return readSlot(kMapGuideSlot); }
void BoardJourneyRules::setGuideStep(int step) { writeSlot(kMapGuideSlot, step); }
int BoardJourneyRules::taskGuideStep() { return readSlot(kTaskGuideSlot); }
void BoardJourneyRules::setTaskGuideStep(int step) { writeSlot(kTaskGuideSlot, step); }
int BoardJourneyRules::balloonGuideStep() { return readSlot(kBalloonGuideSlot); }
void BoardJourneyRules::setBalloonGuideStep(int step) { writeSlot(kBalloonGuideSlot, step); }

int BoardJourneyRules::extraCoinsTimeLeft() { return timeLeft(readSlot(kExtraCoinsEndSlot), kLongestBoostSeconds); }
int BoardJourneyRules::superDiceTimeLeft() { return timeLeft(readSlot(kSuperDiceEndSlot), kLongestBoostSeconds); }
void BoardJourneyRules::addExtraCoinsBoost() { addBoost(kExtraCoinsEndSlot); }
void BoardJourneyRules::addSuperDiceBoost() { addBoost(kSuperDiceEndSlot); }

// The boost is checked at the moment of the call, so the same face can change value when the boost
// ends: face 5 is 12 on the super die and 6 on the ordinary one.
int BoardJourneyRules::dieFaceValue(int face) {
    if (face < 0 || face >= kFaces) return 1;
    return superDiceRunning() ? kSuperDiceSides[slot(face)] : kDiceSides[slot(face)];
}

// --- buildings ---------------------------------------------------------------------------------

int BoardJourneyRules::buildingProgress(int building) { return journey_record::buildingProgress(config(), building); }

void BoardJourneyRules::setBuildingProgress(int building, int value) {
    Record values = config();
    if (building >= 0 && building <= kLandmarkBuilding)
        values[slot(kFirstProgressSlot + building)] = std::clamp(value, 0, buildingGoal(building));
    // A building outside 0..7 changes nothing, and the record is saved as it was loaded.
    saveConfig(values);
}

bool BoardJourneyRules::buildingComplete(int building) {
    return building >= 0 && building <= kLandmarkBuilding && buildingProgress(building) >= buildingGoal(building);
}

// Any number other than the landmark's gets 60, even one that is no building, so callers check the
// range themselves.
int BoardJourneyRules::buildingGoal(int building) {
    return building == kLandmarkBuilding ? kLandmarkGoal : kBuildingGoal;
}

int BoardJourneyRules::buildingRewardTimeLeft(int building) {
    if (building < 0 || building > kLandmarkBuilding) return 0;
    // The window is one second short of the hour, so an end a full 3600 seconds ahead reads as 0.
    return timeLeft(readSlot(kFirstRewardHourSlot + building), kRewardHourSeconds - 1);
}

int BoardJourneyRules::buildingCoins(int building) {
    if (building < 0 || building >= kBuildings) return 0;
    return building <= 2 ? 10000 : 11000;
}

const std::array<Item, 3>& BoardJourneyRules::buildingBonus(int building) {
    // Static because the method returns a reference, which must stay valid after the call.
    static constexpr std::array<Item, 3> none{};
    if (building < 0 || building >= kBuildings) return none;
    return kBuildingBonus[slot(building)];
}

int BoardJourneyRules::bonusCoins() { return std::max(readSlot(kBonusCoinsSlot), 0); }

Item BoardJourneyRules::chestReward(int chest) {
    // A throw without a chest carries slot -1, which gets an empty item here.
    if (chest < 0 || chest >= kChestSlots) return Item{};
    return kChestTable[slot(chest)];
}

// --- the task ----------------------------------------------------------------------------------

int BoardJourneyRules::taskTimeLeft() { return timeLeft(readSlot(kTaskEndSlot), kTaskSeconds); }
BoardJourneyTaskType BoardJourneyRules::taskType() { return journey_record::taskType(config()); }
int BoardJourneyRules::taskTarget() { return journey_record::taskTarget(config()); }

int BoardJourneyRules::taskProgress() {
    // Progress and target come from one loaded copy, so the cap belongs to the same task as the
    // count.
    const Record values = config();
    return std::min(std::max(values[slot(kTaskProgressSlot)], 0), journey_record::taskTarget(values));
}

int BoardJourneyRules::tasksClaimed() { return std::max(readSlot(kTasksClaimedSlot), 0); }

// Replaces whatever task is open, finished or not, and its progress is lost; checking first is up
// to the caller.
void BoardJourneyRules::startNewTask(const Draw& draw) {
    Record values = config();
    drawTask(values, draw);
    saveConfig(values);
    post(notify::kJourneyTaskChanged);
}

void BoardJourneyRules::addTaskProgress(BoardJourneyTaskType kind, int n) {
    Record values = config();
    if (!journey_record::addTaskProgress(values, kind, n)) return;
    saveConfig(values);
    post(notify::kJourneyTaskChanged);
}

BoardJourneyRules::TaskClaim BoardJourneyRules::claimTask(const Draw& draw) {
    TaskClaim claim;
    // Only the progress is checked, not the deadline: a finished task still pays after its time is
    // up, as long as nothing has replaced it.
    if (!taskDone()) return claim;
    Record values = config();
    const int claimed = std::max(values[slot(kTasksClaimedSlot)], 0);
    claim.paid = true;
    claim.dice = kTaskDice;
    // Uses the count before this claim, so counts 0, 1 and 2 give the plus-five and the fourth
    // claim gives dice only.
    claim.plusFive = claimed < kBonusClaims ? 1 : 0;
    values[slot(kTasksClaimedSlot)] = flooredSum(claimed, 1);
    // Written into this copy instead of through addDice, whose own save would be overwritten by
    // the save below.
    values[slot(kDiceSlot)] = flooredSum(dice(values), kTaskDice);
    drawTask(values, draw);
    {
        // The count, the goods and the next task together: a claimed task is gone the moment
        // it pays, so no tap and no kill can claim it again.
        engine::SettingsStore::Batch batch;
        saveConfig(values);
        if (claim.plusFive > 0) ItemInventory::addCount(GameItem::plusFiveBubbles, claim.plusFive);
    }
    // Posted after the batch's scope has closed, so listeners run outside it.
    post(notify::kJourneyDiceChanged);
    post(notify::kJourneyTaskChanged);
    return claim;
}

bool BoardJourneyRules::replaceExpiredTask(const Draw& draw) {
    // A record that never had a task holds end 0, which also reads as no time left, so the first
    // opening draws one.
    if (taskTimeLeft() > 0) return false;
    startNewTask(draw);
    return true;
}

// --- tickets -----------------------------------------------------------------------------------

void BoardJourneyRules::exchangeTickets() {
    const int tickets = ticketCount();
    if (tickets < kTicketsPerExchange) return;
    const int exchanges = tickets / kTicketsPerExchange;
    Record values = config();
    values[slot(kDiceSlot)] = flooredSum(dice(values), static_cast<int64_t>(exchanges) * kDicePerExchange);
    // With 30 tickets, two exchanges give 6 dice and leave 6 tickets. Both slots go out in one
    // save, so dice are never stored with their tickets still unspent.
    values[slot(kTicketsSlot)] = tickets % kTicketsPerExchange;
    saveConfig(values);
    post(notify::kJourneyDiceChanged);
}

void BoardJourneyRules::creditLevelTickets(int /*level*/, int stars) {
    // Cleared before the run check, so a level won after the run has ended does not show the
    // previous level's credit.
    credit = Credit{};
    if (remainingSeconds() < 1) return;
    credit.made = true;
    credit.before = ticketCount();
    credit.added = std::max(stars, 0);
    credit.after = flooredSum(credit.before, credit.added);
    // The dice in hand only; the new tickets become dice later, in exchangeTickets.
    credit.dice = diceCount();
    writeSlot(kTicketsSlot, credit.after);
}

// A reference to the shared credit, so its contents change with the next creditLevelTickets or
// resetStatics.
const BoardJourneyRules::Credit& BoardJourneyRules::lastCredit() { return credit; }

void BoardJourneyRules::resetStatics() { credit = Credit{}; }

}  // namespace game
