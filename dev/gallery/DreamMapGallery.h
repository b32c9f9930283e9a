#pragma once
// Gallery scenes of the dream board's map and its reward popups, for screenshots: the lobby with
// the map open over it under the node name the lobby gives it (showing the stored boards, and
// paying and counting up the all-boards prize when the store has it due), or with a reward popup
// showing the popup the store still owes.
namespace engine {
class Scene;
}

namespace game {

enum class DreamMapGalleryShow { map, milestone, boardComplete };

engine::Scene* createDreamMapGalleryScene(DreamMapGalleryShow show);

}  // namespace game
