/*
 * Registers the magical sale with the feature registry, so that shared code can run it through one
 * descriptor of callbacks and ids. A win reaches the slots through payWin, a purchase through
 * deliverBundle, and the arrival popup through shouldShow and markShown.
 */
#include "game/sales/magical_sale/MagicalSaleFeature.h"

#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/PendingPurchases.h"
#include "game/economy/GoodsGrant.h"
#include "game/sales/magical_sale/LayerMagicalSale.h"
#include "game/sales/magical_sale/MagicalSaleIcon.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

constexpr int kPanelEntry = 3165;

// Inside the delivery's batch: the purchase taken, the bundle granted and the stages started
// again reach the file together; the popup and the redrawn panel only show them.
void deliverBundle(engine::Node& host) {
    const LayerMagicalSale::Bundle& sold = LayerMagicalSale::bundle();
    // Stops before granting when no pending purchase could be taken, so the goods and the reset of
    // the stages depend on one being there.
    if (!PendingPurchases::take(sold.product)) return;
    grantGoods(sold.items, sold.each, sold.coins);
    // Must come before refreshView, which draws from the slots: the other way round the open panel
    // would still show four stages done and an enabled buy button.
    LayerMagicalSale::reset();
    if (auto* sale = dynamic_cast<LayerMagicalSale*>(host.getChildByName(layoutName(kPanelEntry)))) sale->refreshView();
    addNewPanel<LayerMagicalSaleComplete>(host, 0, LayerMagicalSaleComplete::kNodeName);
}

// Inside the win's batch.
void countWonStars(int, int stars) { LayerMagicalSale::addWonStars(stars); }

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
    d.shouldShow = [] { return LayerMagicalSale::remainingSeconds() >= 1 && LayerMagicalSale::shouldShow(); };
    d.markShown = &LayerMagicalSale::markShown;
    d.panels = {{static_cast<int>(ELayers::magicalSale), kPanelEntry, &createNode<LayerMagicalSale>}};
    d.icons = {{3199, false, &createNode<MagicalSaleIcon>}};
    d.arrivals = {{"magical sale", 20, true, nullptr, nullptr}};
    d.products = {{LayerMagicalSale::bundle().product, LayerMagicalSale::bundle().product, 100, &deliverBundle}};
    d.payWin = &countWonStars;
    // An empty list makes the next slot access load the stored one again.
    d.resetStatics = [] { LayerMagicalSale::configs.clear(); };
    FeatureRegistry::add(d);
}

}  // namespace game
