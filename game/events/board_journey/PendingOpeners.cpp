// Throw-away stand-ins for what other screens of the journey provide, so this branch builds
// before they arrive; each does nothing. Deleted when the real functions land.
#include "game/events/board_journey/BoardJourneyPanels.h"

namespace game::journey {

void refreshMap(engine::Node&) {}
void refreshMapBottomPanels(engine::Node&) {}
void liftTravellerOnMap(engine::Node&, const engine::Vec2&, int, int) {}
void showBonusCoinsOnMap(engine::Node&) {}
bool mapDiePosition(engine::Node&, engine::Vec2&) { return false; }
bool mapBonusLabelPosition(engine::Node&, engine::Vec2&) { return false; }
void restartMap(engine::Node&) {}
void showCoinAward(engine::Node&, int) {}
void showPendingCoinMarkers(engine::Node&) {}
bool mapShowsExtraCoinsIcon(engine::Node&) { return false; }

}  // namespace game::journey
