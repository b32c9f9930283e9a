#pragma once
// The board journey's panels over its map in the lobby, each in the state that shows it: a
// building part way built (and one throw short of done), a chest opened by a throw, the
// restart notice, the task-expired notice and the two help pages.
namespace engine {
class Scene;
}

namespace game {

enum class JourneyGalleryPanel { building, buildingAlmostDone, chest, restart, taskExpired, help, buildHelp };

engine::Scene* createJourneyPanelsGalleryScene(JourneyGalleryPanel panel);

}  // namespace game
