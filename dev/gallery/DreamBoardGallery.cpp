/*
 * Opens the dream board's layer over a freshly made lobby, after raising the stored level to at
 * least 5.
 */
#include "dev/gallery/DreamBoardGallery.h"

#include "engine/core/Scene.h"
#include "game/base/LayoutNames.h"
#include "game/events/dream_board/LayerDreamBoard.h"
#include "game/level/LevelDataStore.h"
#include "game/lobby/SceneLobby.h"

namespace game {

namespace {

// The lobby's node name of the board (its panel entry).
constexpr int kBoardNodeEntry = 3235;

}  // namespace

engine::Scene* createDreamBoardGalleryScene() {
    if (LevelDataStore::currentLevel() < 5) LevelDataStore::setCurrentLevel(5);
    engine::Scene* lobby = SceneLobby::createScene();
    if (!lobby) return nullptr;
    // If the layer cannot be created, the lobby is returned without it; a lookup by this name then
    // finds nothing.
    if (engine::Node* board = LayerDreamBoard::create()) lobby->addChild(board, 0, layoutName(kBoardNodeEntry));
    return lobby;
}

}  // namespace game
