#pragma once
// The treasure wheel's descriptor: its run, panel, lobby icon, arrival popup and the bought spin.
namespace game {

void registerTreasureWheelSale();

}  // namespace game
