// Bytes as the home decoration's stored values: the star balance and the room-building record.
// Lines of the input go to the keys in turn, so that every key can hold its own text. Whatever
// a key holds, the balance reads as a count that a spend never takes below zero nor pays
// twice, and the record reads as its 37 slots, reads back the same once written, keeps every
// index inside it and counts no more built items than an area has.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/StoredKeysInput.h"
#include "game/base/BuildRecord.h"
#include "game/base/ConfigList.h"
#include "game/economy/StarBalance.h"

using namespace game;

namespace {

constexpr int kLevel = 40;

const char* const kKeys[] = {StarBalance::kKey, BuildRecord::kKey};

void check(bool condition) {
    if (!condition) __builtin_trap();
}

void checkStars(int price) {
    const int held = StarBalance::count();
    check(held >= 0);
    const bool spent = StarBalance::trySpend(price);
    check(spent == (price >= 0 && held >= price));
    check(StarBalance::count() == (spent ? held - price : held));
    StarBalance::add(price);
    check(StarBalance::count() >= 0);
}

void checkRecord() {
    BuildRecord record = BuildRecord::load();
    check(record.values().size() == static_cast<size_t>(BuildRecord::kSlots));
    const int area = record.currentArea();
    check(area >= 0 && area < BuildRecord::kAreas);
    for (int a = -1; a <= BuildRecord::kAreas; ++a) {
        const int built = record.countBuiltItems(a);
        check(built >= 0 && built <= BuildRecord::kItemCount[a == 0 ? 0 : 1]);
    }
    record.save();
    check(BuildRecord::load().values() == record.values());
    for (int index = -2; index <= BuildRecord::kSlots + 1; ++index) record.setSlot(index, index);
    check(record.values().size() == static_cast<size_t>(BuildRecord::kSlots));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> lines = fuzzinput::storeLines(data, size, kKeys, kLevel);
    // The last line names a price too, so that prices near the balance and the int range come up.
    checkStars(leadingInt(lines.back()));
    checkRecord();
    return 0;
}
