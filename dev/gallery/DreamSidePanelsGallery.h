#pragma once
// The dream board's side panels on their own, over the lobby: its dice shop, its help page and
// the popup of its largest pack bought.
namespace engine {
class Scene;
}

namespace game {

enum class DreamSidePanel { shop, help, packBought };

engine::Scene* createDreamSidePanelGalleryScene(DreamSidePanel popup);

}  // namespace game
