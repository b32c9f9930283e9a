#pragma once
// The gallery scene "physics": a ball dropped again and again through a peg board with two
// swinging obstacles and nine pockets, every body drawn from its shapes.
namespace engine {
class Scene;
}

namespace game {

engine::Scene* createPhysicsGalleryScene();

}  // namespace game
