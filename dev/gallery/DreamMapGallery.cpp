/*
 * Shows either the dream board's map or one of its two reward popups over a new lobby, with the
 * stored level raised to at least 5.
 */
#include "dev/gallery/DreamMapGallery.h"

#include "engine/core/Scene.h"
#include "game/base/LayoutNames.h"
#include "game/events/dream_board/LayerDreamBoardMap.h"
#include "game/events/dream_board/LayerDreamRewardPopup.h"
#include "game/level/LevelDataStore.h"
#include "game/lobby/SceneLobby.h"

namespace game {

namespace {

// The lobby's node name of the map (its panel entry).
constexpr int kMapNodeEntry = 3236;

}  // namespace

engine::Scene* createDreamMapGalleryScene(DreamMapGalleryShow show) {
    if (LevelDataStore::currentLevel() < 5) LevelDataStore::setCurrentLevel(5);
    engine::Scene* lobby = SceneLobby::createScene();
    if (!lobby) return nullptr;
    // The map is the one case that returns here, with or without its layer.
    if (show == DreamMapGalleryShow::map) {
        if (engine::Node* map = LayerDreamBoardMap::create()) lobby->addChild(map, 0, layoutName(kMapNodeEntry));
        return lobby;
    }
    // Only the two popup values get this far, so whatever is not the milestone is the completed
    // board.
    LayerDreamRewardPopup::open(*lobby, show == DreamMapGalleryShow::milestone ? LayerDreamRewardPopup::Kind::milestone
                                                                             : LayerDreamRewardPopup::Kind::boardComplete);
    return lobby;
}

}  // namespace game
