#pragma once
// The gallery scene "guide": a sample play screen (a board of bubbles and the booster bar)
// with the tutorial overlay showing its booster-bar hint over one of the booster buttons.
namespace engine {
class Scene;
}

namespace game {

engine::Scene* createTutorialGuideGalleryScene();

}  // namespace game
