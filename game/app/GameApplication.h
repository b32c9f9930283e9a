#pragma once
// The game's application object. The host's native start creates exactly one; the engine
// then calls the context-attribute callback, the launch once, and the background and
// foreground callbacks whenever the app leaves or returns to the screen.
#include "engine/core/Application.h"

namespace engine {
class Scene;
}

namespace game {

class GameApplication : public engine::Application {
public:
    GameApplication() = default;
    // Pauses all audio.
    ~GameApplication() override;

    // RGBA 8-8-8-8, depth 24, stencil 8, no multisampling.
    void initContextAttributes() override;
    // View and design size, search paths, tables, first-run set-up, start analytics, the
    // one-time coin conversion and the first scene. True unless no first scene could be made.
    bool applicationDidFinishLaunching() override;
    // Stops the frame animation, then pauses all audio.
    void applicationDidEnterBackground() override;
    // Restarts the frame animation, then resumes all audio.
    void applicationWillEnterForeground() override;

    static constexpr float kDesignWidth = 720;
    static constexpr float kDesignHeight = 1280;
    static constexpr float kTallDesignHeight = 1440;
    static constexpr const char* kViewName = "bubble";

    using SceneFactory = engine::Scene* (*)();
    // The first scene for the current level: the play scene at levels 1 to 4, else the lobby
    // entered for the launch (entry reason 0). Falls back to the other one when the first
    // choice cannot be made; null only when neither can. The factories default to
    // ScenePlay::createScene and SceneLobby::createScene.
    static engine::Scene* createFirstScene(SceneFactory play = nullptr, SceneFactory lobby = nullptr);
    // Everything the lower floors reach only through a registration: the features'
    // descriptors, the scene switch, the panel directory and the quit warning's links. Done at
    // launch, before the first scene, and by the test fixtures; registering again replaces
    // each entry, so it changes nothing.
    static void registerLaunchHooks();
};

}  // namespace game
