#include "game/shop/LayerVideoOffer.h"

#include "game/base/CountMath.h"
#include "game/base/StoredValues.h"
#include "game/economy/CoinCounter.h"
#include "game/level/LevelDataStore.h"

namespace game {

bool LayerVideoOffer::shouldShow() {
    if (LevelDataStore::currentLevel() < kFirstLevel) return false;
    // A damaged negative count starts again from 0 rather than never reaching the offer.
    const int asked = getStoredCount(kAskedKey, 0);
    setStoredInt(kAskedKey, saturatedSum(asked, 1));
    return asked % kEveryNthQuestion == kEveryNthQuestion - 1;
}

void LayerVideoOfferReward::payWatchedVideo() { CoinCounter::addCount(kCoins); }

}  // namespace game
