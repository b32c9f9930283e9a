/*
 * Makes scenes for single popups, most of them on an otherwise empty scene built by sceneWith. The
 * lives refill is shown over a lobby instead, and the credits are opened on top of the settings
 * scene. Stored values and static fields that a popup depends on are set before it is created.
 */
#include "dev/gallery/PopupGallery.h"

#include "engine/core/Scene.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/base/StoredValues.h"
#include "game/economy/LayerLives.h"
#include "game/level/LevelDataStore.h"
#include "game/lobby/SceneLobby.h"
#include "game/play/LayerLevelFailed.h"
#include "game/popups/LayerCoinStore.h"
#include "game/popups/LayerCredits.h"
#include "game/popups/LayerLivesRefill.h"
#include "game/popups/LayerSettings.h"

namespace game {

namespace {

constexpr int kGalleryLifeSeconds = 600;
// Above the lobby's own layers and popups.
constexpr int kOverLobbyZ = 1000;

// A popup that couldn't be created gives null, not an empty scene, so callers can pass the result
// of create() straight in. The name lets the popup be found again with getChildByName.
engine::Scene* sceneWith(engine::Node* popup, const char* name) {
    engine::Scene* scene = engine::Scene::create();
    if (!scene || !popup) return nullptr;
    scene->addChild(popup, 0, name);
    return scene;
}

}  // namespace

engine::Scene* createLivesRefillGalleryScene() {
    // The timer start is written after the lives are set to 0, so the value given here is the one
    // that stands.
    LayerLives::setLives(0);
    // Ten minutes into the interval, so the countdown shows.
    setStoredInt(LayerLives::kTimerStartKey, localClockSeconds() - kGalleryLifeSeconds);
    // Over the lobby, where the play button opens it when no life is left.
    if (LevelDataStore::currentLevel() < 5) LevelDataStore::setCurrentLevel(5);
    SceneLobby::fromType = EnterLevelFromType::levelLeft;
    engine::Scene* lobby = SceneLobby::createScene();
    LayerLivesRefill* refill = LayerLivesRefill::create();
    // If the lobby is missing, the popup is still shown on a bare scene; if the popup is missing,
    // sceneWith returns null.
    if (!lobby || !refill) return sceneWith(refill, LayerLivesRefill::kNodeName);
    lobby->addChild(refill, kOverLobbyZ, LayerLivesRefill::kNodeName);
    return lobby;
}

engine::Scene* createSettingsGalleryScene() {
    // The type is a static field, so it is reset here in case an earlier opening left another
    // value.
    LayerSettings::type = 0;
    return sceneWith(LayerSettings::create(), LayerSettings::kNodeName);
}

engine::Scene* createCreditsGalleryScene() {
    engine::Scene* scene = createSettingsGalleryScene();
    // This depends on sceneWith adding the panel under the same name. If it isn't found, the
    // scene, or null, is returned as it is.
    engine::Node* settings = scene ? scene->getChildByName(LayerSettings::kNodeName) : nullptr;
    if (!settings) return scene;
    // As the settings panel's credits button opens it.
    if (LayerCredits* credits = LayerCredits::create()) settings->addChild(credits, 0, LayerCredits::kNodeName);
    return scene;
}

engine::Scene* createCoinStoreGalleryScene() {
    // The temporary string lives until the end of this statement, so the pointer is valid
    // throughout the call to sceneWith.
    return sceneWith(LayerCoinStore::create(), layoutName(LayerCoinStore::kNodeNameEntry).c_str());
}

engine::Scene* createLevelFailedGalleryScene() {
    return sceneWith(LayerLevelFailed::create(), LayerLevelFailed::kNodeName);
}

}  // namespace game
