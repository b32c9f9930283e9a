#include "game/app/BuildingLinks.h"

#include "game/base/SceneSwitch.h"
#include "game/building/LayerBuildArea.h"
#include "game/lobby/SceneLobby.h"

namespace game {

void linkRoomBuildingToLobby() {
    LayerBuildArea::enterBuildModeHook = [] {
        if (SceneLobby::instance) SceneLobby::instance->enterBuildMode();
    };
    LayerBuildArea::leaveBuildModeHook = [] {
        if (SceneLobby::instance) SceneLobby::instance->leaveBuildMode();
    };
    // Back from building, as the player came: no arrival popups beyond a returning visit's.
    LayerBuildArea::replaceLobbyHook = [] { SceneLobby::switchToLobby(EnterLevelFromType::eventScene); };
}

}  // namespace game
