/*
 * Reads the board's state from stored values and changes it for throws, builds, box picks, ticket
 * exchanges and won levels. The add functions start from the clamped readers, so a change builds
 * on a usable value. Throwing and building test what the player holds before the first write, then
 * store cost and reward in one batch. Random numbers come from the draw function passed in, so the
 * order of draws is part of the result. The last ticket credit is the one piece of state kept in
 * memory.
 */
#include "game/events/property_board/PropertyBoardRules.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/services/SettingsStore.h"
#include "game/base/BoundedDraw.h"
#include "game/base/CountMath.h"
#include "game/base/LocalClock.h"
#include "game/base/StoredValues.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"

namespace game {

namespace {

using Rules = PropertyBoardRules;
using Kind = Rules::CellKind;

// Indexed by how many buildings already stand: the first costs 3000 at index 0, the last 25000 at
// index 11, and a whole board 139000.
constexpr std::array<int, Rules::kBuildings> kBuildCosts{3000,  8000,  8000,  8000,  10000, 10000,
                                                         10000, 13000, 13000, 13000, 18000, 25000};

// Built once, on the first call. Cells not set here keep the kind nothing; cell 18, where a ride
// from cell 6 ends, is one of them, so such a throw earns hop cash but no landing reward.
const std::array<Rules::Cell, Rules::kCells>& cellTable() {
    static const std::array<Rules::Cell, Rules::kCells> table = [] {
        std::array<Rules::Cell, Rules::kCells> cells{};
        cells[0] = {Kind::cash, 3000};
        cells[1] = {Kind::item, 1, GameItem::preLevelBoosterA};
        cells[3] = {Kind::randomReward};
        cells[6] = {Kind::ride};
        cells[9] = {Kind::coins, 1000};
        cells[11] = {Kind::item, 1, GameItem::wildBubble};
        cells[12] = {Kind::boxPick};
        cells[14] = {Kind::randomReward};
        cells[17] = {Kind::coins, 1500};
        cells[21] = {Kind::item, 1, GameItem::plusFiveBubbles};
        cells[23] = {Kind::coins, 1500};
        return cells;
    }();
    return table;
}

// Shared by the whole process and replaced by the next credited win; a restart loses it, while the
// tickets themselves are stored.
Rules::Credit credit;

// Appends to hopCash, so a second call for the ride continues the list. A hop pays 185 to 214,
// which puts a throw of 7 between 1295 and 1498.
void walk(Rules::Throw& result, int hops, const std::function<int()>& draw) {
    for (int hop = 0; hop < hops; ++hop)
        result.hopCash.push_back(Rules::kHopCashLeast + drawBelow(draw, Rules::kHopCashSpread));
}

// The landing cell's reward, stored with the throw.
void grantLanding(Rules::Throw& result, const std::function<int()>& draw) {
    const Rules::Cell& landing = result.landing;
    switch (landing.kind) {
        case Kind::cash: Rules::addCash(landing.amount); return;
        case Kind::coins: CoinCounter::addCount(landing.amount); return;
        case Kind::item: ItemInventory::addItem(landing.item, landing.amount); return;
        case Kind::randomReward:
            // The draw of 0 to 2 is cast straight to the enum, so its three values must stay 0, 1
            // and 2.
            result.randomReward = static_cast<Rules::RandomReward>(drawBelow(draw, 3));
            if (result.randomReward == Rules::RandomReward::cash) Rules::addCash(Rules::kRandomRewardCash);
            if (result.randomReward == Rules::RandomReward::die) Rules::addDice(Rules::kRandomRewardDice);
            if (result.randomReward == Rules::RandomReward::extraCoins)
                Rules::addExtraCoins(Rules::kRandomRewardExtraCoins);
            return;
        // Landing here stores a flag and no boxes. Being a flag, it still owes one pick if the
        // token lands here again before collecting.
        case Kind::boxPick: setStoredBool(Rules::kBoxPickKey, true); return;
        // throwDice has already moved a riding token on to the ride's end, so there is nothing to
        // pay for the ride cell itself.
        case Kind::ride:
        case Kind::nothing: return;
    }
}

}  // namespace

int PropertyBoardRules::Throw::totalHopCash() const {
    // The 64-bit start value makes the whole sum 64-bit; it is narrowed once at the end.
    return clampToInt(std::accumulate(hopCash.begin(), hopCash.end(), int64_t{0}));
}

int PropertyBoardRules::diceCount() { return getStoredCount(kDiceKey, kDefaultDice); }
void PropertyBoardRules::addDice(int n) { setStoredInt(kDiceKey, flooredSum(diceCount(), n)); }
int PropertyBoardRules::ticketCount() { return getStoredCount(kTicketsKey, 0); }
int PropertyBoardRules::cell() { return std::clamp(getStoredInt(kCellKey, 0), 0, kCells - 1); }
int PropertyBoardRules::cash() { return getStoredCount(kCashKey, 0); }
void PropertyBoardRules::addCash(int n) { setStoredInt(kCashKey, flooredSum(cash(), n)); }
int PropertyBoardRules::buildingCount() { return std::clamp(getStoredInt(kBuildingsKey, 0), 0, kBuildings); }
int PropertyBoardRules::extraCoins() { return getStoredCount(kExtraCoinsKey, 0); }
void PropertyBoardRules::addExtraCoins(int n) { setStoredInt(kExtraCoinsKey, flooredSum(extraCoins(), n)); }
bool PropertyBoardRules::isBoxPickOwed() { return getStoredBool(kBoxPickKey, false); }

int PropertyBoardRules::shownDice() {
    // Whole dozens count: 2 dice and 30 tickets show 2 + 30 / 12 * 3 = 8, the number held after
    // exchangeTickets.
    return flooredSum(diceCount(), static_cast<int64_t>(ticketCount() / kTicketsPerExchange) * kDicePerExchange);
}

int PropertyBoardRules::buildCost(int buildings) {
    if (buildings < 0 || buildings >= kBuildings) return kNoPrice;
    return kBuildCosts[static_cast<size_t>(buildings)];
}

const PropertyBoardRules::Cell& PropertyBoardRules::cellAction(int cell) {
    return cellTable()[static_cast<size_t>(std::clamp(cell, 0, kCells - 1))];
}

bool PropertyBoardRules::shouldShow() {
    const int64_t now = localClockSeconds();
    // An end time further off than a full run is refused too, as can happen when the clock is set
    // back.
    const int64_t left = static_cast<int64_t>(runEnd.value()) - now;
    if (left <= 0 || left > kRunSeconds) return false;
    const bool fresh = left >= kFreshRunLeast;
    // With 200000 seconds left, 12 tickets open the board, but 11 or 24 do not.
    if (!fresh && getStoredInt(kTicketsKey, 0) != kTicketsPerExchange) return false;
    const int shown = getStoredInt(kShownKey, 0);
    // A stored 0 means not shown yet. After an opening, exactly 720 seconds is still too soon.
    return shown == 0 || now - shown > kShowPauseSeconds;
}

void PropertyBoardRules::markShown() { setStoredInt(kShownKey, localClockSeconds()); }

void PropertyBoardRules::reset() {
    engine::SettingsStore::Batch batch;
    setStoredInt(kCellKey, 0);
    setStoredInt(kBuildingsKey, 0);
    setStoredInt(kExtraCoinsKey, 0);
    setStoredInt(kCashKey, 0);
    setStoredBool(kBoxPickKey, false);
    // Dice are topped up, not replaced: 1 becomes 3, while 10 stays 10.
    if (diceCount() < kLeastDiceAfterReset) setStoredInt(kDiceKey, kLeastDiceAfterReset);
}

void PropertyBoardRules::exchangeTickets() {
    const int tickets = ticketCount();
    if (tickets < kTicketsPerExchange) return;
    engine::SettingsStore::Batch batch;
    // Dividing before multiplying drops the incomplete dozen: 30 tickets give 6 dice and leave 6
    // tickets.
    addDice(tickets / kTicketsPerExchange * kDicePerExchange);
    setStoredInt(kTicketsKey, tickets % kTicketsPerExchange);
}

int PropertyBoardRules::cellAfter(int fromCell, int steps) {
    // The second modulo brings negative steps back into range: 5 back from cell 2 gives 21, and 9
    // on from cell 20 gives 5.
    return ((std::clamp(fromCell, 0, kCells - 1) + steps) % kCells + kCells) % kCells;
}

PropertyBoardRules::Throw PropertyBoardRules::throwDice(const std::function<int()>& draw) {
    Throw result;
    result.fromCell = cell();
    // Without a die the result carries just the starting cell, so callers must test thrown before
    // using the rest.
    if (diceCount() < 1) return result;
    result.thrown = true;
    result.die1 = drawBelow(draw, 6) + 1;
    result.die2 = drawBelow(draw, 6) + 1;
    walk(result, result.die1 + result.die2, draw);
    result.walkEndCell = cellAfter(result.fromCell, result.die1 + result.die2);
    result.cell = result.walkEndCell;
    // Only stopping on the ride cell rides; the ride's own walk passes it by.
    if (cellAction(result.walkEndCell).kind == Kind::ride) {
        // A throw of 4 that stops here leaves 16 entries in hopCash, and the landing is then read
        // from the ride's last cell.
        result.ride = true;
        walk(result, kRideHops, draw);
        result.cell = cellAfter(result.walkEndCell, kRideHops);
    }
    result.landing = cellAction(result.cell);
    // The batch lives until the return, so the random reward granted by grantLanding belongs to it
    // as well.
    engine::SettingsStore::Batch batch;
    addDice(-1);
    setStoredInt(kCellKey, result.cell);
    addCash(result.totalHopCash());
    grantLanding(result, draw);
    return result;
}

PropertyBoardRules::Build PropertyBoardRules::build(const std::function<int()>& draw) {
    Build result;
    result.building = buildingCount();
    result.price = buildCost(result.building);
    // The kNoPrice test is needed by itself: cash is at least 0 and so would count as enough for a
    // price of -1.
    if (result.price == kNoPrice || cash() < result.price) return result;
    result.built = true;
    result.item = static_cast<GameItem>(drawBelow(draw, kBuildRewardItems));
    engine::SettingsStore::Batch batch;
    addCash(-result.price);
    setStoredInt(kBuildingsKey, result.building + 1);
    CoinCounter::addCount(kBuildRewardCoins);
    ItemInventory::addItem(result.item, 1);
    addDice(kBuildRewardDice);
    return result;
}

// Stores nothing; collectBoxes grants what was opened. Timed items take a second draw, so four
// boxes use four to eight draws.
std::vector<std::pair<GameItem, int>> PropertyBoardRules::drawBoxes(const std::function<int()>& draw) {
    std::vector<std::pair<GameItem, int>> boxes;
    for (int box = 0; box < kBoxes; ++box) {
        const int item = drawBelow(draw, kBoxItems);
        const bool timed = item >= static_cast<int>(GameItem::unlimitedBoosterA) &&
                           item <= static_cast<int>(GameItem::unlimitedBoosterD);
        boxes.emplace_back(static_cast<GameItem>(item),
                           timed ? kBoxLeastMinutes + drawBelow(draw, kBoxMinutesSpread) : 1);
    }
    return boxes;
}

bool PropertyBoardRules::collectBoxes(const std::vector<std::pair<GameItem, int>>& opened) {
    // The flag makes a repeated call grant nothing. An empty list still clears the owed pick.
    if (!isBoxPickOwed()) return false;
    engine::SettingsStore::Batch batch;
    for (const auto& [item, amount] : opened) ItemInventory::addItem(item, amount);
    setStoredBool(kBoxPickKey, false);
    return true;
}

int PropertyBoardRules::bigRewardCoins() { return flooredSum(extraCoins(), kBigRewardCoins); }

int PropertyBoardRules::collectBigReward() {
    if (buildingCount() < kBuildings) return 0;
    // Read before reset, which clears the extra coins: 5000 extra gives 45000.
    const int coins = bigRewardCoins();
    engine::SettingsStore::Batch batch;
    CoinCounter::addCount(coins);
    reset();
    return coins;
}

void PropertyBoardRules::creditLevelTickets(int /*level*/, int stars) {
    // Outside the run the earlier credit stays as it was. Inside it, a win without stars still
    // counts as made, with 0 added.
    if (remainingSeconds() < 1) return;
    credit.made = true;
    credit.before = ticketCount();
    credit.added = std::max(stars, 0);
    credit.after = flooredSum(credit.before, credit.added);
    setStoredInt(kTicketsKey, credit.after);
}

// Refers to the shared record that forgetCredit blanks in place; copy it before forgetting.
const PropertyBoardRules::Credit& PropertyBoardRules::lastCredit() { return credit; }

void PropertyBoardRules::forgetCredit() { credit = Credit{}; }

}  // namespace game
