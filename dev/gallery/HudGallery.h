#pragma once
// The gallery scene "hud": every HUD widget of the map and play screens on one screen, each in
// a telling state (a chest with its tip open and a full one, the quest's tip, a streak under
// way, the four booster slot states, the in-level buttons, a filling score bar and the map
// items), for screenshots and for looking at their layouts.
namespace engine {
class Scene;
}

namespace game {

engine::Scene* createHudGalleryScene();

}  // namespace game
