#pragma once
namespace engine {
class Scene;
}

namespace game {

// The season passes' reward list popup over the lobby, holding `kinds` item kinds (3: one
// row; 9: a row of six and a second of three), its icons about to fly.
engine::Scene* createRewardListGalleryScene(int kinds);

}  // namespace game
