#include "game/villa/LayerVillaRoom.h"

#include "game/base/StoredValues.h"

namespace game {

int LayerVillaRoom::m_petIndex = 0;
LayerVillaRoom* LayerVillaRoom::instance = nullptr;
bool LayerVillaRoom::isShow_ = false;

LayerVillaRoom::~LayerVillaRoom() {
    if (instance == this) instance = nullptr;
}

int LayerVillaRoom::starCount() { return getStoredCount(kStarCountKey, 0); }

void LayerVillaRoom::setStarCount(int n) { setStoredInt(kStarCountKey, n); }

}  // namespace game
