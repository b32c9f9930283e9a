/*
 * Keeps the event's tickets under one stored key; reading and changing share the default, so
 * adding 5 with nothing stored gives 35.
 */
#include "game/events/magic_pair/LayerMagicPairEvent.h"

#include "game/base/LocalClock.h"
#include "game/base/StoredValues.h"
#include "game/base/TicketCount.h"

namespace game {

int LayerMagicPairEvent::ticketCount() { return getStoredCount(kTicketKey, kDefaultTickets); }

void LayerMagicPairEvent::changeTickets(int n) {
    setStoredInt(kTicketKey, changedTicketCount(getStoredInt(kTicketKey, kDefaultTickets), n));
}

}  // namespace game
