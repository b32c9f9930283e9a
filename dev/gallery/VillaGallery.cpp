#include "dev/gallery/VillaGallery.h"

#include "engine/core/Scene.h"
#include "game/base/BuildRecord.h"
#include "game/economy/CoinCounter.h"
#include "game/level/LevelDataStore.h"
#include "game/lobby/SceneLobby.h"
#include "game/villa/LayerVillaGuide.h"
#include "game/villa/LayerVillaOverview.h"
#include "game/villa/VillaProgressItem.h"

namespace game {

namespace {

// Above the lobby's own layers and popups, below the coins that fly to its wallet.
constexpr int kOverLobbyZ = CoinCounter::kCoinZOrder - 1;

engine::Scene* villaLobby() {
    if (LevelDataStore::currentLevel() < 5) LevelDataStore::setCurrentLevel(5);
    return SceneLobby::createScene();
}

// The villa shows behind the lobby once both build areas are built; items not yet built are
// marked built in their first look, so the guide stands over the room it points into.
void buildBothAreas() {
    BuildRecord record = BuildRecord::load();
    for (int area = 0; area < BuildRecord::kAreas; ++area) {
        for (int item = 0; item < BuildRecord::kItemCount[area]; ++item) {
            const int slot = BuildRecord::itemSlot(area, item);
            if (record.slot(slot) == 0) record.setSlot(slot, 1);
        }
    }
    record.save();
}

}  // namespace

engine::Scene* createVillaOverviewGalleryScene(bool unlocking) {
    VillaProgressItem::bShowVillaGift = unlocking;
    engine::Scene* lobby = villaLobby();
    if (!lobby) return nullptr;
    if (LayerVillaOverview* overview = LayerVillaOverview::openOn(*lobby)) overview->setLocalZOrder(kOverLobbyZ);
    return lobby;
}

engine::Scene* createVillaGuideGalleryScene() {
    buildBothAreas();
    engine::Scene* lobby = villaLobby();
    if (!lobby) return nullptr;
    LayerVillaGuide* guide = LayerVillaGuide::create();
    if (!guide) return lobby;
    lobby->addChild(guide, kOverLobbyZ);
    guide->show(1);
    return lobby;
}

}  // namespace game
