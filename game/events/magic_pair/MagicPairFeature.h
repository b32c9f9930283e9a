#pragma once
// The magic pair's descriptor: its run, lobby icon, arrival popup and ticket shop.
namespace game {

// The card look of its ticket bubbles (ColorBubble's card 0).
constexpr int kMagicPairTicketCard = 0;

void registerMagicPairEvent();

}  // namespace game
