#pragma once
// The tickets the magic pair collects in a level.

namespace game {

// The magic pair's stored event type.
constexpr int kMagicPairType = 2;

// Registers the feature's ticket description (channel, HUD counter, ticket bubbles, quit row).
void registerMagicPairTickets();

}  // namespace game
