#pragma once
// The tickets the monkey run collects in a level; its HUD counter stays out of sight, the event builds its own.

namespace game {

// The monkey run's stored event type.
constexpr int kMonkeyRunType = 1;

// Registers the feature's ticket description (channel, HUD counter, ticket bubbles, quit row).
void registerMonkeyRunTickets();

}  // namespace game
