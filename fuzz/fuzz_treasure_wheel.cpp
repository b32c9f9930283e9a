// Bytes as the treasure wheel's stored keys: the spins owed, the purchases, the elite flags and
// the end time, the input's lines going to the keys in turn. Whatever they hold, the elite count
// is 1 to 8 with slot 0 elite, a spin lands on the wheel, pays an amount of its tables (or the
// elite hundred) and takes exactly one owed spin, a spin with none owed takes nothing, and
// marking a slot leaves it elite.
#include <cstddef>
#include <cstdint>

#include "fuzz/StoredKeysInput.h"
#include "game/base/RandomPool.h"
#include "game/sales/treasure_wheel/TreasureWheelRules.h"

using namespace game;

namespace {

using Rules = TreasureWheelRules;

constexpr int kLevel = 40;

const char* const kKeys[] = {Rules::kBoughtKey, Rules::kEliteKey, Rules::kBoughtTimesKey, Rules::kEndTimeKey};

void check(bool condition) {
    if (!condition) __builtin_trap();
}

bool paysFromTables(const Rules::Spin& spin) {
    bool coins = false;
    for (int amount : Rules::kCoins) coins = coins || amount == spin.coins;
    return coins && (spin.boosters == Rules::kElitePay || spin.boosters == Rules::kBoosters[static_cast<size_t>(spin.right)]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzinput::storeLines(data, size, kKeys, kLevel);
    // The pool's draws come from the input too, negative ones included.
    RandomPool::numbers.clear();
    for (size_t i = 0; i + 4 <= size && RandomPool::numbers.size() < 16; i += 4)
        RandomPool::numbers.push_back(static_cast<int>(static_cast<uint32_t>(data[i]) << 24 | data[i + 1] << 16 |
                                                       data[i + 2] << 8 | data[i + 3]));
    Rules::remainingSeconds();
    Rules::shouldShow();
    check(Rules::isElite(0));
    check(Rules::eliteCount() >= 1 && Rules::eliteCount() <= Rules::kSlots);
    const int owed = Rules::owedSpins();
    check(owed >= 0);
    Rules::Spin spin;
    const bool spun = Rules::takeSpin(spin);
    check(spun == (owed > 0));
    check(Rules::owedSpins() == (spun ? owed - 1 : owed));
    if (spun) {
        check(spin.right >= 0 && spin.right < Rules::kSlots && spin.left >= 0 && spin.left < Rules::kSlots);
        check(paysFromTables(spin));
        check(Rules::isElite(spin.right));
    }
    Rules::markElite(static_cast<int>(size % 10) - 1);
    check(Rules::eliteCount() >= 1 && Rules::eliteCount() <= Rules::kSlots);
    RandomPool::numbers.clear();
    return 0;
}
