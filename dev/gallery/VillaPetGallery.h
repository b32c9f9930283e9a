#pragma once
// The villa pet on its own in an empty room: the gallery scene "villa_pet" shows it dancing
// after a touch and saying its longest line, for looking at the panda and its speech bubble.

namespace engine {
class Scene;
}

namespace game {

engine::Scene* createVillaPetGalleryScene();

}  // namespace game
