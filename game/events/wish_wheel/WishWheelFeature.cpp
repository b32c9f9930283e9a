/*
 * Registers the wish wheel with its run clock, reset, icon, pack and ticket settings. The pack's
 * delivery runs through deliverPack, which grants the goods, adds the reward popup, resets the
 * wheel and refreshes it if it is open.
 */
#include "game/events/wish_wheel/WishWheelFeature.h"

#include "game/base/ActivityTypes.h"
#include "game/base/FeatureRegistry.h"
#include "game/base/PendingPurchases.h"
#include "game/board/BoardBuildRules.h"
#include "game/bubbles/ColorBubble.h"
#include "game/events/wish_wheel/LayerWishWheel.h"
#include "game/ui/FeatureIcon.h"
#include "game/ui/PanelAdding.h"

namespace game {

namespace {

GAME_HIDDEN_FEATURE_ICON(WishWheelIcon)

constexpr int kPack = 31;

void deliverPack(engine::Node& host) {
    // Without a pending purchase of the pack nothing is granted, and the wheel keeps its state.
    if (!PendingPurchases::take(kPack)) return;
    LayerWishWheelReward::grantPurchase(kPack);
    addNewPanel<LayerWishWheelReward>(host, 0, "LayerWishWheelComplete");
    // Has to come before the refresh, so that a redraw finds the new values.
    LayerWishWheel::reset();
    if (auto* wheel = openChildAs<LayerWishWheel>(host, 3164)) wheel->refreshView();
}

}  // namespace

void registerWishWheelEvent() {
    FeatureDescriptor d;
    d.name = "wish wheel";
    d.kind = FeatureKind::timedEvent;
    d.type = static_cast<int>(EActivitiesType::wishWheel);
    d.end = &LayerWishWheel::runEnd;
    d.startLevel = 31;
    // Five days, against a run of one day (86400 s).
    d.cooldownSeconds = 432000;
    d.reset = &LayerWishWheel::reset;
    d.icons = {{3197, false, &createNode<WishWheelIcon>}};
    d.products = {{kPack, kPack, 90, &deliverPack}};
    // Designated initializers must follow the order in which the members are declared; a new one
    // cannot simply go last.
    d.tickets = {.channel = static_cast<int>(EActivitiesType::wishWheel),
                 .hudEntry = 2848,
                 .hudSlot = 3,
                 .bubbleOrder = 2,
                 .bubbleCard = kWishWheelTicketCard,
                 .bubbleTickets = &BoardBuildRules::eventTickets,
                 .remainingSeconds = &LayerWishWheel::remainingSeconds,
                 .quitRow = 4,
                 .quitRowLayout = 1107};
    FeatureRegistry::add(d);
}

}  // namespace game
