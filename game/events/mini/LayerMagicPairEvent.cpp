/*
 * Reads and changes the stored ticket count; both fall back to 30, so a first change of 5 stores
 * 35.
 */
#include "game/events/mini/LayerMagicPairEvent.h"

#include "game/app/LocalClock.h"
#include "game/app/StoredValues.h"
#include "game/events/mini/TicketCount.h"

namespace game {

int LayerMagicPairEvent::ticketCount() { return getStoredCount(kTicketKey, kDefaultTickets); }

void LayerMagicPairEvent::changeTickets(int n) {
    setStoredInt(kTicketKey, changedTicketCount(getStoredInt(kTicketKey, kDefaultTickets), n));
}

}  // namespace game
