#pragma once
// Room building's descriptor: the room-building area as the lobby's scenery until the villa
// shows, with the build button in the build slot and the area's build mode, and the guide
// over the build button among the arrival popups; and the lobby guides' shown marks, kept in
// the build record.
namespace game {

void registerBuilding();

}  // namespace game
