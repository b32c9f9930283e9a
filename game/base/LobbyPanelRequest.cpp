#include "game/base/LobbyPanelRequest.h"

#include "engine/services/NotificationCenter.h"
#include "game/base/NotificationNames.h"

namespace game {

namespace {

int& lastRequest() {
    static int id = -1;
    return id;
}

}  // namespace

void requestLobbyPanel(int id) {
    lastRequest() = id;
    engine::NotificationCenter::instance().post(notify::kShowLayer);
}

int requestedLobbyPanel() { return lastRequest(); }

}  // namespace game
