#include "game/events/property_board/LayerPropertyBoard.h"

#include "game/base/CountMath.h"
#include "game/base/StoredValues.h"

namespace game {

int LayerPropertyBoard::diceCount() { return getStoredCount(kDiceKey, kDefaultDice); }

void LayerPropertyBoard::addDice(int n) { setStoredInt(kDiceKey, flooredSum(diceCount(), n)); }

}  // namespace game
