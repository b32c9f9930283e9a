// The journey's path and its throws: where a die moves the traveller and everything a throw,
// on the map or inside a building, pays, decided and stored at the tap.
#include <algorithm>
#include <cstdint>

#include "engine/services/NotificationCenter.h"
#include "engine/services/SettingsStore.h"
#include "game/base/BoundedDraw.h"
#include "game/base/ConfigList.h"
#include "game/base/CountMath.h"
#include "game/base/NotificationNames.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/events/board_journey/BoardJourneyRecord.h"
#include "game/events/board_journey/BoardJourneyRules.h"

namespace game {

namespace {

using Rules = BoardJourneyRules;
using Kind = BoardJourneyPointKind;
using namespace journey_record;

// Longer moves slide at a pace that keeps the whole slide near this many seconds.
constexpr float kSlideSpan = 2.0f;
constexpr float kShortSlideSeconds = 0.3f;
constexpr int kMostJumps = 4;
constexpr int kJumpsBeforeSlides = 2;
constexpr int kFewestPacedSlides = 5;

// The kind at a point as the rules may trust it, whatever array the caller hands in: the ends
// are fixed and anything else outside the known kinds is a plain point.
int kindAt(const Rules::PathKinds& kinds, int index) {
    if (index <= 0) return Kind::start;
    if (index >= Rules::kLandmarkIndex) return Kind::landmark;
    const int kind = kinds[slot(index)];
    return kind >= Kind::plain && kind <= Kind::lastBuilding ? kind : Kind::plain;
}

bool isBuildingPoint(int kind) { return kind >= Kind::firstBuilding && kind <= Kind::lastBuilding; }

int pathCoins(const Rules::Draw& draw) { return Rules::kPathCoinsBase + drawBelow(draw, 2) * Rules::kPathCoinsBase; }

void post(const char* name) { engine::NotificationCenter::instance().post(name); }

// The spent die and the thrown face, counted toward a dice or points task.
void spendDie(Record& values, int face, int value) {
    values[slot(Rules::kDiceSlot)] = dice(values) - 1;
    values[slot(Rules::kLastFaceSlot)] = face;
    journey_record::addTaskProgress(values, BoardJourneyTaskType::throwDice, 1);
    journey_record::addTaskProgress(values, BoardJourneyTaskType::scorePoints, value);
}

int faceValue(const Record& values, int face) {
    return journey_record::superDiceRunning(values) ? Rules::kSuperDiceSides[slot(face)]
                                                    : Rules::kDiceSides[slot(face)];
}

// A chest's reward as it lands in the record; items kept elsewhere come back to be granted.
void openChest(Record& values, const Rules::PathKinds& kinds, const Rules::Draw& draw, Rules::MapThrow& result,
               std::vector<Item>& inventoryGrants) {
    int chest = drawBelow(draw, Rules::kChestSlots);
    const int balloonChest = 5;
    if (chest == balloonChest && Rules::balloonSteps(kinds, result.move.to) <= Rules::kShortestBalloon)
        chest = drawBelow(draw, 5);
    result.chestSlot = chest;
    result.chestReward = Rules::chestReward(chest);
    journey_record::addTaskProgress(values, BoardJourneyTaskType::openChests, 1);
    const Item reward = result.chestReward;
    switch (reward.item) {
        case GameItem::journeyDice: values[slot(Rules::kDiceSlot)] = flooredSum(dice(values), reward.amount); break;
        case GameItem::journeyCoins:
            values[slot(Rules::kBonusCoinsSlot)] =
                flooredSum(std::max(values[slot(Rules::kBonusCoinsSlot)], 0), reward.amount);
            // The inventory keeps its own count of the item as well.
            inventoryGrants.push_back(reward);
            break;
        case GameItem::journeyBalloon: {
            result.balloonSteps = Rules::balloonSteps(kinds, result.move.to);
            values[slot(Rules::kPathIndexSlot)] = result.move.to + result.balloonSteps;
            if (journey_record::extraCoinsRunning(values)) result.balloonCoins = pathCoins(draw);
            break;
        }
        default: inventoryGrants.push_back(reward); break;
    }
}

}  // namespace

int BoardJourneyRules::pointKindOf(const std::string& property, int index) {
    if (index <= 0) return Kind::start;
    if (index >= kLandmarkIndex) return Kind::landmark;
    if (property.empty()) return Kind::plain;
    const int kind = leadingInt(property);
    return kind >= Kind::plain && kind <= Kind::lastBuilding ? kind : Kind::plain;
}

BoardJourneyRules::PathKinds BoardJourneyRules::pathKinds(const std::vector<std::string>& properties) {
    PathKinds kinds{};
    static const std::string none;
    for (int i = 0; i < kPathPoints; ++i)
        kinds[slot(i)] = pointKindOf(slot(i) < properties.size() ? properties[slot(i)] : none, i);
    return kinds;
}

BoardJourneyRules::MovePlan BoardJourneyRules::planMove(const PathKinds& kinds, int from, int n) {
    MovePlan plan;
    plan.from = std::clamp(from, 0, kLandmarkIndex);
    plan.to = plan.from;
    for (int i = 0; i < n && plan.to < kLandmarkIndex; ++i) {
        plan.to += 1;
        if (isBuildingKind(kindAt(kinds, plan.to))) break;
    }
    const int steps = plan.steps();
    if (steps <= kMostJumps) {
        plan.jumps = steps;
        return plan;
    }
    plan.jumps = kJumpsBeforeSlides;
    plan.slides = steps - kJumpsBeforeSlides;
    if (plan.slides >= kFewestPacedSlides) plan.slideSeconds = kSlideSpan / static_cast<float>(plan.slides);
    return plan;
}

int BoardJourneyRules::balloonSteps(const PathKinds& kinds, int p) {
    // Near the end no balloon flies, which also keeps every look-ahead on the path.
    if (p < 0 || p >= kLastBalloonStart) return 0;
    for (int i = 0; i < kBalloonReach; ++i)
        if (isBuildingKind(kindAt(kinds, p + i))) return 0;
    for (int r = kBalloonReach; r >= 0; --r)
        if (kindAt(kinds, p + r) == Kind::plain) return r;
    return kBalloonReach;
}

bool BoardJourneyRules::canThrowOnMap(const PathKinds& kinds) {
    const Record values = config();
    if (dice(values) < 1) return false;
    const int p = std::clamp(values[slot(kPathIndexSlot)], 0, kLandmarkIndex);
    const int kind = kindAt(kinds, p);
    if (!isBuildingPoint(kind)) return true;
    const int building = kind - Kind::firstBuilding;
    return journey_record::buildingProgress(values, building) >= buildingGoal(building);
}

BoardJourneyRules::MapThrow BoardJourneyRules::throwOnMap(const PathKinds& kinds, const Draw& draw) {
    MapThrow result;
    if (!canThrowOnMap(kinds)) return result;
    Record values = config();
    result.thrown = true;
    result.face = drawBelow(draw, kFaces);
    result.superDie = journey_record::superDiceRunning(values);
    result.value = faceValue(values, result.face);
    spendDie(values, result.face, result.value);

    const int p = std::clamp(values[slot(kPathIndexSlot)], 0, kLandmarkIndex);
    std::vector<Item> inventoryGrants;
    if (p == kLandmarkIndex) {
        const int progressSlot = kFirstProgressSlot + kLandmarkBuilding;
        result.arrivalKind = Kind::landmark;
        result.move = MovePlan{p, p, 0, 0, kShortSlideSeconds};
        result.landmarkBefore = journey_record::buildingProgress(values, kLandmarkBuilding);
        result.landmarkAfter = std::min(result.landmarkBefore + result.value, kLandmarkGoal);
        result.landmarkCompleted = result.landmarkAfter >= kLandmarkGoal;
        values[slot(progressSlot)] = result.landmarkAfter;
    } else {
        result.move = planMove(kinds, p, result.value);
        values[slot(kPathIndexSlot)] = result.move.to;
        journey_record::addTaskProgress(values, BoardJourneyTaskType::moveSteps, result.move.steps());
        result.arrivalKind = kindAt(kinds, result.move.to);
        switch (result.arrivalKind) {
            case Kind::plain:
                if (journey_record::extraCoinsRunning(values)) result.coins = pathCoins(draw);
                break;
            case Kind::coins: result.coins = pathCoins(draw); break;
            case Kind::chest: openChest(values, kinds, draw, result, inventoryGrants); break;
            default:
                // The building's bonus hour starts on arrival; the landmark has none.
                if (isBuildingPoint(result.arrivalKind)) {
                    const int building = result.arrivalKind - Kind::firstBuilding;
                    values[slot(kFirstRewardHourSlot + building)] = fromNow(kRewardHourSeconds);
                }
                break;
        }
    }
    for (int paid : {result.coins, result.balloonCoins})
        if (paid > 0) journey_record::addTaskProgress(values, BoardJourneyTaskType::collectCoins, paid);

    {
        // The throw and all it pays reach the file together; the map only animates them.
        engine::SettingsStore::Batch batch;
        saveConfig(values);
        for (const Item& item : inventoryGrants) ItemInventory::addCount(item.item, item.amount);
        const int coins = saturatedSum(result.coins, result.balloonCoins);
        if (coins > 0) CoinCounter::addCount(coins);
    }
    post(notify::kJourneyDiceChanged);
    post(notify::kJourneyTaskChanged);
    return result;
}

BoardJourneyRules::BuildingThrow BoardJourneyRules::throwInBuilding(int building, const Draw& draw) {
    BuildingThrow result;
    if (building < 0 || building >= kBuildings) return result;
    Record values = config();
    result.progressBefore = journey_record::buildingProgress(values, building);
    if (dice(values) < 1 || result.progressBefore >= kBuildingGoal) return result;
    result.thrown = true;
    result.face = drawBelow(draw, kFaces);
    result.superDie = journey_record::superDiceRunning(values);
    result.value = faceValue(values, result.face);
    spendDie(values, result.face, result.value);
    result.progressAfter = std::min(result.progressBefore + result.value, kBuildingGoal);
    values[slot(kFirstProgressSlot + building)] = result.progressAfter;
    result.completed = result.progressAfter >= kBuildingGoal;
    std::vector<Item> inventoryGrants;
    if (result.completed) {
        result.coins = buildingCoins(building);
        // The completion's coin award counts toward a coins task, and the building counts it
        // once more: a completed building is worth twice its coins there.
        journey_record::addTaskProgress(values, BoardJourneyTaskType::collectCoins, result.coins);
        journey_record::addTaskProgress(values, BoardJourneyTaskType::collectCoins, result.coins);
        if (timeLeft(values[slot(kFirstRewardHourSlot + building)], kRewardHourSeconds - 1) > 0) {
            result.bonusPaid = true;
            result.bonus = buildingBonus(building);
            for (const Item& item : result.bonus) {
                if (item.item == GameItem::journeyDice)
                    values[slot(kDiceSlot)] = flooredSum(dice(values), item.amount);
                else
                    inventoryGrants.push_back(item);
            }
        }
    }
    {
        engine::SettingsStore::Batch batch;
        saveConfig(values);
        for (const Item& item : inventoryGrants) ItemInventory::addCount(item.item, item.amount);
        if (result.coins > 0) CoinCounter::addCount(result.coins);
    }
    post(notify::kJourneyDiceChanged);
    post(notify::kJourneyTaskChanged);
    return result;
}

bool BoardJourneyRules::landmarkRewardOwed() {
    const Record values = config();
    return values[slot(kPathIndexSlot)] >= kLandmarkIndex &&
           journey_record::buildingProgress(values, kLandmarkBuilding) >= kLandmarkGoal;
}

int BoardJourneyRules::landmarkReward() { return saturatedSum(kLandmarkCoins, bonusCoins()); }

int BoardJourneyRules::claimLandmarkReward(const Draw& draw) {
    if (!landmarkRewardOwed()) return 0;
    const int coins = landmarkReward();
    // The coins and the next lap together: once paid the landmark is behind the traveller.
    // A new lap inside the same run keeps the map's last opening by itself: the lobby must not
    // open the map again just because the lap began (it is open already).
    const int shownAt = config()[slot(kShownSlot)];
    engine::SettingsStore::Batch batch;
    CoinCounter::addCount(coins);
    reset(draw);
    Record values = config();
    values[slot(kShownSlot)] = shownAt;
    saveConfig(values);
    return coins;
}

}  // namespace game
