/*
 * Stores what one preview update produced; forget() clears the flags and the list but leaves the
 * old key, stamp and result, which recorded_ then disables.
 */
#include "game/board/AimPreviewCache.h"

#include "game/bubbles/Bubble.h"

namespace game {

void AimPreviewCache::record(const AimPreviewKey& key, bool repeatable, int result, const AimBoardStamp& now,
                             bool everyMarkListed) {
    recorded_ = true;
    repeatable_ = repeatable;
    everyMarkListed_ = everyMarkListed;
    result_ = result;
    key_ = key;
    stamp_ = now;
}

void AimPreviewCache::forget() {
    recorded_ = false;
    repeatable_ = false;
    everyMarkListed_ = false;
    marked_.clear();
}

}  // namespace game
