#pragma once
namespace engine {
class Scene;
}

namespace game {

// The villa overview over the lobby, its rooms as the store holds them; `unlocking`: opened
// right after the newest room was completed, so the next room's unlock plays.
engine::Scene* createVillaOverviewGalleryScene(bool unlocking);
// The villa guide at its first step over the lobby with the villa room behind its map (the
// build areas are marked built first), as the arrival popups open it.
engine::Scene* createVillaGuideGalleryScene();

}  // namespace game
