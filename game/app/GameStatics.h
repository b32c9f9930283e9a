#pragma once
// The game keeps some state in statics that live as long as the process: counts of a level
// in play, the HUD's pending stars and quest items, the last video request, event lists and
// run ends read from the store. A test that starts "a new process" on the same store, or
// simply the next test, needs them as a fresh launch has them.

namespace game {

// Puts every such static back to its launch value. Launch registrations (feature
// descriptors, tutorial links) are idempotent and are not made here; whoever starts the game
// (the application, a fixture) makes them after this call.
void resetGameStatics();

}  // namespace game
