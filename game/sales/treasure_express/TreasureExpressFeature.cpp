#include "game/sales/treasure_express/TreasureExpressFeature.h"

#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/PendingPurchases.h"
#include "game/board/BoardBuildRules.h"
#include "game/bubbles/ColorBubble.h"
#include "game/sales/treasure_express/LayerTreasureExpress.h"
#include "game/ui/FeatureIcon.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

GAME_HIDDEN_FEATURE_ICON(TreasureExpressIcon)

void deliverPacks(engine::Node& host) {
    for (int product : {32, 33}) {
        if (!PendingPurchases::take(product)) continue;
        LayerTreasureExpressComplete::grantPurchase(product);
        addNewPanel<LayerTreasureExpressComplete>(host, 0, "LayerSaleTreasureExpressComplete");
        if (auto* express = openChildAs<LayerTreasureExpress>(host, 81)) express->refreshView();
    }
}

}  // namespace

void registerTreasureExpressSale() {
    FeatureDescriptor d;
    d.name = "treasure express";
    d.kind = FeatureKind::sale;
    d.type = static_cast<int>(EActivitiesType::treasureExpress);
    d.end = &LayerTreasureExpress::runEnd;
    d.startLevel = 31;
    d.cooldownSeconds = 432000;
    d.reset = &LayerTreasureExpress::reset;
    d.icons = {{3198, false, &createNode<TreasureExpressIcon>}};
    d.products = {{32, 33, 80, &deliverPacks}};
    d.tickets = {.channel = static_cast<int>(EActivitiesType::treasureExpress),
                 .hudEntry = 2849,
                 .hudSlot = 4,
                 .bubbleOrder = 3,
                 .bubbleCard = kTreasureExpressTicketCard,
                 .bubbleTickets = &BoardBuildRules::eventTickets,
                 .remainingSeconds = &LayerTreasureExpress::remainingSeconds,
                 .quitRow = 5,
                 .quitRowLayout = 1109};
    FeatureRegistry::add(d);
}

}  // namespace game
