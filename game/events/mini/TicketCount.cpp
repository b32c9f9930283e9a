/*
 * Works out a new ticket count: 30 changed by 5 gives 35, -1 gives 5.
 */
#include "game/events/mini/TicketCount.h"

#include "game/app/CountMath.h"

namespace game {

int changedTicketCount(int stored, int delta) { return stored < 0 ? delta : saturatedSum(stored, delta); }

}  // namespace game
