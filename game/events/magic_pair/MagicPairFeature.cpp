/*
 * Describes the event to the feature registry in a single descriptor: its clock, reset, arrival
 * panel, icon and tickets. The event's hooks are static functions passed by address, so the
 * registry can use them without an event layer existing.
 */
#include "game/events/magic_pair/MagicPairFeature.h"

#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/PendingPurchases.h"
#include "game/board/BoardBuildRules.h"
#include "game/bubbles/ColorBubble.h"
#include "game/events/magic_pair/LayerMagicPairEvent.h"
#include "game/ui/FeatureIcon.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

GAME_HIDDEN_FEATURE_ICON(MagicPairIcon)

void openEvent(engine::Node& lobby) {
    LayerMagicPairEvent::markShown();
    addNewPanel<LayerMagicPairEvent>(lobby, 0, layoutName(2317));
}

}  // namespace

void registerMagicPairEvent() {
    FeatureDescriptor d;
    d.name = "magic pair";
    d.kind = FeatureKind::timedEvent;
    d.type = static_cast<int>(EActivitiesType::magicPair);
    d.end = &LayerMagicPairEvent::runEnd;
    d.startLevel = 31;
    // 691200 seconds are 8 days, four times the run's 172800 seconds (2 days).
    d.cooldownSeconds = 691200;
    d.reset = &LayerMagicPairEvent::resetEventProgress;
    d.shouldShow = &LayerMagicPairEvent::shouldShow;
    d.markShown = &LayerMagicPairEvent::markShown;
    d.icons = {{3192, false, &createNode<MagicPairIcon>}};
    d.arrivals = {{"magic pair", 190, true, nullptr, &openEvent}};
    d.ticketShop = PendingPurchases::kFirstTicketShop;
    // Shop tickets go through changeTickets, so they land in the same stored count that
    // ticketCount reads.
    d.addShopTickets = &LayerMagicPairEvent::changeTickets;
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // new one can't simply go at the end. The channel is the same activity number as d.type.
    d.tickets = {.channel = static_cast<int>(EActivitiesType::magicPair),
                 .hudEntry = 2845,
                 .hudSlot = 0,
                 .bubbleOrder = 1,
                 .bubbleCard = kMagicPairTicketCard,
                 .bubbleTickets = &BoardBuildRules::eventTickets,
                 .remainingSeconds = &LayerMagicPairEvent::remainingSeconds,
                 .quitRow = 1,
                 .quitRowLayout = 1101};
    FeatureRegistry::add(d);
}

}  // namespace game
