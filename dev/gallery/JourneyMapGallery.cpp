/*
 * Shows the board journey's map over the lobby in a fixed state. The level and the journey's
 * record are stored before the lobby and the map are created, so both can find them, and the lobby
 * is returned alone if the map can't be made.
 */
#include "dev/gallery/JourneyMapGallery.h"

#include "engine/core/Scene.h"
#include "engine/services/SettingsStore.h"
#include "game/base/LayoutNames.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/LayerBoardJourney.h"
#include "game/level/LevelDataStore.h"
#include "game/lobby/SceneLobby.h"

namespace game {

namespace {

// Three dice, seven tickets, the traveller on point 60, the first building done.
constexpr const char* kShownRecord = "7*3*4*9*60*0*0*60*12*0*0*0*0*0*0*6000*0*0*5*1*0*0*0*0*0*0*0*0*0*0*0*0";

}  // namespace

engine::Scene* createJourneyMapGalleryScene() {
    // The test and the new value differ: a stored 20 becomes 40, but a stored 35 is high enough
    // and stays.
    if (LevelDataStore::currentLevel() < 31) LevelDataStore::setCurrentLevel(40);
    engine::SettingsStore::instance().setString(BoardJourneyRules::kConfigKey, kShownRecord);
    engine::Scene* lobby = SceneLobby::createScene();
    if (!lobby) return nullptr;
    if (engine::Node* map = LayerBoardJourney::create()) lobby->addChild(map, 0, layoutName(journey::kMapEntry));
    return lobby;
}

}  // namespace game
