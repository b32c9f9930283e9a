/*
 * Describes the wish wheel to the feature registry as a timed event, in one record that also holds
 * what its level tickets need in the HUD, as bubbles and in the quit panel.
 */
#include "game/events/wish_wheel/WishWheelTickets.h"

#include "game/base/FeatureRegistry.h"
#include "game/board/BoardBuildRules.h"
#include "game/bubbles/ColorBubble.h"
#include "game/events/wish_wheel/LayerWishWheel.h"

namespace game {

void registerWishWheelTickets() {
    // The event type doubles as the ticket channel, so both fields hold 8. The ticket source and
    // the remaining time are handed over by address: neither is read at registration.
    FeatureRegistry::add({.name = "wish wheel",
                          .kind = FeatureKind::timedEvent,
                          .type = kWishWheelType,
                          .tickets = {.channel = kWishWheelType,
                                      .hudEntry = 2848,
                                      .hudSlot = 3,
                                      .bubbleOrder = 2,
                                      .bubbleCard = ColorBubble::kWishWheelCard,
                                      .bubbleTickets = &BoardBuildRules::eventTickets,
                                      .remainingSeconds = &LayerWishWheel::remainingSeconds,
                                      .quitRow = 4,
                                      .quitRowLayout = 1107}});
}

}  // namespace game
