/*
 * Keeps the dice as one stored number, read through the count reader and changed by floored
 * addition.
 */
#include "game/events/board/LayerPropertyBoard.h"

#include "game/app/CountMath.h"
#include "game/app/StoredValues.h"

namespace game {

int LayerPropertyBoard::diceCount() { return getStoredCount(kDiceKey, kDefaultDice); }

void LayerPropertyBoard::addDice(int n) { setStoredInt(kDiceKey, flooredSum(diceCount(), n)); }

}  // namespace game
