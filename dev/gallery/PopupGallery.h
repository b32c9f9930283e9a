#pragma once
// Gallery scenes of the common popups, for screenshots: each is a scene with one popup open.
namespace engine {
class Scene;
}

namespace game {

// The lives refill popup with no life left and the next life 20 minutes away.
engine::Scene* createLivesRefillGalleryScene();
// The settings panel as the lobby opens it.
engine::Scene* createSettingsGalleryScene();
// The credits panel opened over the settings panel.
engine::Scene* createCreditsGalleryScene();
// The coin store with its six packs.
engine::Scene* createCoinStoreGalleryScene();
// The panel of a lost level.
engine::Scene* createLevelFailedGalleryScene();

}  // namespace game
