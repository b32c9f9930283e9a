#include "game/sales/wonder_deals/WonderDealsIcon.h"

#include "game/base/LobbyPanelRequest.h"
#include "game/sales/wonder_deals/WonderDealsRules.h"

namespace game {

int WonderDealsIcon::secondsLeft() const { return WonderDealsRules::remainingSeconds(); }

WonderDealsIcon::Look WonderDealsIcon::look() const {
    return {kTimelineEntry, kPulseLastFrame, static_cast<int>(ELayers::wonderDeals), kHostName};
}

}  // namespace game
