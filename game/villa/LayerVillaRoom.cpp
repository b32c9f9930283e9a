#include "game/villa/LayerVillaRoom.h"

namespace game {

int LayerVillaRoom::m_petIndex = 0;
LayerVillaRoom* LayerVillaRoom::instance = nullptr;
bool LayerVillaRoom::isShow_ = false;

LayerVillaRoom::~LayerVillaRoom() {
    if (instance == this) instance = nullptr;
}

}  // namespace game
