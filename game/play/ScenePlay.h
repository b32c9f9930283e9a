#pragma once
// The scene of a level. For now only its least form: a scene that names itself, so that the
// launch can start in it; the level screens build the real one (hosting the gameplay layer).
#include "game/app/SceneBase.h"

namespace game {

class ScenePlay : public SceneBase {
public:
    static constexpr const char* kSceneName = "ScenePlay";
    // The play scene of the current level, autoreleased; null when it cannot be made.
    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(ScenePlay)
    bool init() override;
    const char* typeName() const override { return kSceneName; }
};

}  // namespace game
