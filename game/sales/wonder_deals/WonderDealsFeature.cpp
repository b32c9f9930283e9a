#include "game/sales/wonder_deals/WonderDealsFeature.h"

#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/PendingPurchases.h"
#include "game/sales/wonder_deals/LayerWonderDeals.h"
#include "game/sales/wonder_deals/LayerWonderDealsComplete.h"
#include "game/sales/wonder_deals/WonderDealsIcon.h"
#include "game/sales/wonder_deals/WonderDealsRules.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

constexpr int kPanelEntry = LayerWonderDeals::kNodeNameEntry;

// Inside the delivery's batch: the purchase taken, the deal's goods credited and the row moved
// on reach the file together, before the popup shows anything.
void deliverPack(engine::Node& host) {
    if (!PendingPurchases::take(WonderDealsRules::kProduct)) return;
    const int deal = WonderDealsRules::grantPendingDeal();
    // An open panel keeps showing the bought deal until the popup closes and moves it on.
    if (auto* popup = LayerWonderDealsComplete::create(deal))
        host.addChild(popup, 0, LayerWonderDealsComplete::kNodeName);
}

}  // namespace

void registerWonderDealsSale() {
    FeatureDescriptor d;
    d.name = "wonder deals";
    d.kind = FeatureKind::sale;
    d.type = static_cast<int>(EActivitiesType::wonderDeals);
    d.end = &WonderDealsRules::runEnd;
    d.startLevel = 31;
    d.cooldownSeconds = 432000;
    d.reset = &WonderDealsRules::reset;
    d.shouldShow = &WonderDealsRules::shouldShow;
    d.markShown = &WonderDealsRules::markShown;
    d.panels = {{static_cast<int>(ELayers::wonderDeals), kPanelEntry, &createNode<LayerWonderDeals>}};
    d.icons = {{3203, false, &createNode<WonderDealsIcon>}};
    d.arrivals = {{"wonder deals", 60, true, nullptr, nullptr}};
    d.products = {{WonderDealsRules::kProduct, WonderDealsRules::kProduct, 160, &deliverPack}};
    FeatureRegistry::add(d);
}

}  // namespace game
