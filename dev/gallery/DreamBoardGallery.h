#pragma once
// A gallery scene of the dream board's layer, for screenshots: the lobby with the board open over
// it under the node name the lobby gives it, showing the stored board.
namespace engine {
class Scene;
}

namespace game {

engine::Scene* createDreamBoardGalleryScene();

}  // namespace game
