// Throw-away stand-ins so this branch builds before the other screens and the rules arrive;
// each does nothing. Deleted when the real functions land.
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyRules.h"

namespace game::journey {

void refreshMap(engine::Node&) {}
void refreshMapBottomPanels(engine::Node&) {}
void liftTravellerOnMap(engine::Node&, const engine::Vec2&, int, int) {}
void showBonusCoinsOnMap(engine::Node&) {}
bool mapDiePosition(engine::Node&, engine::Vec2&) { return false; }
bool mapBonusLabelPosition(engine::Node&, engine::Vec2&) { return false; }
void restartMap(engine::Node&) {}
void showCoinAward(engine::Node&, int) {}
engine::Node* openOutOfDiceShop(engine::Node&) { return nullptr; }
engine::Node* openBuildHelp(engine::Node&) { return nullptr; }
engine::Node* attachTaskIcon(engine::Node&, engine::Node&, bool) { return nullptr; }

}  // namespace game::journey

namespace game {

std::vector<int> BoardJourneyRules::config() { return {}; }
void BoardJourneyRules::saveConfig(const std::vector<int>&) {}
void BoardJourneyRules::resetStatics() {}
int BoardJourneyRules::pathIndex() { return 0; }
std::vector<int> BoardJourneyRules::config() { return {}; }
void BoardJourneyRules::saveConfig(const std::vector<int>&) {}
void BoardJourneyRules::resetStatics() {}
int BoardJourneyRules::pathIndex() { return 0; }
int BoardJourneyRules::diceCount() { return 0; }
int BoardJourneyRules::ticketCount() { return 0; }
int BoardJourneyRules::lastDieFace() { return 0; }
int BoardJourneyRules::guideStep() { return 0; }
int BoardJourneyRules::balloonGuideStep() { return 0; }
int BoardJourneyRules::superDiceTimeLeft() { return 0; }
int BoardJourneyRules::buildingProgress(int) { return 0; }
int BoardJourneyRules::buildingGoal(int) { return 0; }
int BoardJourneyRules::buildingRewardTimeLeft(int) { return 0; }
int BoardJourneyRules::buildingCoins(int) { return 0; }
const std::array<Item, 3>& BoardJourneyRules::buildingBonus(int) {
    static const std::array<Item, 3> none{};
    return none;
}
int BoardJourneyRules::bonusCoins() { return 0; }
BoardJourneyRules::BuildingThrow BoardJourneyRules::throwInBuilding(int, const Draw&) { return {}; }
bool BoardJourneyRules::landmarkRewardOwed() { return false; }
int BoardJourneyRules::landmarkReward() { return 0; }
int BoardJourneyRules::claimLandmarkReward(const Draw&) { return 0; }

}  // namespace game
