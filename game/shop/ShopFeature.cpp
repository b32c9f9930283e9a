#include "game/shop/ShopFeature.h"

#include <vector>

#include "game/base/FeatureRegistry.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/PendingPurchases.h"
#include "game/economy/GoodsGrant.h"
#include "game/economy/VideoRewardWatcher.h"
#include "game/shop/LayerPurchaseComplete.h"
#include "game/shop/LayerVideoOffer.h"
#include "game/shop/SaleOfferPanels.h"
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

// Inside the batch that takes the host's report: paid before the reward popup shows it.
void payVideoOffer(engine::Node& lobby) {
    LayerVideoOfferReward::payWatchedVideo();
    if (engine::Node* offer = lobby.getChildByName(layoutName(kVideoOfferEntry))) offer->removeFromParent();
    if (!lobby.getChildByName(LayerVideoOfferReward::kNodeName))
        addNewPanel<LayerVideoOfferReward>(lobby, 1, LayerVideoOfferReward::kNodeName);
}

struct SaleOffer {
    int product;
    int panelEntry;
    std::vector<GameItem> items;
    int each;
    int coins;
    int type;
};

void deliverSaleOffers(engine::Node& host) {
    using G = GameItem;
    const SaleOffer offers[] = {
        {17, 3155, {G::plusFiveBubbles, G::wildBubble, G::undo, G::preLevelBoosterA, G::preLevelBoosterC, G::preLevelBoosterB, G::preLevelBoosterD}, 2, 70000, 0},
        {16, 3156, {G::preLevelBoosterA, G::preLevelBoosterC, G::preLevelBoosterB, G::preLevelBoosterD}, 2, 92000, 1},
        {15, 3157, {G::plusFiveBubbles, G::wildBubble, G::undo, G::preLevelBoosterA, G::preLevelBoosterC, G::preLevelBoosterB, G::preLevelBoosterD}, 2, 12000, 2},
        {14, 3158, {G::wildBubble}, 11, 96000, 3},
        {13, 3159, {}, 0, 135000, 4},
    };
    for (const SaleOffer& offer : offers) {
        if (!PendingPurchases::take(offer.product)) continue;
        closeChildNamed(host, offer.panelEntry);
        grantGoods(offer.items, offer.each, offer.coins);
        LayerPurchaseComplete::type = offer.type;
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
    d.products = {{13, 17, 60, &deliverSaleOffers}};
    d.videoRequest = static_cast<int>(VideoRequestType::videoOffer);
    d.videoRewarded = &payVideoOffer;
    FeatureRegistry::add(d);
}

}  // namespace game
