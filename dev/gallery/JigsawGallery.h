#pragma once
// Gallery scenes of the jigsaw event's popups, for screenshots: the lobby with one of them open,
// as the event layer or the purchase delivery opens it.
namespace engine {
class Scene;
}

namespace game {

enum class JigsawGalleryPopup { shop, help, reward, convert, complete };

engine::Scene* createJigsawGalleryScene(JigsawGalleryPopup popup);

}  // namespace game
