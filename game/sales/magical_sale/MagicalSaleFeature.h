#pragma once
// The magical sale's descriptor: its run, panel, lobby icon, arrival popup and pack.
namespace game {

void registerMagicalSale();

}  // namespace game
