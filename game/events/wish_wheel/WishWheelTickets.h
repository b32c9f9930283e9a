#pragma once
// The tickets the wish wheel collects in a level.

namespace game {

// The wish wheel's stored event type.
constexpr int kWishWheelType = 8;

// Registers the feature's ticket description (channel, HUD counter, ticket bubbles, quit row).
void registerWishWheelTickets();

}  // namespace game
