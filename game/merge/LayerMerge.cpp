/*
 * Turns the stored end time into the seconds left of a season; a missing end time reads as 0 and
 * so counts as over.
 */
#include "game/merge/LayerMerge.h"

#include "game/base/LocalClock.h"
#include "game/base/StoredValues.h"
#include "game/level/LevelDataStore.h"

namespace game {

int LayerMerge::remainingSeconds() {
    if (LevelDataStore::currentLevel() < kFirstLevel) return -1;
    const long long left = static_cast<long long>(getStoredInt(kEndTimeKey, 0)) - localClockSeconds();
    return left > 0 && left <= kSeasonSeconds ? static_cast<int>(left) : -1;
}

}  // namespace game
