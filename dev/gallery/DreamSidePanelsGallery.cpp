/*
 * Opens one of the dream board's side panels over a new lobby, with the stored level raised to at
 * least 5. The shop attaches itself through its own open call, while the help page and the pack
 * popup are created here and added under their classes' own z-order and node name.
 */
#include "dev/gallery/DreamSidePanelsGallery.h"

#include "engine/core/Scene.h"
#include "game/events/dream_board/DreamDicePacks.h"
#include "game/events/dream_board/LayerDreamBoardHelp.h"
#include "game/events/dream_board/LayerDreamDicePackBought.h"
#include "game/events/dream_board/LayerDreamDiceShop.h"
#include "game/level/LevelDataStore.h"
#include "game/lobby/SceneLobby.h"

namespace game {

engine::Scene* createDreamSidePanelGalleryScene(DreamSidePanel popup) {
    if (LevelDataStore::currentLevel() < 5) LevelDataStore::setCurrentLevel(5);
    engine::Scene* lobby = SceneLobby::createScene();
    if (!lobby) return nullptr;
    switch (popup) {
        case DreamSidePanel::shop: LayerDreamDiceShop::open(*lobby); break;
        case DreamSidePanel::help:
            if (auto* help = LayerDreamBoardHelp::create())
                lobby->addChild(help, LayerDreamBoardHelp::kZOrder, LayerDreamBoardHelp::kNodeName);
            break;
        case DreamSidePanel::packBought:
            if (auto* bought = LayerDreamDicePackBought::create()) {
                lobby->addChild(bought, LayerDreamDicePackBought::kZOrder, LayerDreamDicePackBought::kNodeName);
                // Packs are counted from 0, so the count minus one is the index of the last one.
                bought->show(DreamDicePacks::kPackCount - 1);
            }
            break;
    }
    return lobby;
}

}  // namespace game
