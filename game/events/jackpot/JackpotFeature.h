#pragma once
// The jackpot's descriptor: its run, lobby icon, arrival scene and free drops.
namespace game {

void registerJackpotEvent();

}  // namespace game
