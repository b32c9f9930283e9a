/*
 * Turns an item into its slot among four shared flags, so item 5 gives index 2.
 */
#include "game/economy/PreLevelBoosterChoice.h"

namespace game {

bool* PreLevelBoosterChoice::flag(GameItem item) {
    const int index = itemNumber(item) - itemNumber(GameItem::preLevelBoosterA);
    return index >= 0 && index < kCount ? &chosen[index] : nullptr;
}

void PreLevelBoosterChoice::clear() {
    for (bool& f : chosen) f = false;
}

}  // namespace game
