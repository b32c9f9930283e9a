/*
 * Shows one panel of the board journey over its map in the lobby. The requested panel first shapes
 * the stored record, through the building's progress and whether a task is running, and then
 * selects which panel is opened. The record is saved before the lobby and the map are created, so
 * they start from it. The panels are opened last, on the finished lobby.
 */
#include "dev/gallery/JourneyPanelsGallery.h"

#include <vector>

#include "engine/core/Scene.h"
#include "game/base/LayoutNames.h"
#include "game/base/LocalClock.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/LayerBoardJourney.h"
#include "game/events/board_journey/LayerBoardJourneyHelp.h"
#include "game/level/LevelDataStore.h"
#include "game/lobby/SceneLobby.h"

namespace game {

namespace {

constexpr int kJourneyLevel = 40;
// Buildings count from 0: this is the second one, and its progress sits one slot after
// kFirstProgressSlot.
constexpr int kShownBuilding = 1;
constexpr int kShownProgress = 34;
// The chest a throw draws in this scene: slot 0's reward.
constexpr int kShownChestSlot = 0;
constexpr int kPotCoins = 2600;
constexpr int kTaskTarget = 15;
constexpr int kTaskProgress = 6;
constexpr int kDoneGuide = 9;

// Five dice and seven tickets, the traveller on point 60, the first building done, building 1
// with `progress` of its 60, coins in the pot, a task to throw 15 times running (none when
// `taskRuns` is false: its time is up), every guide done and the arrival shown.
std::vector<int> record(int progress, bool taskRuns) {
    using Rules = BoardJourneyRules;
    // Every slot starts at 0, so a slot not named below reads as zero. Slots are addressed by
    // their constants, which keeps this right if their order changes.
    std::vector<int> values(Rules::kConfigSize, 0);
    values[Rules::kTicketsSlot] = 7;
    values[Rules::kDiceSlot] = 5;
    values[Rules::kLastFaceSlot] = 4;
    values[Rules::kMapGuideSlot] = kDoneGuide;
    values[Rules::kPathIndexSlot] = 60;
    values[Rules::kFirstProgressSlot] = Rules::kBuildingGoal;
    values[Rules::kFirstProgressSlot + kShownBuilding] = progress;
    values[Rules::kBonusCoinsSlot] = kPotCoins;
    // An end time of 0 lies before any present clock reading, so the task counts as over while its
    // type, target and progress stay filled in.
    values[Rules::kTaskEndSlot] = taskRuns ? localClockSeconds() + Rules::kTaskSeconds : 0;
    values[Rules::kTaskTypeSlot] = static_cast<int>(BoardJourneyTaskType::throwDice);
    // With the next slot this makes a task that is 6 of 15 done.
    values[Rules::kTaskTargetSlot] = kTaskTarget;
    values[Rules::kTaskProgressSlot] = kTaskProgress;
    values[Rules::kTasksClaimedSlot] = 1;
    values[Rules::kTaskGuideSlot] = 1;
    values[Rules::kBalloonGuideSlot] = 1;
    values[Rules::kShownSlot] = localClockSeconds();
    return values;
}

}  // namespace

engine::Scene* createJourneyPanelsGalleryScene(JourneyGalleryPanel panel) {
    if (LevelDataStore::currentLevel() < kJourneyLevel) LevelDataStore::setCurrentLevel(kJourneyLevel);
    // One short of the goal is 59 of 60; the other panels use 34.
    const int progress =
        panel == JourneyGalleryPanel::buildingAlmostDone ? BoardJourneyRules::kBuildingGoal - 1 : kShownProgress;
    // Saving has to come before the lobby and the map are made, or they would start from the
    // record stored earlier.
    BoardJourneyRules::saveConfig(record(progress, panel != JourneyGalleryPanel::taskExpired));
    engine::Scene* lobby = SceneLobby::createScene();
    if (!lobby) return nullptr;
    if (engine::Node* map = LayerBoardJourney::create()) lobby->addChild(map, 0, layoutName(journey::kMapEntry));
    switch (panel) {
        case JourneyGalleryPanel::building:
        // Both cases open the same panel for the same building; only the progress saved above
        // tells them apart.
        case JourneyGalleryPanel::buildingAlmostDone: journey::openBuildingPanel(*lobby, kShownBuilding); break;
        case JourneyGalleryPanel::chest: {
            // The result of a throw is put together by hand, so no dice are used. The reward is
            // asked for with the same slot number, which keeps slot and reward in agreement.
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
