/*
 * Adds the monkey run's ticket descriptor to the feature registry. It names no bubble, countdown
 * or quit-row fields, so those keep the defaults of the struct.
 */
#include "game/events/monkey_run/MonkeyRunTickets.h"

#include "game/base/FeatureRegistry.h"

namespace game {

void registerMonkeyRunTickets() {
    FeatureRegistry::add({.name = "monkey run",
                          .kind = FeatureKind::timedEvent,
                          .type = kMonkeyRunType,
                          .tickets = {.channel = kMonkeyRunType,
                                      .hudEntry = -1,
                                      .hudSlot = 1}});
}

}  // namespace game
