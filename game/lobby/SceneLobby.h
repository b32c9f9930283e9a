#pragma once
// The level map scene. For now only its least form: a scene that names itself and the
// reason it was entered for, so that the launch can start in it; the lobby builds the real one.
#include "engine/core/Scene.h"

namespace game {

// Why the lobby is entered.
enum class EnterLevelFromType {
    launch = 0,      // the app started: no arrival popups
    wonLevel = 1,
    leftLevel = 2,
    eventScene = 3,  // back from an event scene
};

class SceneLobby : public engine::Scene {
public:
    static constexpr const char* kSceneName = "SceneLobby";
    // The lobby scene, autoreleased; null when it cannot be made.
    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(SceneLobby)
    bool init() override;
    const char* typeName() const override { return kSceneName; }

    // Set by whoever enters the lobby, before creating it.
    static EnterLevelFromType fromType;
};

}  // namespace game
