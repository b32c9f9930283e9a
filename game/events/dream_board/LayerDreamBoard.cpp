#include "game/events/dream_board/LayerDreamBoard.h"

#include "engine/services/NotificationCenter.h"
#include "game/base/CountMath.h"
#include "game/base/LobbyPanelRequest.h"
#include "game/base/NotificationNames.h"
#include "game/base/StoredValues.h"

namespace game {

int LayerDreamBoard::diceCount() { return getStoredCount(kDiceKey, kDefaultDice); }

void LayerDreamBoard::setDiceCount(int n) { setStoredInt(kDiceKey, n); }

void LayerDreamBoard::addDice(int n) {
    setStoredInt(kDiceKey, flooredSum(diceCount(), n));
    engine::NotificationCenter::instance().post(notify::kDreamDiceAdded);
}

void LayerDreamBoard::openFromLobby() {
    requestLobbyPanel(getStoredBool(kLevelGuideKey, false) ? ELayers::dreamBoard : ELayers::dreamBoardMap);
}

}  // namespace game
