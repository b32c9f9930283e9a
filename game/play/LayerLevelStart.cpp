#include "game/play/LayerLevelStart.h"

namespace game {

bool LayerLevelStart::isSelect[kBoosterCount] = {false, false, false, false};

bool* LayerLevelStart::selectFlag(GameItem item) {
    const int index = itemNumber(item) - itemNumber(GameItem::preLevelBoosterA);
    return index >= 0 && index < kBoosterCount ? &isSelect[index] : nullptr;
}

void LayerLevelStart::clearSelection() {
    for (bool& flag : isSelect) flag = false;
}

}  // namespace game
