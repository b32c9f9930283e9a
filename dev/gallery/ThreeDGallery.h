#pragma once
// The gallery scenes of depth: "dice3d" (dice turned to show three faces, with a row of flat
// pieces tilted about x and y) and "camera" (a small flat scene the default camera moves in on
// by 300 over 1.5 s), for screenshots of the projection.
namespace engine {
class Scene;
}

namespace game {

engine::Scene* createDice3dGalleryScene();
engine::Scene* createCameraGalleryScene();

}  // namespace game
