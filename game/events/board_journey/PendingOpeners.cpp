// Stand-ins for openers that other screens of the journey provide; they do nothing.
#include "game/events/board_journey/BoardJourneyPanels.h"

namespace game::journey {

engine::Node* openPackBought(engine::Node&, const BoardJourneyPack&) { return nullptr; }
engine::Node* openBuildingPanel(engine::Node&, int) { return nullptr; }
engine::Node* openChestPanel(engine::Node&, const BoardJourneyRules::MapThrow&) { return nullptr; }
engine::Node* openLandmarkReward(engine::Node&) { return nullptr; }
engine::Node* openOutOfDiceShop(engine::Node&) { return nullptr; }
engine::Node* openHelp(engine::Node&) { return nullptr; }
engine::Node* attachTaskIcon(engine::Node&, engine::Node&, bool) { return nullptr; }
engine::Node* attachBoostIcon(engine::Node&, engine::Node&, BoardJourneyShop) { return nullptr; }

}  // namespace game::journey
