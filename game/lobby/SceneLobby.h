#pragma once
// The level map scene. For now only its least form: a scene that names itself and the
// reason it was entered for, so that the launch can start in it, and that tells the reward
// popups where its coin widget is; the lobby builds the real one.
#include "game/app/SceneBase.h"
#include "game/app/CoinWidgetHost.h"

namespace game {

// Why the lobby is entered.
enum class EnterLevelFromType {
    launch = 0,      // the app started: no arrival popups
    wonLevel = 1,
    leftLevel = 2,
    eventScene = 3,  // back from an event scene
};

class SceneLobby : public SceneBase, public CoinWidgetHost {
public:
    static constexpr const char* kSceneName = "SceneLobby";
    // The lobby scene, autoreleased; null when it cannot be made.
    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(SceneLobby)
    bool init() override;
    const char* typeName() const override { return kSceneName; }

    // Set by whoever enters the lobby, before creating it.
    static EnterLevelFromType fromType;

    // The layout node of the scene's coin widget (the one it gives to CoinCounter::attachToLayout);
    // the reward popups fly coins and items to it.
    engine::Node* coinWidgetNode() const override { return coinWidget_.get(); }
    void setCoinWidgetNode(engine::Node* node) { coinWidget_ = node; }

private:
    engine::RefPtr<engine::Node> coinWidget_;
};

}  // namespace game
