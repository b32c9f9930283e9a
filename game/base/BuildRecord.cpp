/*
 * Loads and saves the building record as one flat list of integers, with bounds checks on slot
 * access and a mapping from area and item to slot.
 */
#include "game/base/BuildRecord.h"

#include <algorithm>

#include "game/base/ConfigList.h"

namespace game {

BuildRecord BuildRecord::load() {
    BuildRecord record;
    record.values_ = loadConfigList(kKey, kSlots, kSlots);
    return record;
}

void BuildRecord::save() const { saveConfigList(kKey, values_); }

int BuildRecord::slot(int index) const {
    return index >= 0 && index < kSlots ? values_[static_cast<size_t>(index)] : 0;
}

void BuildRecord::setSlot(int index, int value) {
    if (index >= 0 && index < kSlots) values_[static_cast<size_t>(index)] = value;
}

int BuildRecord::itemSlot(int area, int item) {
    if (area < 0 || area >= kAreas || item < 0 || item >= kItemCount[area]) return -1;
    // Area 1, item 14 gives 21 + 14 = 35, its last slot; item 15 was already refused with -1.
    return kFirstItemSlot[area] + item;
}

int BuildRecord::countBuiltItems(int area) const {
    const int index = area == 0 ? 0 : 1;
    const auto first = values_.begin() + kFirstItemSlot[index];
    return static_cast<int>(std::count_if(first, first + kItemCount[index], [](int v) { return v >= 1; }));
}

// Only the answer is clamped: a stored 7 reads as area 1, while the slot keeps its 7 and is saved
// so.
int BuildRecord::currentArea() const { return std::clamp(slot(kAreaSlot), 0, kAreas - 1); }

}  // namespace game
