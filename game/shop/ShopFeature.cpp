/*
 * Describes the shop to the feature registry: its panels, icon, self-opening arrivals, products
 * and video reward, given as data and function pointers. The sale parts take their numbers from
 * the SaleKinds table, so the panels registered here and the goods delivered later come from the
 * same rows.
 */
#include "game/shop/ShopFeature.h"

#include "game/base/FeatureRegistry.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/PendingPurchases.h"
#include "game/economy/GoodsGrant.h"
#include "game/economy/VideoRewardWatcher.h"
#include "game/shop/LayerPurchaseComplete.h"
#include "game/shop/LayerSaleOffer.h"
#include "game/shop/LayerVideoOffer.h"
#include "game/shop/SaleKinds.h"
#include "game/shop/SaleScheduler.h"
#include "game/shop/SalesIcon.h"
#include "game/ui/FeatureIcon.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

constexpr int kVideoOfferEntry = 3233;
constexpr int kSalesIconEntry = 3215;

bool rotatingSaleDue() { return SaleScheduler::shouldShow(); }
void openRotatingSale(engine::Node&) { SaleScheduler::show(); }

void openVideoOffer(engine::Node& lobby) {
    const std::string name = layoutName(kVideoOfferEntry);
    // An offer already open under this name is kept instead of a second one being added.
    if (!lobby.getChildByName(name)) addNewPanel<LayerVideoOffer>(lobby, 0, name);
}

// Inside the batch that takes the host's report: paid before the reward popup shows it.
void payVideoOffer(engine::Node& lobby) {
    // Paid whether or not the offer is still open, and also when a reward popup is already
    // showing.
    LayerVideoOfferReward::payWatchedVideo();
    if (engine::Node* offer = lobby.getChildByName(layoutName(kVideoOfferEntry))) offer->removeFromParent();
    if (!lobby.getChildByName(LayerVideoOfferReward::kNodeName))
        addNewPanel<LayerVideoOfferReward>(lobby, 1, LayerVideoOfferReward::kNodeName);
}

// Each bought offer closes its open panel, grants the goods of its row and shows the
// complete popup of its kind; the delivery holds the batch its pending mark is taken in.
void deliverSaleOffers(engine::Node& host) {
    for (int kind = 0; kind < SaleKinds::kCount; ++kind) {
        // of() cannot give null here, since kind stays inside 0..4.
        const SaleKind& offer = *SaleKinds::of(kind);
        // Kinds without a pending purchase are skipped, so several purchases waiting together are
        // delivered in one pass.
        if (!PendingPurchases::take(offer.product)) continue;
        closeChildNamed(host, offer.nodeNameEntry);
        // Kind 1, for example, grants 2 of each of its four boosters and 92000 coins; kind 4 has
        // an empty item list and grants 135000 coins alone.
        grantGoods(offer.items, offer.each, offer.coins);
        // A static member carries the kind to the popup, so it is set before the popup is created.
        LayerPurchaseComplete::type = kind;
        addNewPanel<LayerPurchaseComplete>(host, 0, LayerPurchaseComplete::kNodeName);
    }
}

}  // namespace

void registerShop() {
    FeatureDescriptor d;
    d.name = "shop";
    d.kind = FeatureKind::lobbyPanel;
    // Indexed by kind, so the order has to match the rows of SaleKinds: a swap would open one
    // offer's panel under another's id and node name.
    engine::Node* (*const panelFactories[SaleKinds::kCount])() = {
        &createNode<LayerSuperSale>, &createNode<SaleOfferPage>, &createNode<LayerSeasonalOffer>,
        &createNode<SliderOfferLayerB>, &createNode<SliderOfferLayerA>};
    for (int kind = 0; kind < SaleKinds::kCount; ++kind) {
        const SaleKind& offer = *SaleKinds::of(kind);
        d.panels.push_back({offer.panelId, offer.nodeNameEntry, panelFactories[kind]});
    }
    d.icons = {{kSalesIconEntry, false, &createNode<SalesIcon>}};
    d.arrivals = {{"rotating sale", 80, false, &rotatingSaleDue, &openRotatingSale},
                  {"video offer", 220, true, &LayerVideoOffer::shouldShow, &openVideoOffer}};
    // One function delivers the whole range 13..17 and finds the bought kinds itself; a row with a
    // product outside the range needs the range widened too.
    d.products = {{SaleKinds::kFirstProduct, SaleKinds::kLastProduct, 60, &deliverSaleOffers}};
    d.videoRequest = static_cast<int>(VideoRequestType::videoOffer);
    d.videoRewarded = &payVideoOffer;
    FeatureRegistry::add(d);
}

}  // namespace game
