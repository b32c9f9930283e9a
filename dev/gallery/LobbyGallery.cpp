/*
 * Raises the stored level to at least 5 and marks the entry as levelWon before building the lobby.
 */
#include "dev/gallery/LobbyGallery.h"

#include "game/level/LevelDataStore.h"
#include "game/lobby/SceneLobby.h"

namespace game {

engine::Scene* createLobbyGalleryScene() {
    if (LevelDataStore::currentLevel() < 5) LevelDataStore::setCurrentLevel(5);
    SceneLobby::fromType = EnterLevelFromType::levelWon;
    return SceneLobby::createScene();
}

}  // namespace game
