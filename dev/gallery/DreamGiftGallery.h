#pragma once
// A gallery scene of the dream board's random-gift popup, for screenshots: the board over the
// lobby with the popup of a gift of 3,100 coins open over it.
namespace engine {
class Scene;
}

namespace game {

engine::Scene* createDreamGiftGalleryScene();

}  // namespace game
