#include "game/events/dream_board/DreamBoardIcon.h"

#include "game/base/LobbyPanelRequest.h"
#include "game/base/StoredValues.h"
#include "game/events/dream_board/DreamBoardRules.h"

namespace game {

int DreamBoardIcon::secondsLeft() const { return DreamBoardRules::remainingSeconds(); }

DreamBoardIcon::Look DreamBoardIcon::look() const {
    // Asked at each tap, so the map's first visit decides where the next tap goes.
    const bool mapSeen = getStoredBool(DreamBoardRules::kLevelGuideKey, false);
    const ELayers panel = mapSeen ? ELayers::dreamBoard : ELayers::dreamBoardMap;
    return {kTimelineEntry, kPulseLastFrame, static_cast<int>(panel), kHostName};
}

int DreamBoardIcon::badgeCount() const { return DreamBoardRules::shownDice(); }

}  // namespace game
