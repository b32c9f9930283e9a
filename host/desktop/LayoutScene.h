#pragma once
// A scene that shows one layout file as the runner's whole screen, for looking at layouts and
// art without the game around them.
#include <string>

namespace engine {
class Scene;
}

namespace runner {

// The layout's root in a scene, with its timeline playing its "open" animation (or from frame
// 0 to its end when it has none). A missing layout gives a scene that says so.
engine::Scene* createLayoutScene(const std::string& file);

}  // namespace runner
