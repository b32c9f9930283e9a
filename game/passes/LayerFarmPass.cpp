#include "game/passes/LayerFarmPass.h"

#include "game/base/StoredValues.h"
#include "game/level/LevelDataStore.h"

namespace game {

int LayerFarmPass::season() { return getStoredInt(kSeasonKey, 0); }

std::string LayerFarmPass::vipKey(int s) { return kVipKeyPrefix + std::to_string(s); }

void LayerFarmPass::setVip() { setStoredInt(vipKey(season()), 1); }

bool LayerFarmPass::isVip() { return getStoredInt(vipKey(season()), 0) == 1; }

bool LayerFarmPass::isSeasonOver() {
    return static_cast<long long>(LevelDataStore::currentLevel()) > static_cast<long long>(season()) * 200 + 200;
}

bool LayerFarmPassVipBought::init() {
    if (!Layer::init()) return false;
    setStoredInt(kVipCollectKey, 0);
    return true;
}

}  // namespace game
