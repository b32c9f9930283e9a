#pragma once
// The merge game's descriptor: its lobby icon, arrival popup, store packs and level tickets.
#include "game/base/TicketChannel.h"

namespace game {

// The card look of its ticket bubbles (ColorBubble's card 2).
constexpr int kMergeTicketCard = 2;

// The merge game is no stored event type: it collects on the first side-game channel.
constexpr int kMergeTicketChannel = TicketChannel::kFirstSideGameChannel;

void registerMergeGame();

}  // namespace game
