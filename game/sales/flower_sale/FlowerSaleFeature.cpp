#include "game/sales/flower_sale/FlowerSaleFeature.h"

#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/LayoutNames.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/PendingPurchases.h"
#include "game/economy/ItemInventory.h"
#include "game/sales/flower_sale/FlowerSaleIcon.h"
#include "game/sales/flower_sale/LayerFlowerSale.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

constexpr int kFirstProduct = 34;
constexpr int kLobbyIconEntry = 3200;

// Inside the delivery's batch: the purchase taken, the bundle's coins and chosen items and its
// purchase count reach the file together; the popup and the redrawn panel only show them. A
// purchase reported after the bundle's two is still paid: it was charged.
void deliverBundles(engine::Node& host) {
    for (int bundle = 0; bundle < LayerFlowerSale::kBundles; ++bundle) {
        if (!PendingPurchases::take(kFirstProduct + bundle)) continue;
        for (int slot = 0; slot < LayerFlowerSale::slotCount(bundle); ++slot) {
            const Item item = LayerFlowerSale::slotItem(bundle, slot);
            if (item.amount > 0) ItemInventory::addCount(item.item, item.amount);
        }
        LayerFlowerSale::addBundlePurchase(bundle);
        LayerFlowerSaleComplete::buyIndex = bundle;
        addNewPanel<LayerFlowerSaleComplete>(host, 0, LayerFlowerSaleComplete::kNodeName);
        if (auto* sale = dynamic_cast<LayerFlowerSale*>(
                host.getChildByName(layoutName(LayerFlowerSale::kNodeNameEntry))))
            sale->refreshView();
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
    d.panels = {{static_cast<int>(ELayers::flowerSale), LayerFlowerSale::kNodeNameEntry, &createNode<LayerFlowerSale>}};
    d.icons = {{kLobbyIconEntry, false, &createNode<FlowerSaleIcon>}};
    d.arrivals = {{"flower sale", 30, true, nullptr, nullptr}};
    d.products = {{kFirstProduct, kFirstProduct + LayerFlowerSale::kBundles - 1, 120, &deliverBundles}};
    d.resetStatics = [] { LayerFlowerSale::configs.clear(); };
    FeatureRegistry::add(d);
}

}  // namespace game
