/*
 * Supplies the sale's remaining seconds and the icon's layout, rest frame, target panel and host
 * name to the shared countdown icon.
 */
#include "game/sales/flower_sale/FlowerSaleIcon.h"

#include "game/base/LobbyPanelRequest.h"
#include "game/sales/flower_sale/LayerFlowerSale.h"

namespace game {

int FlowerSaleIcon::secondsLeft() const { return LayerFlowerSale::remainingSeconds(); }

FlowerSaleIcon::Look FlowerSaleIcon::look() const {
    return {kTimelineEntry, kRestFrame, static_cast<int>(ELayers::flowerSale), kHostName};
}

}  // namespace game
