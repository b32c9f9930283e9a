#pragma once
// The villa's descriptor: its guide among the arrival popups, the lobby's star counter and
// villa shortcut, and the villa room as the lobby's scenery once it shows (before the
// room-building area), with the villa progress in the build slot and the lobby's touches.
namespace game {

void registerVilla();

}  // namespace game
