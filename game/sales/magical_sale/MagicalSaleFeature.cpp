#include "game/sales/magical_sale/MagicalSaleFeature.h"

#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/PendingPurchases.h"
#include "game/economy/GoodsGrant.h"
#include "game/sales/magical_sale/LayerMagicalSale.h"
#include "game/ui/FeatureIcon.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

GAME_HIDDEN_FEATURE_ICON(MagicalSaleIcon)

constexpr int kPack = 30;
constexpr int kPanelEntry = 3165;

void deliverPack(engine::Node& host) {
    if (!PendingPurchases::take(kPack)) return;
    using G = GameItem;
    auto* sale = openChildAs<LayerMagicalSale>(host, kPanelEntry);
    grantGoods({G::plusFiveBubbles, G::wildBubble, G::preLevelBoosterC, G::preLevelBoosterB, G::preLevelBoosterD}, 3,
               170000);
    addNewPanel<LayerMagicalSaleComplete>(host, 0, "LayerMagicalSaleComplete");
    LayerMagicalSale::reset();
    if (sale) sale->refreshView();
}

}  // namespace

void registerMagicalSale() {
    FeatureDescriptor d;
    d.name = "magical sale";
    d.kind = FeatureKind::sale;
    d.type = static_cast<int>(EActivitiesType::magicalSale);
    d.end = &LayerMagicalSale::runEnd;
    d.startLevel = 31;
    d.cooldownSeconds = 432000;
    d.reset = &LayerMagicalSale::reset;
    d.shouldShow = &LayerMagicalSale::shouldShow;
    d.markShown = &LayerMagicalSale::markShown;
    d.panels = {{static_cast<int>(ELayers::magicalSale), kPanelEntry, &createNode<LayerMagicalSale>}};
    d.icons = {{3199, false, &createNode<MagicalSaleIcon>}};
    d.arrivals = {{"magical sale", 20, true, nullptr, nullptr}};
    d.products = {{kPack, kPack, 100, &deliverPack}};
    d.resetStatics = [] { LayerMagicalSale::configs.clear(); };
    FeatureRegistry::add(d);
}

}  // namespace game
