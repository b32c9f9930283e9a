/*
 * Lets every message code through except the interstitial, which depends on the current level and
 * a stored value.
 */
#include "game/app/HostMessages.h"

#include "game/app/StoredValues.h"
#include "game/level/LevelDataStore.h"

namespace game {

bool hostMessageAllowed(int code) {
    if (code != kMessageInterstitial) return true;
    return LevelDataStore::currentLevel() >= kFirstInterstitialLevel && getStoredInt(kNoAdKey, 0) != kNoAdValue;
}

}  // namespace game
