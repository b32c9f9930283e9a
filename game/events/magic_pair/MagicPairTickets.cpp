/*
 * Adds one descriptor to the feature registry for the magic pair's tickets. It holds plain
 * constants and two function pointers.
 */
#include "game/events/magic_pair/MagicPairTickets.h"

#include "game/base/FeatureRegistry.h"
#include "game/board/BoardBuildRules.h"
#include "game/bubbles/ColorBubble.h"
#include "game/events/magic_pair/LayerMagicPairEvent.h"

namespace game {

void registerMagicPairTickets() {
    // The two & entries store functions, so ticket amounts and seconds left are worked out when
    // they are called, not at registration. Designated initializers must keep the order in which
    // the struct declares its fields.
    FeatureRegistry::add({.name = "magic pair",
                          .kind = FeatureKind::timedEvent,
                          .type = kMagicPairType,
                          .tickets = {.channel = kMagicPairType,
                                      .hudEntry = 2845,
                                      .hudSlot = 0,
                                      .bubbleOrder = 1,
                                      .bubbleCard = ColorBubble::kMagicPairCard,
                                      .bubbleTickets = &BoardBuildRules::eventTickets,
                                      .remainingSeconds = &LayerMagicPairEvent::remainingSeconds,
                                      .quitRow = 1,
                                      .quitRowLayout = 1101}});
}

}  // namespace game
