/*
 * Opens one of the jigsaw event's popups over a real lobby. The requested enumerator selects both
 * the popup, made by createPopup, and the node name it is added under, given by nodeName, so the
 * two switches have to be extended together. The stored level is raised before the lobby is built,
 * and a popup that can't be created leaves the plain lobby.
 */
#include "dev/gallery/JigsawGallery.h"

#include <string>

#include "engine/core/Scene.h"
#include "game/base/LayoutNames.h"
#include "game/events/jigsaw/JigsawPacks.h"
#include "game/events/jigsaw/JigsawRules.h"
#include "game/events/jigsaw/LayerJigsawComplete.h"
#include "game/events/jigsaw/LayerJigsawConvert.h"
#include "game/events/jigsaw/LayerJigsawHelp.h"
#include "game/events/jigsaw/LayerJigsawReward.h"
#include "game/events/jigsaw/LayerJigsawShop.h"
#include "game/level/LevelDataStore.h"
#include "game/lobby/SceneLobby.h"

namespace game {

namespace {

// As the event layer and the purchase delivery add them: over the lobby at z-order 0, so a
// bought pack's popup comes over the shop.
constexpr int kOverLobbyZ = 0;

// The switch has no default, so a compiler with switch warnings on can point out a new enumerator
// that has no case. The null after it covers a value outside the enum.
engine::Node* createPopup(JigsawGalleryPopup popup) {
    switch (popup) {
        case JigsawGalleryPopup::shop: return LayerJigsawShop::create();
        case JigsawGalleryPopup::help: return LayerJigsawHelp::create();
        case JigsawGalleryPopup::reward: {
            // A piece face's reward, as the picture's tenth piece comes.
            JigsawRules::Throw paid;
            // The outcome is filled in by hand and no throw is played, so the popup shows the same
            // reward each time. Both face fields get the same number.
            paid.outcome = JigsawRules::ThrowOutcome::reward;
            paid.face = 4;
            paid.shownFace = 4;
            paid.item = GameItem::jigsawPiece;
            paid.amount = 1;
            return LayerJigsawReward::create(paid, nullptr);
        }
        case JigsawGalleryPopup::convert: return LayerJigsawConvert::create(JigsawRules::kFaceCoins);
        case JigsawGalleryPopup::complete: return LayerJigsawComplete::create(JigsawPacks::kLastProduct);
    }
    return nullptr;
}

// Some names are constants of the popup's class, while the shop's is looked up through layoutName.
// The string is returned by value, so either source works for the caller.
std::string nodeName(JigsawGalleryPopup popup) {
    switch (popup) {
        case JigsawGalleryPopup::shop: return layoutName(LayerJigsawShop::kNodeNameEntry);
        case JigsawGalleryPopup::help: return LayerJigsawHelp::kNodeName;
        case JigsawGalleryPopup::reward: return LayerJigsawReward::kNodeName;
        case JigsawGalleryPopup::convert: return LayerJigsawConvert::kNodeName;
        case JigsawGalleryPopup::complete: return LayerJigsawComplete::kNodeName;
    }
    return "";
}

}  // namespace

engine::Scene* createJigsawGalleryScene(JigsawGalleryPopup popup) {
    // The level is only ever raised: a stored 3 becomes 5, while a stored 12 stays.
    if (LevelDataStore::currentLevel() < 5) LevelDataStore::setCurrentLevel(5);
    engine::Scene* lobby = SceneLobby::createScene();
    if (!lobby) return nullptr;
    if (engine::Node* shown = createPopup(popup)) lobby->addChild(shown, kOverLobbyZ, nodeName(popup));
    return lobby;
}

}  // namespace game
