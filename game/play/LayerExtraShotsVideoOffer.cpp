#include "game/play/LayerExtraShotsVideoOffer.h"

#include "game/app/LocalClock.h"
#include "game/app/StoredValues.h"
#include "game/app/VideoRewardWatcher.h"
#include "game/level/LevelDataStore.h"

namespace game {

bool LayerExtraShotsVideoOffer::offeredThisLevel = false;

namespace {

bool videoOfferPossible() {
    return VideoRewardWatcher::isReady() && LevelDataStore::currentLevel() >= LayerExtraShotsVideoOffer::kMinLevel;
}

}  // namespace

bool LayerExtraShotsVideoOffer::canOfferThisLevel() { return !offeredThisLevel && videoOfferPossible(); }

bool LayerExtraShotsVideoOffer::canOfferToday() {
    return getStoredInt(kOfferDayKey, -1) != dayOfYear() && videoOfferPossible();
}

bool LayerExtraShotsVideoOffer::init() {
    if (!engine::Layer::init()) return false;
    offeredThisLevel = true;
    setStoredInt(kOfferDayKey, dayOfYear());
    return true;
}

}  // namespace game
