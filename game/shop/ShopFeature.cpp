#include "game/shop/ShopFeature.h"

#include "game/base/FeatureRegistry.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/PendingPurchases.h"
#include "game/economy/GoodsGrant.h"
#include "game/economy/VideoRewardWatcher.h"
#include "game/shop/LayerPurchaseComplete.h"
#include "game/shop/LayerVideoOffer.h"
#include "game/shop/SaleKinds.h"
#include "game/shop/SaleOfferPanels.h"
#include "game/shop/SaleScheduler.h"
#include "game/ui/FeatureIcon.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

GAME_HIDDEN_FEATURE_ICON(SalesIcon)

constexpr int kVideoOfferEntry = 3233;

bool rotatingSaleDue() { return SaleScheduler::shouldShow(); }
void openRotatingSale(engine::Node&) { SaleScheduler::show(); }

void openVideoOffer(engine::Node& lobby) {
    const std::string name = layoutName(kVideoOfferEntry);
    if (!lobby.getChildByName(name)) addNewPanel<LayerVideoOffer>(lobby, 0, name);
}

// The watched offer video pays doubled.
void payVideoOffer(engine::Node& lobby) {
    if (engine::Node* offer = lobby.getChildByName(layoutName(kVideoOfferEntry))) offer->removeFromParent();
    if (!lobby.getChildByName("LayerWatchVideoX2Complete"))
        if (auto* reward = LayerVideoOfferReward::create()) lobby.addChild(reward, 1, "LayerWatchVideoX2Complete");
}

// Each bought offer closes its open panel, grants the goods of its row and shows the
// complete popup of its kind; the delivery holds the batch its pending mark is taken in.
void deliverSaleOffers(engine::Node& host) {
    for (int kind = 0; kind < SaleKinds::kCount; ++kind) {
        const SaleKind& offer = *SaleKinds::of(kind);
        if (!PendingPurchases::take(offer.product)) continue;
        closeChildNamed(host, offer.nodeNameEntry);
        grantGoods(offer.items, offer.each, offer.coins);
        LayerPurchaseComplete::type = kind;
        addNewPanel<LayerPurchaseComplete>(host, 0, "LayerPurchaseComplete");
    }
}

}  // namespace

void registerShop() {
    FeatureDescriptor d;
    d.name = "shop";
    d.kind = FeatureKind::lobbyPanel;
    d.panels = {{static_cast<int>(ELayers::superSale), 3155, &createNode<LayerSuperSale>},
                {static_cast<int>(ELayers::saleOfferPage), 3156, &createNode<SaleOfferPage>},
                {static_cast<int>(ELayers::seasonalOffer), 3157, &createNode<LayerSeasonalOffer>},
                {static_cast<int>(ELayers::sliderOfferB), 3158, &createNode<SliderOfferLayerB>},
                {static_cast<int>(ELayers::sliderOfferA), 3159, &createNode<SliderOfferLayerA>}};
    d.icons = {{3215, false, &createNode<SalesIcon>}};
    d.arrivals = {{"rotating sale", 80, false, &rotatingSaleDue, &openRotatingSale},
                  {"video offer", 220, true, &LayerVideoOffer::shouldShow, &openVideoOffer}};
    d.products = {{SaleKinds::kFirstProduct, SaleKinds::kLastProduct, 60, &deliverSaleOffers}};
    d.videoRequest = static_cast<int>(VideoRequestType::videoOffer);
    d.videoRewarded = &payVideoOffer;
    FeatureRegistry::add(d);
}

}  // namespace game
