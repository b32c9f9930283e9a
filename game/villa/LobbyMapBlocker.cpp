/*
 * Reads and switches the lobby map's touch blocker; the widget's own enabled flag is the only
 * state, so reader and setter look the blocker up afresh on every call.
 */
#include "game/villa/LobbyMapBlocker.h"

#include "engine/ui/Widget.h"
#include "game/base/LayoutNames.h"

namespace game {

namespace {

engine::Widget* blockerOf(const engine::Node* lobby) {
    return lobby ? dynamic_cast<engine::Widget*>(lobby->getChildByName(layoutName(kLobbyBlockerEntry))) : nullptr;
}

}  // namespace

bool isLobbyMapTouchable(const engine::Node* lobby) {
    const engine::Widget* blocker = blockerOf(lobby);
    return !blocker || !blocker->isEnabled();
}

void setLobbyMapTouchable(engine::Node* lobby, bool touchable) {
    // The flag is inverted: touchable true disables the blocker.
    if (engine::Widget* blocker = blockerOf(lobby)) blocker->setEnabled(!touchable);
}

}  // namespace game
