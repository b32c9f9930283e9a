#pragma once
#include "engine/core/Scene.h"

namespace game {

// The lobby as a player comes back to it from a level after the farm pass season's last level
// was won (level 201 at least in season 0): its arrival popups open the season-end popup.
engine::Scene* createFarmSeasonEndGalleryScene();

}  // namespace game
