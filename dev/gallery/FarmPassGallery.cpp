#include "dev/gallery/FarmPassGallery.h"

#include "game/base/SceneSwitch.h"
#include "game/level/LevelDataStore.h"
#include "game/lobby/SceneLobby.h"
#include "game/passes/FarmPassRules.h"

namespace game {

engine::Scene* createFarmSeasonEndGalleryScene() {
    const int seasonEnd = (FarmPassRules::season() + 1) * FarmPassRules::kSeasonLevels + 1;
    if (LevelDataStore::currentLevel() < seasonEnd) LevelDataStore::setCurrentLevel(seasonEnd);
    // Not at launch: the season end waits for a lobby the player comes back to.
    SceneLobby::fromType = EnterLevelFromType::levelLeft;
    return SceneLobby::createScene();
}

}  // namespace game
