#pragma once
// The treasure express's descriptor: its run, lobby icon and packs.
namespace game {

// The card look of its ticket bubbles (ColorBubble's card 4).
constexpr int kTreasureExpressTicketCard = 4;

void registerTreasureExpressSale();

}  // namespace game
