#include "game/play/ScenePlay.h"

#include "engine/core/Director.h"
#include "engine/core/Label.h"
#include "game/app/Localization.h"

namespace game {

engine::Scene* ScenePlay::createScene() { return ScenePlay::create(); }

bool ScenePlay::init() {
    if (!SceneBase::init()) return false;
    setName(kSceneName);
    engine::Label* label = engine::Label::create(kSceneName, kWesternFont, 48);
    if (!label) return false;
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(size.width / 2, size.height / 2);
    addChild(label, 0, "SceneName");
    return true;
}

}  // namespace game
