#pragma once
// Room building's links to the shared floors: the lobby guides' shown marks, kept in the
// build record.
namespace game {

void registerRoomBuilding();

}  // namespace game
