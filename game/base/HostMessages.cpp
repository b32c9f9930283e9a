#include "game/base/HostMessages.h"

#include "game/base/StoredValues.h"
#include "game/level/LevelDataStore.h"

namespace game {

bool hostMessageAllowed(int code) {
    if (code != kMessageInterstitial) return true;
    return LevelDataStore::currentLevel() >= kFirstInterstitialLevel && getStoredInt(kNoAdKey, 0) != kNoAdValue;
}

}  // namespace game
