#pragma once
// One bubble of each kind with its default state, and a short readable name per kind: for the
// bubble gallery, the editor's palette and tests that walk every kind.
#include <string>

#include "game/bubbles/Bubble.h"

namespace game {

// A bubble of kind 0..67 with the fields its class starts with (color kinds red, the mirror
// blue). Kind 45 has no class: an empty cell re-typed to 45. Null outside 0..67.
Bubble* createBubbleOfKind(int type);
// "Empty", "Color", "Blast", ...; "" outside 0..67.
std::string bubbleKindName(int type);

}  // namespace game
