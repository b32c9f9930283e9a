/*
 * Changes the monkey run's stored tickets and holds the amounts and items that the purchase popup
 * shows.
 */
#include "game/events/monkey_run/LayerMonkeyRunEvent.h"

#include "game/base/StoredValues.h"
#include "game/base/TicketCount.h"

namespace game {

int LayerMonkeyRunPurchaseComplete::type = 0;

int LayerMonkeyRunEvent::ticketCount() { return getStoredCount(kTicketKey, kDefaultTickets); }

void LayerMonkeyRunEvent::changeTickets(int n) {
    setStoredInt(kTicketKey, changedTicketCount(getStoredInt(kTicketKey, kDefaultTickets), n));
}

void LayerMonkeyRunPurchaseComplete::setRewardCounts(int items, int coins, int tickets) {
    counts_[0] = items;
    counts_[1] = coins;
    counts_[2] = tickets;
}

// Each slot pairs with the same slot of setRewardCounts: the booster first, the coins second, the
// tickets third. A changed order would show an amount beside the wrong item.
void LayerMonkeyRunPurchaseComplete::setRewardItems(GameItem first, GameItem second, GameItem third) {
    items_[0] = first;
    items_[1] = second;
    items_[2] = third;
}

}  // namespace game
