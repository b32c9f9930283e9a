#pragma once
// The tickets the treasure express collects in a level.

namespace game {

// The treasure express's stored sale type.
constexpr int kTreasureExpressType = 9;

// Registers the feature's ticket description (channel, HUD counter, ticket bubbles, quit row).
void registerTreasureExpressTickets();

}  // namespace game
