#pragma once
// A scene that lays out, on a board-like grid, one bubble of every kind, every color and every
// overlay, each labelled: to look at the bubble art in the runner or in a headless screenshot.
#include "engine/core/Scene.h"

namespace game {

// The gallery scene (720 x 1280 design), autoreleased; null when it cannot be made.
engine::Scene* createBubbleGalleryScene();

}  // namespace game
