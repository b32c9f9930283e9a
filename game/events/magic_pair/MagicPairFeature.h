#pragma once
// The magic pair's descriptor: its run, lobby icon, arrival popup and ticket shop.
namespace game {

void registerMagicPairEvent();

}  // namespace game
