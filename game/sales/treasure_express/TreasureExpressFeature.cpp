#include "game/sales/treasure_express/TreasureExpressFeature.h"

#include <functional>
#include <utility>

#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/PendingPurchases.h"
#include "game/base/TicketChannel.h"
#include "game/board/BoardBuildRules.h"
#include "game/bubbles/ColorBubble.h"
#include "game/sales/treasure_express/LayerTreasureExpress.h"
#include "game/sales/treasure_express/LayerTreasureExpressComplete.h"
#include "game/sales/treasure_express/LayerTreasureExpressTickets.h"
#include "game/sales/treasure_express/TreasureExpressIcon.h"
#include "game/sales/treasure_express/TreasureExpressRules.h"
#include "game/tutorial/GuideFeatureLinks.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

using Rules = TreasureExpressRules;

constexpr int kChannel = static_cast<int>(EActivitiesType::treasureExpress);
constexpr int kPanelEntry = LayerTreasureExpress::kNodeNameEntry;

// Inside the delivery's batch: the purchase taken and the train's goods reach the file
// together, before the popup shows anything.
void deliverTrains(engine::Node& host) {
    for (int product : {Rules::kEvenProduct, Rules::kOddProduct}) {
        if (!PendingPurchases::take(product)) continue;
        Rules::grantTrain(product);
        addNewPanel<LayerTreasureExpressComplete>(host, 0, LayerTreasureExpressComplete::kNodeName);
        if (auto* express = openChildAs<LayerTreasureExpress>(host, kPanelEntry)) express->refreshView();
    }
}

// Inside the win's batch, before its paid mark; the level's count is spent with it.
void creditLevelTickets(int, int) {
    Rules::creditLevelTickets(TicketChannel::count(kChannel));
    TicketChannel::clear(kChannel);
}

// Before the level-complete panel: the credit the win's payment made, shown once.
bool showLevelTickets(engine::Node& parent, std::function<void()> done) {
    const Rules::Credit credit = Rules::lastCredit();
    if (!credit.made || Rules::remainingSeconds() < 1) return false;
    // One is up already: it opens the level-complete layer when it goes.
    if (parent.getChildByName(LayerTreasureExpressTickets::kNodeName)) return true;
    auto* popup = LayerTreasureExpressTickets::create(credit.before, credit.after, std::move(done));
    if (!popup) return false;
    Rules::forgetCredit();
    parent.addChild(popup, 0, LayerTreasureExpressTickets::kNodeName);
    return true;
}

}  // namespace

void registerTreasureExpressSale() {
    FeatureDescriptor d;
    d.name = "treasure express";
    d.kind = FeatureKind::sale;
    d.type = static_cast<int>(EActivitiesType::treasureExpress);
    d.end = &Rules::runEnd;
    d.startLevel = 31;
    d.cooldownSeconds = 432000;
    d.reset = &Rules::reset;
    d.icons = {{3198, false, &createNode<TreasureExpressIcon>}};
    d.products = {{Rules::kEvenProduct, Rules::kOddProduct, 80, &deliverTrains}};
    d.payWin = &creditLevelTickets;
    d.showWinPopup = &showLevelTickets;
    d.resetStatics = &Rules::forgetCredit;
    d.tickets = {.channel = kChannel,
                 .hudEntry = 2849,
                 .hudSlot = 4,
                 .hudPicture = "bubbles/ticket_treasure.png",
                 .bubbleOrder = 3,
                 .bubbleCard = kTreasureExpressTicketCard,
                 .bubbleTickets = &BoardBuildRules::eventTickets,
                 .remainingSeconds = &Rules::remainingSeconds,
                 .quitRow = 5,
                 .quitRowLayout = 1109};
    FeatureRegistry::add(d);
    // The guide's three steps (the icon, the spin button, the train) show while a run lasts.
    guideFeatureLinks().treasureExpressSecondsLeft = &Rules::remainingSeconds;
}

}  // namespace game
