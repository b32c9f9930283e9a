#pragma once
// The villa pet on its own in an empty room: the gallery scenes "villa_pet" and, with the pet at
// the screen's right edge, "villa_pet_edge" show it dancing after a touch and saying its
// longest line, for looking at the panda and its speech bubble.

namespace engine {
class Scene;
}

namespace game {

// `atEdge` stands the pet at the right edge, where its bubble opens to its left.
engine::Scene* createVillaPetGalleryScene(bool atEdge = false);

}  // namespace game
