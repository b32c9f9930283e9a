#include "game/sales/flower_sale/FlowerSaleFeature.h"

#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/PendingPurchases.h"
#include "game/economy/ItemInventory.h"
#include "game/sales/flower_sale/LayerFlowerSale.h"
#include "game/ui/FeatureIcon.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

GAME_HIDDEN_FEATURE_ICON(FlowerSaleIcon)

constexpr int kPanelEntry = 2530;

void deliverBundles(engine::Node& host) {
    for (int product : {34, 35, 36}) {
        if (!PendingPurchases::take(product)) continue;
        const int bundle = product - 34;
        for (int slot = 0; slot < LayerFlowerSale::slotCount(bundle); ++slot) {
            const Item item = LayerFlowerSale::slotItem(bundle, slot);
            if (item.amount != 0) ItemInventory::addCount(item.item, item.amount);
        }
        LayerFlowerSale::addBundlePurchase(bundle);
        LayerFlowerSaleComplete::buyIndex = bundle;
        addNewPanel<LayerFlowerSaleComplete>(host, 0, "LayerFlowerSaleComplete");
        if (auto* sale = openChildAs<LayerFlowerSale>(host, kPanelEntry)) sale->refreshView();
    }
}

}  // namespace

void registerFlowerSale() {
    FeatureDescriptor d;
    d.name = "flower sale";
    d.kind = FeatureKind::sale;
    d.type = static_cast<int>(EActivitiesType::flowerSale);
    d.end = &LayerFlowerSale::runEnd;
    d.startLevel = 31;
    d.cooldownSeconds = 432000;
    d.reset = &LayerFlowerSale::reset;
    d.shouldShow = &LayerFlowerSale::shouldShow;
    d.markShown = &LayerFlowerSale::markShown;
    d.panels = {{static_cast<int>(ELayers::flowerSale), kPanelEntry, &createNode<LayerFlowerSale>}};
    d.icons = {{3200, false, &createNode<FlowerSaleIcon>}};
    d.arrivals = {{"flower sale", 30, true, nullptr, nullptr}};
    d.products = {{34, 36, 120, &deliverBundles}};
    d.resetStatics = [] { LayerFlowerSale::configs.clear(); };
    FeatureRegistry::add(d);
}

}  // namespace game
