// The record as the inventory and the purchase delivery read it, until they use the rules.
#include "game/events/board_journey/LayerBoardJourney.h"

#include <algorithm>
#include <cstdint>

#include "engine/services/NotificationCenter.h"
#include "game/base/ConfigList.h"
#include "game/base/CountMath.h"
#include "game/base/LocalClock.h"
#include "game/base/NotificationNames.h"

namespace game {

std::vector<int> LayerBoardJourney::configs;
int LayerBoardJourneyExtraCoinsBought::buyIndex = 0;
int LayerBoardJourneySuperDiceBought::buyIndex = 0;

void LayerBoardJourneyExtraCoinsBought::grantPurchase(int) {}
void LayerBoardJourneySuperDiceBought::grantPurchase(int) {}

namespace {

void ensureLoaded() {
    if (LayerBoardJourney::configs.empty()) LayerBoardJourney::loadConfig();
}

}  // namespace

void LayerBoardJourney::loadConfig() { configs = loadConfigList(kConfigKey, kConfigSlots, kConfigSlots); }

void LayerBoardJourney::saveConfig() { saveConfigList(kConfigKey, configs); }

int LayerBoardJourney::diceCount() {
    ensureLoaded();
    // A damaged list may hold a negative count; dice are never below 0.
    return std::max(0, configs[kDiceSlot]);
}

void LayerBoardJourney::addDice(int n) {
    ensureLoaded();
    configs[kDiceSlot] = flooredSum(configs[kDiceSlot], n);
    engine::NotificationCenter::instance().post(notify::kJourneyDiceChanged);
    saveConfig();
}

int LayerBoardJourney::superDiceTimeLeft() {
    ensureLoaded();
    const int64_t left = static_cast<int64_t>(configs[kSuperDiceEndSlot]) - localClockSeconds();
    return left >= 1 && left <= kLongestSuperDiceBoost ? static_cast<int>(left) : 0;
}

}  // namespace game
