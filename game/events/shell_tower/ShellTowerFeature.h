#pragma once
// The shell tower's descriptor: its run, lobby icon and arrival popup.
namespace game {

void registerShellTowerEvent();

}  // namespace game
