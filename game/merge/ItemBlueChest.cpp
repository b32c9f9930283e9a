/*
 * Keeps one stored number for each chest kind, under the prefix followed by the kind, such as
 * "merge_chest_count2" for kind 2. A change is stored before it is announced, so observers read
 * the new count.
 */
#include "game/merge/ItemBlueChest.h"

#include "engine/services/NotificationCenter.h"
#include "game/base/CountMath.h"
#include "game/base/NotificationNames.h"
#include "game/base/StoredValues.h"

namespace game {

int LayerMergeStoreComplete::type = 0;

std::string ItemBlueChest::countKey(int kind) { return kCountKeyPrefix + std::to_string(kind); }

int ItemBlueChest::count(int kind) { return getStoredCount(countKey(kind), 0); }

void ItemBlueChest::addCount(int delta, int kind) {
    setStoredInt(countKey(kind), flooredSum(count(kind), delta));
    engine::NotificationCenter::instance().post(notify::kMergeChestChanged);
}

}  // namespace game
