/*
 * Keeps the run in one stored list: readers and changes load it through loaded(), which repairs
 * it, and each change writes the whole list back with save(). Spins fill the wagons one by one
 * until the train is full; then a refresh empties it, or a purchase pays it out through grantTrain
 * and emptyTrain frees the wagons. The last level's credit is the one piece of state held only in
 * memory.
 */
#include "game/sales/treasure_express/TreasureExpressRules.h"

#include <algorithm>

#include "engine/services/NotificationCenter.h"
#include "engine/services/SettingsStore.h"
#include "game/base/BoundedDraw.h"
#include "game/base/ConfigList.h"
#include "game/base/CountMath.h"
#include "game/base/HostBridge.h"
#include "game/base/NotificationNames.h"
#include "game/economy/CoinCounter.h"
#include "game/economy/ItemInventory.h"
#include "game/sales/treasure_express/TreasureExpressTable.h"

namespace game {

namespace {

using Rules = TreasureExpressRules;

// A restart forgets this record but not the tickets, which creditLevelTickets has stored by then.
TreasureExpressRules::Credit credit;

size_t at(int slot) { return static_cast<size_t>(slot); }

int clampedCell(int value) { return std::clamp(value, 0, TreasureExpressTable::kCells - 1); }

// Clamps on each read, so the table lookups and wagon writes stay in range: a stored cursor of 15
// reads as 11, seven wagons as 4. The repaired values reach the store only when a change saves
// them.
std::vector<int> loaded() {
    std::vector<int> list = loadConfigList(Rules::kConfigKey, Rules::kConfigSize, Rules::kConfigSize);
    list[at(Rules::kTicketsSlot)] = std::max(list[at(Rules::kTicketsSlot)], 0);
    list[at(Rules::kCursorSlot)] = clampedCell(list[at(Rules::kCursorSlot)]);
    list[at(Rules::kWagonsSlot)] = std::clamp(list[at(Rules::kWagonsSlot)], 0, Rules::kWagons);
    for (int w = 0; w < Rules::kWagons; ++w)
        list[at(Rules::kFirstWagonCellSlot + w)] = clampedCell(list[at(Rules::kFirstWagonCellSlot + w)]);
    return list;
}

void save(const std::vector<int>& list) { saveConfigList(Rules::kConfigKey, list); }

int slot(int number) { return loaded()[at(number)]; }

// Looks at the filled wagons only, since the slots after them may still hold cells of an earlier
// train.
bool anyCoinCell(const std::vector<int>& list, int wagons) {
    for (int w = 0; w < wagons; ++w)
        if (TreasureExpressTable::isCoinCell(list[at(Rules::kFirstWagonCellSlot + w)])) return true;
    return false;
}

// The cells beyond the cursor (before the 25 cells every spin runs) that reach a coin cell.
int stepsToCoinCell(const std::function<int()>& draw, int from) { return drawBelow(draw, 2) * 6 - from + 13; }

}  // namespace

std::vector<int> TreasureExpressRules::config() { return loaded(); }
int TreasureExpressRules::ticketCount() { return slot(kTicketsSlot); }
int TreasureExpressRules::freeRefreshCount() { return slot(kFreeRefreshSlot); }
int TreasureExpressRules::cursorCell() { return slot(kCursorSlot); }
int TreasureExpressRules::filledWagonCount() { return slot(kWagonsSlot); }

int TreasureExpressRules::wagonCell(int wagon) { return slot(kFirstWagonCellSlot + std::clamp(wagon, 0, kWagons - 1)); }

int TreasureExpressRules::runNumber() { return slot(kRunNumberSlot); }
bool TreasureExpressRules::isOddRun() { return runNumber() % 2 != 0; }
int TreasureExpressRules::cellRewardCount(int cell) { return TreasureExpressTable::amount(cell, isOddRun()); }
int TreasureExpressRules::buyMessage() { return isOddRun() ? kOddBuyMessage : kEvenBuyMessage; }

// The run number is read before the list is rebuilt because it alone carries over. Its parity
// chooses the amounts and the product on sale.
void TreasureExpressRules::reset() {
    const int previousRun = runNumber();
    std::vector<int> list(kConfigSize, 0);
    list[at(kTicketsSlot)] = kStartTickets;
    list[at(kFreeRefreshSlot)] = kStartFreeRefreshes;
    list[at(kCursorSlot)] = kStartCursor;
    list[at(kRunNumberSlot)] = saturatedSum(previousRun, 1);
    save(list);
}

void TreasureExpressRules::changeTickets(int delta) {
    std::vector<int> list = loaded();
    list[at(kTicketsSlot)] = flooredSum(list[at(kTicketsSlot)], delta);
    save(list);
}

// The second modulo is for negative steps, as C++ keeps the dividend's sign. From cell 8, 30 steps
// give 38 % 12 = 2; from cell 2, -5 steps give -3, then 9.
int TreasureExpressRules::landingCell(int fromCell, int steps) {
    const int cells = TreasureExpressTable::kCells;
    return ((clampedCell(fromCell) + steps) % cells + cells) % cells;
}

// Works on a loaded copy and saves once at the end, so the early returns leave the store
// untouched. The full train is tested before the tickets, so it wins when both apply.
TreasureExpressRules::Spin TreasureExpressRules::spin(const std::function<int()>& draw) {
    std::vector<int> list = loaded();
    Spin result;
    const int wagons = list[at(kWagonsSlot)];
    result.fromCell = list[at(kCursorSlot)];
    if (wagons >= kWagons) {
        result.outcome = SpinOutcome::trainFull;
        return result;
    }
    // The result still carries its default outcome, fewTickets.
    if (list[at(kTicketsSlot)] < kSpinTickets) return result;
    int beyond = drawBelow(draw, TreasureExpressTable::kCells);
    // A train without coins gets them in its third wagon half of the time and always in its fourth.
    if (wagons == 2 && !anyCoinCell(list, 2) && drawBelow(draw, 100) <= 49)
        beyond = stepsToCoinCell(draw, result.fromCell);
    // The start cell cancels out in stepsToCoinCell: from cell 8 a draw of 0 gives 5, and 8 + 5 +
    // 25 = 38 lands on cell 2; a draw of 1 gives 11, and 44 lands on cell 8.
    if (wagons == 3 && !anyCoinCell(list, 3)) beyond = stepsToCoinCell(draw, result.fromCell);
    result.outcome = SpinOutcome::spun;
    result.steps = beyond + kLeastSteps;
    result.cell = landingCell(result.fromCell, result.steps);
    result.wagon = wagons;
    list[at(kTicketsSlot)] -= kSpinTickets;
    list[at(kCursorSlot)] = result.cell;
    // The old wagon count is the index of the next empty wagon. It is at most 3 here, so the write
    // ends at slot 7, just before the run number.
    list[at(kFirstWagonCellSlot + wagons)] = result.cell;
    list[at(kWagonsSlot)] = wagons + 1;
    save(list);
    return result;
}

TreasureExpressRules::RefreshOutcome TreasureExpressRules::refresh() {
    std::vector<int> list = loaded();
    if (list[at(kWagonsSlot)] < kWagons) return RefreshOutcome::notFull;
    const bool free = list[at(kFreeRefreshSlot)] >= 1;
    // A free refresh skips the balance test, so it works without coins.
    if (!free && CoinCounter::count() < kRefreshBalance) {
        engine::NotificationCenter::instance().post(notify::kOpenCoinStore);
        return RefreshOutcome::coinsShort;
    }
    engine::SettingsStore::Batch batch;
    if (!free) CoinCounter::addCount(-kRefreshPrice);
    list[at(kWagonsSlot)] = 0;
    list[at(kFreeRefreshSlot)] = saturatedSum(list[at(kFreeRefreshSlot)], -1);
    save(list);
    return free ? RefreshOutcome::free : RefreshOutcome::paid;
}

// Grants nothing itself; the goods come through grantTrain when the purchase is delivered.
bool TreasureExpressRules::buyTrain() {
    if (!isTrainFull()) return false;
    sendHostMessage(buyMessage());
    return true;
}

// Pays all four stored cells without looking at the wagon count, so the bought train's cells must
// still be in the list. Cell 2 pays 50000 coins for product 33 and 20000 for product 32.
void TreasureExpressRules::grantTrain(int product) {
    const bool oddRun = product == kOddProduct;
    const std::vector<int> list = loaded();
    engine::SettingsStore::Batch batch;
    for (int w = 0; w < kWagons; ++w) {
        const int cell = list[at(kFirstWagonCellSlot + w)];
        ItemInventory::addCount(TreasureExpressTable::cell(cell).item, TreasureExpressTable::amount(cell, oddRun));
    }
}

// Zeroing the count is enough, because the next spins overwrite the old cells in order.
void TreasureExpressRules::emptyTrain() {
    std::vector<int> list = loaded();
    list[at(kWagonsSlot)] = 0;
    save(list);
}

// Does not clear the level's own count; the caller does that right after, and a second call with
// the same number would add it again.
void TreasureExpressRules::creditLevelTickets(int collected) {
    if (remainingSeconds() < 1) return;
    std::vector<int> list = loaded();
    credit.made = true;
    credit.before = list[at(kTicketsSlot)];
    credit.added = std::max(collected, 0);
    credit.after = flooredSum(credit.before, credit.added);
    list[at(kTicketsSlot)] = credit.after;
    save(list);
}

const TreasureExpressRules::Credit& TreasureExpressRules::lastCredit() { return credit; }

// A fresh Credit has made == false, which keeps the tickets popup from opening again.
void TreasureExpressRules::forgetCredit() { credit = Credit{}; }

}  // namespace game
