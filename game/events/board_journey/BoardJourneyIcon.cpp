#include "game/events/board_journey/BoardJourneyIcon.h"

#include "game/base/LobbyPanelRequest.h"
#include "game/events/board_journey/BoardJourneyPanels.h"
#include "game/events/board_journey/BoardJourneyRules.h"

namespace game {

int BoardJourneyIcon::secondsLeft() const { return BoardJourneyRules::remainingSeconds(); }

BoardJourneyIcon::Look BoardJourneyIcon::look() const {
    return {kTimelineEntry, kPulseLastFrame, static_cast<int>(ELayers::boardJourney), journey::kLobbyIconName};
}

int BoardJourneyIcon::badgeCount() const { return BoardJourneyRules::shownDice(); }

void BoardJourneyIcon::bindLayout(engine::Node* layoutNode) {
    BadgedRunCountdownIcon::bindLayout(layoutNode);
    if (!layoutNode) return;
    // The common binding loops the timeline; an icon with nothing to throw stands still.
    pulses_ = BoardJourneyRules::shownDice() > 0;
    if (!pulses_) playLayoutTimeline(kTimelineEntry, 0, false);
}

void BoardJourneyIcon::onButtonTouch(engine::Ref*, engine::TouchEventType type) {
    // The icon's tap is silent: the map opens with its own sound.
    if (type != engine::TouchEventType::Ended) return;
    requestLobbyPanel(ELayers::boardJourney);
}

}  // namespace game
