/*
 * Reuses the dream board gallery scene and opens the gift popup on the board found in it by node
 * name.
 */
#include "dev/gallery/DreamGiftGallery.h"

#include "dev/gallery/DreamBoardGallery.h"
#include "engine/core/Scene.h"
#include "game/base/LayoutNames.h"
#include "game/events/dream_board/LayerDreamGiftPopup.h"

namespace game {

namespace {

// Has to match the entry under which the board scene adds its layer, or the lookup fails.
constexpr int kBoardNodeEntry = 3235;
constexpr int kShownCoins = 3100;

}  // namespace

engine::Scene* createDreamGiftGalleryScene() {
    engine::Scene* scene = createDreamBoardGalleryScene();
    engine::Node* board = scene ? scene->getChildByName(layoutName(kBoardNodeEntry)) : nullptr;
    if (board) LayerDreamGiftPopup::open(*board, {GameItem::coins, kShownCoins}, nullptr);
    return scene;
}

}  // namespace game
