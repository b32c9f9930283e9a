#include "game/sales/magical_sale/MagicalSaleIcon.h"

#include "game/base/LobbyPanelRequest.h"
#include "game/sales/magical_sale/LayerMagicalSale.h"

namespace game {

int MagicalSaleIcon::secondsLeft() const { return LayerMagicalSale::remainingSeconds(); }

MagicalSaleIcon::Look MagicalSaleIcon::look() const {
    return {kTimelineEntry, kSwayLastFrame, static_cast<int>(ELayers::magicalSale), kHostName};
}

}  // namespace game
