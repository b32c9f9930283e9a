#pragma once
// Skeletons on their own, for looking at their art and animations: one skeleton looped at the
// centre of the screen (the runner's --skeleton), and the gallery scene "skeletons", every
// skeleton of the request table in a grid, each looping its first asked animation and fitted
// into its cell by its described size.
#include <string>

namespace engine {
class Scene;
}

namespace game {

// `animation` "" plays the first described animation, `skin` "" keeps the default skin; a
// scale that is not a positive number counts as 1.
engine::Scene* createSkeletonViewerScene(const std::string& file, const std::string& animation, const std::string& skin,
                                         float scale);
engine::Scene* createSkeletonGalleryScene();

}  // namespace game
