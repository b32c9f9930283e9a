#pragma once
// The wish wheel's descriptor: its run, lobby icon and its pack.
namespace game {

// The card look of its ticket bubbles (ColorBubble's card 3).
constexpr int kWishWheelTicketCard = 3;

void registerWishWheelEvent();

}  // namespace game
