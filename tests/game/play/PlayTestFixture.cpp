/*
 * Puts a level's play scene on screen and reads back what it did there. The level is stored before
 * the scene is created, then the scene runs and gets one 0.1 s step. Lookups start from whichever
 * scene is running, so they give null while it is not a play scene.
 */
#include "tests/game/play/PlayTestFixture.h"

#include <algorithm>

#include "engine/layout/LayoutDiagnostics.h"
#include "game/play/LayerLevelComplete.h"

namespace playtest {

game::ScenePlay* PlayTest::openPlayScene(int level) {
    setLevel(level);
    engine::Scene* scene = game::ScenePlay::createScene();
    if (!scene) return nullptr;
    run(scene);
    step(0.1);
    return playScene();
}

game::ScenePlay* PlayTest::playScene() const { return dynamic_cast<game::ScenePlay*>(runningScene()); }

game::ScenePlay* PlayTest::waitForNewPlayScene(const engine::Scene* old, double seconds) {
    // Polls in 0.1 s slices and returns early, so the default 3.0 is a limit of about thirty
    // steps.
    for (double t = 0; t < seconds; t += 0.1) {
        step(0.1);
        if (game::ScenePlay* scene = playScene(); scene && scene != old) return scene;
    }
    return nullptr;
}

engine::Widget* PlayTest::button(engine::Node* root, const std::string& name) {
    return root ? engine::findChild<engine::Widget>(root, name) : nullptr;
}

int PlayTest::messagesOf(int code) const {
    const std::vector<int> sent = host().messages();
    return static_cast<int>(std::count(sent.begin(), sent.end(), code));
}

int PlayTest::eventsStartingWith(const std::string& prefix) const {
    int n = 0;
    // Searching backwards from position 0 can match only at the start of the name.
    for (const auto& event : host().events()) n += event.name.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

}  // namespace playtest
