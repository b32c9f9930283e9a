/*
 * Guards and performs the start of a tournament run: tryStartRun only reads, and reset writes the
 * new end and the run's counters.
 */
#include "game/events/tournament/LayerTournament.h"

#include "game/base/CountMath.h"
#include "game/base/LocalClock.h"
#include "game/base/StoredValues.h"
#include "game/level/LevelDataStore.h"

namespace game {

bool LayerTournament::tryStartRun() {
    if (LevelDataStore::currentLevel() < kMinLevel) return false;
    const long long end = getStoredInt(kEndTimeKey, 0);
    const long long now = localClockSeconds();
    // An end still ahead makes now - end negative and enters here too. Ended 100 s ago or ending
    // in 100 s, the start is refused; 172801 s ahead it is allowed.
    if (end != 0 && now - end <= 172799) {
        if (now >= end || end - now < 172801) return false;
    }
    // The previous run's final mail goes out here once the tournament has its ranking.
    return true;
}

void LayerTournament::reset() {
    const long long end = static_cast<long long>(localClockSeconds()) + kRunSeconds;
    runEnd.store(end > 2147483647LL ? 2147483647 : static_cast<int>(end));
    setStoredInt(kShowedKey, 0);
    setStoredInt(kIndexKey, saturatedSum(getStoredInt(kIndexKey, 0), 1));
    setStoredInt(kUserStarKey, 0);
}

}  // namespace game
