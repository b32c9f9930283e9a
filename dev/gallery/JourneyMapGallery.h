#pragma once
// The board journey's map over the lobby, its traveller part-way up the road with dice in hand.
namespace engine {
class Scene;
}

namespace game {

engine::Scene* createJourneyMapGalleryScene();

}  // namespace game
