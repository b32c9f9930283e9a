// Bytes as the treasure express's stored list and end time. Lines of the input go to the keys
// in turn. Whatever the keys hold, the list reads as nine slots with the cursor and the wagon
// cells on real cells and 0..4 wagons, a spin either changes nothing or spends ten tickets and
// fills exactly the next wagon within a bounded run of the cursor, a refresh never leaves a
// wagon filled, and a bought train grants without reading outside the ring.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/StoredKeysInput.h"
#include "game/sales/treasure_express/TreasureExpressRules.h"
#include "game/sales/treasure_express/TreasureExpressTable.h"

using namespace game;

namespace {

using Rules = TreasureExpressRules;

constexpr int kLevel = 40;

const char* const kKeys[] = {Rules::kConfigKey, Rules::kEndTimeKey};

void check(bool condition) {
    if (!condition) __builtin_trap();
}

void checkList() {
    const std::vector<int> list = Rules::config();
    check(list.size() == static_cast<size_t>(Rules::kConfigSize));
    check(list[Rules::kTicketsSlot] >= 0);
    check(list[Rules::kWagonsSlot] >= 0 && list[Rules::kWagonsSlot] <= Rules::kWagons);
    check(list[Rules::kCursorSlot] >= 0 && list[Rules::kCursorSlot] < TreasureExpressTable::kCells);
    for (int w = 0; w < Rules::kWagons; ++w) {
        const int cell = Rules::wagonCell(w);
        check(cell >= 0 && cell < TreasureExpressTable::kCells);
    }
}

void checkSpin(const uint8_t* data, size_t size) {
    const int tickets = Rules::ticketCount();
    const int wagons = Rules::filledWagonCount();
    size_t next = 0;
    int draws = 0;
    const Rules::Spin spin = Rules::spin([&] {
        ++draws;
        const int value = next < size ? static_cast<int8_t>(data[next]) * 977 : 0;
        ++next;
        return value;
    });
    check(draws <= 3);
    if (spin.outcome == Rules::SpinOutcome::spun) {
        check(Rules::ticketCount() == tickets - Rules::kSpinTickets);
        check(Rules::filledWagonCount() == wagons + 1);
        check(spin.steps >= Rules::kLeastSteps && spin.steps < Rules::kLeastSteps + 20);
        check(Rules::wagonCell(wagons) == spin.cell && Rules::cursorCell() == spin.cell);
    } else {
        check(draws == 0 && Rules::ticketCount() == tickets && Rules::filledWagonCount() == wagons);
    }
    checkList();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::storeLines(data, size, kKeys, kLevel);
    checkList();
    Rules::remainingSeconds();
    checkSpin(data, size);
    Rules::grantTrain(Rules::kOddProduct);
    Rules::grantTrain(Rules::kEvenProduct);
    const Rules::RefreshOutcome refresh = Rules::refresh();
    check(refresh == Rules::RefreshOutcome::notFull || refresh == Rules::RefreshOutcome::coinsShort ||
          Rules::filledWagonCount() == 0);
    Rules::creditLevelTickets(size > 0 ? data[0] : 0);
    checkList();
    return 0;
}
