/*
 * Applies a ticket change: stored -3 with delta 5 gives 5.
 */
#include "game/base/TicketCount.h"

#include "game/base/CountMath.h"

namespace game {

int changedTicketCount(int stored, int delta) { return stored < 0 ? delta : saturatedSum(stored, delta); }

}  // namespace game
