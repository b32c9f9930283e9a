/*
 * Registers a side-game entry that carries nothing but the merge game's ticket description: the
 * channel, the HUD place, the bubble look and the quit row. The tickets for bubbles and the
 * season's remaining seconds are given as functions, so both are worked out when asked;
 * remainingSeconds answers -1 when no season is running.
 */
#include "game/merge/MergeTickets.h"

#include "game/base/FeatureRegistry.h"
#include "game/board/BoardBuildRules.h"
#include "game/bubbles/ColorBubble.h"
#include "game/merge/LayerMerge.h"

namespace game {

void registerMergeTickets() {
    FeatureRegistry::add({.name = "merge",
                          .kind = FeatureKind::sideGame,
                          .type = -1,
                          .tickets = {.channel = kMergeTicketChannel,
                                      .hudEntry = 2847,
                                      .hudSlot = 2,
                                      .bubbleOrder = 0,
                                      .bubbleCard = ColorBubble::kMergeCard,
                                      .bubbleTickets = &BoardBuildRules::mergeTickets,
                                      .remainingSeconds = &LayerMerge::remainingSeconds,
                                      .quitRow = 3,
                                      .quitRowLayout = 1105}});
}

}  // namespace game
