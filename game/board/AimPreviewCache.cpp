#include "game/board/AimPreviewCache.h"

#include "game/bubbles/Bubble.h"

namespace game {

void AimPreviewCache::record(const AimPreviewKey& key, bool repeatable, int result, const AimBoardStamp& now) {
    recorded_ = true;
    repeatable_ = repeatable;
    result_ = result;
    key_ = key;
    stamp_ = now;
}

void AimPreviewCache::forget() {
    recorded_ = false;
    repeatable_ = false;
    marked_.clear();
}

}  // namespace game
