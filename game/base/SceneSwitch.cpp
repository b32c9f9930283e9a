/*
 * Forwards scene changes to two function pointers that stay null until setSwitches runs; the
 * reason is handed straight to the registered function, without touching lobbyReason.
 */
#include "game/base/SceneSwitch.h"

namespace game {

namespace {

SceneSwitch::ToLobby lobbySwitch = nullptr;
SceneSwitch::ToLevel levelSwitch = nullptr;

}  // namespace

void SceneSwitch::setSwitches(ToLobby toLobby, ToLevel toLevel) {
    lobbySwitch = toLobby;
    levelSwitch = toLevel;
}

void SceneSwitch::toLobby(EnterLevelFromType reason) {
    if (lobbySwitch) lobbySwitch(reason);
}

void SceneSwitch::toLevel() {
    if (levelSwitch) levelSwitch();
}

}  // namespace game
