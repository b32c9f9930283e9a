// Stand-ins for openers that other screens of the journey provide.
#include "game/events/board_journey/BoardJourneyPanels.h"

namespace game::journey {

void refreshMap(engine::Node&) {}
void showPendingCoinMarkers(engine::Node&) {}
engine::Node* openPackBought(engine::Node&, const BoardJourneyPack&) { return nullptr; }

}  // namespace game::journey
