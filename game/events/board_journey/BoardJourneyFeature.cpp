#include "game/events/board_journey/BoardJourneyFeature.h"

#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/PendingPurchases.h"
#include "game/events/board_journey/BoardJourneyIcon.h"
#include "game/events/board_journey/BoardJourneyWinTicketsPanel.h"
#include "game/events/board_journey/LayerBoardJourney.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

constexpr int kPanelEntry = 1330;

bool superDiceRunning() { return LayerBoardJourney::superDiceTimeLeft() >= 1; }

void deliverExtraCoins(engine::Node& host) {
    for (int product : {40, 41, 42}) {
        if (!PendingPurchases::take(product)) continue;
        LayerBoardJourneyExtraCoinsBought::buyIndex = product + 50;
        LayerBoardJourneyExtraCoinsBought::grantPurchase(product);
        addNewPanel<LayerBoardJourneyExtraCoinsBought>(host, 0, "LayerAsiaJourneyShopExtraCoinsComplete");
        if (auto* journey = openChildAs<LayerBoardJourney>(host, kPanelEntry)) journey->animatePendingPathPoints();
        closeChildNamed(host, 3169);
    }
}

void deliverSuperDice(engine::Node& host) {
    for (int product : {43, 44, 45}) {
        if (!PendingPurchases::take(product)) continue;
        LayerBoardJourneySuperDiceBought::buyIndex = product + 50;
        LayerBoardJourneySuperDiceBought::grantPurchase(product);
        addNewPanel<LayerBoardJourneySuperDiceBought>(host, 0, "LayerAsiaJourneyShopSuperDiceComplete");
        if (auto* journey = openChildAs<LayerBoardJourney>(host, kPanelEntry)) journey->refreshView();
    }
}

}  // namespace

void registerBoardJourneyEvent() {
    FeatureDescriptor d;
    d.name = "board journey";
    d.kind = FeatureKind::timedEvent;
    d.type = static_cast<int>(EActivitiesType::boardJourney);
    d.end = &LayerBoardJourney::runEnd;
    d.startLevel = 31;
    d.cooldownSeconds = 432000;
    d.reset = &LayerBoardJourney::reset;
    d.shouldShow = &LayerBoardJourney::shouldShow;
    d.markShown = &LayerBoardJourney::markShown;
    d.panels = {{static_cast<int>(ELayers::boardJourney), kPanelEntry, &createNode<LayerBoardJourney>}};
    d.icons = {{3202, false, &createNode<BoardJourneyIcon>}};
    d.winPanel = {BoardJourneyWinTicketsPanel::kColumnRank, BoardJourneyWinTicketsPanel::kNodeNameEntry,
                  &BoardJourneyWinTicketsPanel::createForLastWin};
    d.arrivals = {{"board journey", 50, true, nullptr, nullptr}};
    d.products = {{40, 42, 140, &deliverExtraCoins}, {43, 45, 150, &deliverSuperDice}};
    d.items = {{GameItem::journeyDice, nullptr, &LayerBoardJourney::addDice, &superDiceRunning}};
    d.resetStatics = [] { LayerBoardJourney::configs.clear(); };
    FeatureRegistry::add(d);
}

}  // namespace game
