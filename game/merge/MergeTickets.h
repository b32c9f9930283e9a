#pragma once
// The tickets the merge game collects in a level.
#include "game/base/TicketChannel.h"

namespace game {

// The merge game is no stored event type: it collects on the first side-game channel.
constexpr int kMergeTicketChannel = TicketChannel::kFirstSideGameChannel;

// Registers the feature's ticket description (channel, HUD counter, ticket bubbles, quit row).
void registerMergeTickets();

}  // namespace game
