#include "game/sales/magical_sale/LayerMagicalSale.h"

#include "game/base/ConfigList.h"

namespace game {

std::vector<int> LayerMagicalSale::configs;

void LayerMagicalSale::loadConfig() { configs = loadConfigList(kConfigKey, kConfigSlots, kConfigSlots); }

void LayerMagicalSale::saveConfig() { saveConfigList(kConfigKey, configs); }

void LayerMagicalSale::reset() {
    configs.assign(kConfigSlots, 0);
    saveConfig();
}

}  // namespace game
