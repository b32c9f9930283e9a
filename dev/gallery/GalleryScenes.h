#pragma once
// Named scenes that show one panel, widget set or board of the game on its own, so the desktop
// runner can open them (`--scene NAME`) for screenshots and for looking at art and layouts.
// They are never reached from the game itself.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace game {

using GallerySceneFactory = std::function<engine::Scene*()>;

void registerGalleryScene(const std::string& name, GallerySceneFactory factory);
// Registers every gallery scene of the game; safe to call more than once.
void registerGalleryScenes();
// Null for an unknown name or when the scene cannot be made.
engine::Scene* createGalleryScene(const std::string& name);
std::vector<std::string> galleryScenes();

}  // namespace game
