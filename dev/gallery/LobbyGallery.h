#pragma once
// The gallery view of the level map: a lobby at level 5 (unless the store already holds a
// later level), entered as after a won level, so the level-start popup opens at its end.
#include "engine/core/Scene.h"

namespace game {

engine::Scene* createLobbyGalleryScene();

}  // namespace game
