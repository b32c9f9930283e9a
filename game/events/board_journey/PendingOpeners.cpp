// Stand-ins until the journey's other screens and rules arrive; they do nothing.
#include "game/events/board_journey/BoardJourneyPanels.h"

namespace game {
namespace journey {

engine::Node* openBuildingPanel(engine::Node&, int) { return nullptr; }
engine::Node* openChestPanel(engine::Node&, const BoardJourneyRules::MapThrow&) { return nullptr; }
engine::Node* openLandmarkReward(engine::Node&) { return nullptr; }
engine::Node* openOutOfDiceShop(engine::Node&) { return nullptr; }
engine::Node* openHelp(engine::Node&) { return nullptr; }
engine::Node* attachTaskIcon(engine::Node&, engine::Node&, bool) { return nullptr; }
engine::Node* attachBoostIcon(engine::Node&, engine::Node&, BoardJourneyShop) { return nullptr; }

}  // namespace journey

void BoardJourneyRules::exchangeTickets() {}
BoardJourneyRules::PathKinds BoardJourneyRules::pathKinds(const std::vector<std::string>&) { return {}; }
bool BoardJourneyRules::canThrowOnMap(const PathKinds&) { return false; }
BoardJourneyRules::MapThrow BoardJourneyRules::throwOnMap(const PathKinds&, const Draw&) { return {}; }
int BoardJourneyRules::diceCount() { return 0; }
int BoardJourneyRules::ticketCount() { return 0; }
int BoardJourneyRules::pathIndex() { return 0; }
int BoardJourneyRules::lastDieFace() { return 0; }
int BoardJourneyRules::guideStep() { return 0; }
int BoardJourneyRules::extraCoinsTimeLeft() { return 0; }
int BoardJourneyRules::superDiceTimeLeft() { return 0; }
int BoardJourneyRules::buildingProgress(int) { return 0; }
bool BoardJourneyRules::buildingComplete(int) { return false; }
int BoardJourneyRules::bonusCoins() { return 0; }
bool BoardJourneyRules::landmarkRewardOwed() { return false; }

}  // namespace game
