// Throw-away stand-ins so this branch links before the journey's other screens and its rules
// arrive; each does nothing and answers nothing. Deleted when their owners' functions land.
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyRules.h"

namespace game {

int BoardJourneyRules::shownDice() { return 0; }
int BoardJourneyRules::ticketCount() { return 0; }
int BoardJourneyRules::diceCount() { return 0; }
const BoardJourneyRules::Credit& BoardJourneyRules::lastCredit() {
    static const Credit none;
    return none;
}
int BoardJourneyRules::taskTimeLeft() { return 0; }
BoardJourneyTaskType BoardJourneyRules::taskType() { return BoardJourneyTaskType::moveSteps; }
int BoardJourneyRules::taskTarget() { return 2; }
int BoardJourneyRules::taskProgress() { return 0; }
int BoardJourneyRules::tasksClaimed() { return 0; }
void BoardJourneyRules::saveConfig(const std::vector<int>&) {}
BoardJourneyRules::TaskClaim BoardJourneyRules::claimTask(const Draw&) { return {}; }
bool BoardJourneyRules::replaceExpiredTask(const Draw&) { return false; }

}  // namespace game
