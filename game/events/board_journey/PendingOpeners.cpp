// Throw-away stand-ins for what other branches build, so this branch builds on its own.
#include "game/events/board_journey/BoardJourneyPacks.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyRules.h"

namespace game {

const std::array<BoardJourneyPack, 2 * BoardJourneyPacks::kPacksPerShop>& BoardJourneyPacks::all() {
    static const std::array<BoardJourneyPack, 2 * kPacksPerShop> none{};
    return none;
}
std::array<const BoardJourneyPack*, BoardJourneyPacks::kPacksPerShop> BoardJourneyPacks::ofShop(BoardJourneyShop) {
    return {};
}
const BoardJourneyPack* BoardJourneyPacks::byProduct(int) { return nullptr; }
const BoardJourneyPack* BoardJourneyPacks::byMessageCode(int) { return nullptr; }
std::vector<Item> BoardJourneyPacks::goods(const BoardJourneyPack&) { return {}; }
void BoardJourneyPacks::grant(const BoardJourneyPack&) {}

int BoardJourneyRules::extraCoinsTimeLeft() { return 0; }
int BoardJourneyRules::superDiceTimeLeft() { return 0; }
int BoardJourneyRules::diceCount() { return 0; }

}  // namespace game

namespace game::journey {

bool mapShowsExtraCoinsIcon(engine::Node&) { return false; }
void refreshMap(engine::Node&) {}
void showPendingCoinMarkers(engine::Node&) {}

}  // namespace game::journey
