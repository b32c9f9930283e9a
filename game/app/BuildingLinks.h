#pragma once
// What the room-building area asks of the lobby (build mode in and out, a new lobby after the
// first room's reward), linked here where both are known, until the lobby offers these hooks
// through the feature registry.
namespace game {

void linkRoomBuildingToLobby();

}  // namespace game
