#include "dev/gallery/JourneyPanelsGallery.h"

#include "engine/core/Scene.h"
#include "engine/services/SettingsStore.h"
#include "game/base/LayoutNames.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/LayerBoardJourney.h"
#include "game/events/board_journey/LayerBoardJourneyHelp.h"
#include "game/level/LevelDataStore.h"
#include "game/lobby/SceneLobby.h"

namespace game {

namespace {

constexpr int kJourneyLevel = 40;
constexpr int kShownBuilding = 1;
// Building 1 with 34 of its 60, five dice and seven tickets, the traveller on point 60, the
// first building done, 2600 coins in the pot; every guide done.
constexpr const char* kBuildingRecord = "7*5*4*9*60*0*0*60*34*0*0*0*0*0*0*2600*0*0*5*1*0*0*0*0*0*0*0*0*0*1*1*0";
// The same, building 1 one step short of its goal: a throw finishes it.
constexpr const char* kAlmostDoneRecord = "7*5*4*9*60*0*0*60*59*0*0*0*0*0*0*2600*0*0*5*1*0*0*0*0*0*0*0*0*0*1*1*0";
// Mid-road with a task whose time ran out.
constexpr const char* kMidRoadRecord = "7*3*4*9*60*0*0*60*12*0*0*0*0*0*0*6000*0*0*5*1*0*0*0*0*0*0*0*0*0*1*1*0";
// The chest a throw draws in this scene: slot 0's reward.
constexpr int kShownChestSlot = 0;

const char* recordFor(JourneyGalleryPanel panel) {
    switch (panel) {
        case JourneyGalleryPanel::building: return kBuildingRecord;
        case JourneyGalleryPanel::buildingAlmostDone: return kAlmostDoneRecord;
        default: return kMidRoadRecord;
    }
}

}  // namespace

engine::Scene* createJourneyPanelsGalleryScene(JourneyGalleryPanel panel) {
    if (LevelDataStore::currentLevel() < kJourneyLevel) LevelDataStore::setCurrentLevel(kJourneyLevel);
    engine::SettingsStore::instance().setString(BoardJourneyRules::kConfigKey, recordFor(panel));
    engine::Scene* lobby = SceneLobby::createScene();
    if (!lobby) return nullptr;
    if (engine::Node* map = LayerBoardJourney::create()) lobby->addChild(map, 0, layoutName(journey::kMapEntry));
    switch (panel) {
        case JourneyGalleryPanel::building:
        case JourneyGalleryPanel::buildingAlmostDone: journey::openBuildingPanel(*lobby, kShownBuilding); break;
        case JourneyGalleryPanel::chest: {
            BoardJourneyRules::MapThrow outcome;
            outcome.thrown = true;
            outcome.chestSlot = kShownChestSlot;
            outcome.chestReward = BoardJourneyRules::chestReward(kShownChestSlot);
            journey::openChestPanel(*lobby, outcome);
            break;
        }
        case JourneyGalleryPanel::restart: journey::openRestartNotice(*lobby); break;
        case JourneyGalleryPanel::taskExpired: journey::openTaskExpiredNotice(*lobby); break;
        case JourneyGalleryPanel::help: journey::openHelp(*lobby); break;
        case JourneyGalleryPanel::buildHelp: journey::openBuildHelp(*lobby); break;
    }
    return lobby;
}

}  // namespace game
