#include "game/events/property_board/PropertyBoardEffects.h"

#include <string>
#include <vector>

#include "engine/actions/ActionFade.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/NodeHelpers.h"

namespace game::property_board_effects {

namespace {

constexpr int kFaces = 6;
constexpr int kTumbleSteps = 9;
constexpr float kTumbleTurn = 90.0f;
constexpr float kSettleScale = 1.2f;
constexpr float kSettleSeconds = 0.1f;
const engine::Vec2 kMiddle{0.5f, 0.5f};

void showFace(engine::Node* die, int face) {
    if (auto* label = dynamic_cast<engine::Text*>(die->getChildByName("face"))) label->setString(std::to_string(face));
}

engine::Vec2 middleOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return {size.width / 2, size.height / 2};
}

}  // namespace

void rollDie(engine::Node* die, int face, int order) {
    if (!die) return;
    die->setRotation(0);
    die->setScale(1.0f);
    // The faces turn up in a fixed cycle ending on the thrown one: the roll shows, never draws.
    const float step = kRollSeconds / kTumbleSteps;
    std::vector<engine::FiniteTimeAction*> steps;
    for (int k = 0; k < kTumbleSteps; ++k) {
        // The first die counts up, the second down, so the two rarely show one face.
        const int turned = order % 2 == 0 ? face + k : face + kFaces * kTumbleSteps - k;
        const int shown = turned % kFaces + 1;
        steps.push_back(engine::CallFunc::create([die, shown] { showFace(die, shown); }));
        steps.push_back(engine::RotateBy::create(step, order % 2 == 0 ? kTumbleTurn : -kTumbleTurn));
    }
    steps.push_back(engine::CallFunc::create([die, face] {
        die->setRotation(0);
        showFace(die, face);
    }));
    steps.push_back(engine::ScaleTo::create(kSettleSeconds, kSettleScale));
    steps.push_back(engine::ScaleTo::create(kSettleSeconds, 1.0f));
    die->runAction(engine::Sequence::createWithActions(steps));
}

void sparkleThrow(engine::Node* button) {
    if (!button) return;
    spawnParticleEffect(button, kThrowStars, middleOf(button), kMiddle, 1.5f);
    spawnParticleEffect(button, kThrowGlints, middleOf(button), kMiddle, 1.7f);
}

void sparkleLanding(engine::Node* parent, const engine::Vec2& position) {
    if (parent) spawnParticleEffect(parent, kLandingSparkles, position, kMiddle, 1.0f);
}

void popBuilding(engine::Node* building) {
    if (!building) return;
    building->stopAllActions();
    building->setScale(0.0f);
    building->setOpacity(0);
    building->runAction(engine::Spawn::create(
        engine::FadeIn::create(0.5),
        engine::Sequence::create(engine::ScaleTo::create(0.3, 1.0f, 1.5f), engine::ScaleTo::create(0.2, 1.1f, 0.8f),
                                 engine::ScaleTo::create(0.1, 1.0f, 1.05f), engine::ScaleTo::create(0.1, 1.0f, 1.0f))));
    if (engine::Node* parent = building->getParent())
        spawnParticleEffect(parent, kThrowStars, building->getPosition(), kMiddle, 1.0f);
}

}  // namespace game::property_board_effects
