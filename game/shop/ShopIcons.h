#pragma once
// The lobby icons of the sales and paid events. For now only their least form (hidden until
// each offer lands).
#include "game/ui/FeatureIcon.h"

namespace game {

GAME_HIDDEN_FEATURE_ICON(TreasureWheelIcon)
GAME_HIDDEN_FEATURE_ICON(TreasureExpressIcon)
GAME_HIDDEN_FEATURE_ICON(MagicalSaleIcon)
GAME_HIDDEN_FEATURE_ICON(FlowerSaleIcon)
GAME_HIDDEN_FEATURE_ICON(WonderDealsIcon)
GAME_HIDDEN_FEATURE_ICON(SalesIcon)

}  // namespace game
