/*
 * Registers the treasure express as a sale whose descriptor holds its type and ticket settings.
 */
#include "game/sales/treasure_express/TreasureExpressTickets.h"

#include "game/base/FeatureRegistry.h"
#include "game/board/BoardBuildRules.h"
#include "game/bubbles/ColorBubble.h"
#include "game/sales/treasure_express/LayerTreasureExpress.h"

namespace game {

void registerTreasureExpressTickets() {
    // The sale type doubles as the ticket channel, so both must stay the same number. Members not
    // named here keep their defaults. The two function addresses are stored, not called, so the
    // time left is read when it is needed.
    FeatureRegistry::add({.name = "treasure express",
                          .kind = FeatureKind::sale,
                          .type = kTreasureExpressType,
                          .tickets = {.channel = kTreasureExpressType,
                                      .hudEntry = 2849,
                                      .hudSlot = 4,
                                      .bubbleOrder = 3,
                                      .bubbleCard = ColorBubble::kTreasureExpressCard,
                                      .bubbleTickets = &BoardBuildRules::eventTickets,
                                      .remainingSeconds = &LayerTreasureExpress::remainingSeconds,
                                      .quitRow = 5,
                                      .quitRowLayout = 1109}});
}

}  // namespace game
