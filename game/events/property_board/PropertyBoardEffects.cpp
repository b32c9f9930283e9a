/*
 * Plays the board's animations and particles on nodes the caller supplies. The functions keep no
 * state between calls, and those for rolling, sparkles and buildings do nothing when given a null
 * node. Positions are in the space of the node that receives the particles.
 */
#include "game/events/property_board/PropertyBoardEffects.h"

#include <string>

#include "engine/actions/ActionFade.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionTransform.h"
#include "engine/skeleton/SkeletonNode.h"
#include "game/ui/BoardDie.h"
#include "game/ui/NodeHelpers.h"

namespace game::property_board_effects {

namespace {

const engine::Vec2 kMiddle{0.5f, 0.5f};

engine::Vec2 middleOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return {size.width / 2, size.height / 2};
}

}  // namespace

engine::SkeletonNode* createDie(engine::Node* holder) { return createBoardDie(holder, kDieScale); }

void rollDie(engine::SkeletonNode* die, int face) {
    // Face 3 plays "dice_throw3"; it does not loop, so the die comes to rest on its face.
    if (die) die->setAnimation(0, "dice_throw" + std::to_string(face), false);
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
    // Ends a pop still under way, so that two sets of scale and fade actions do not pull on the
    // building together.
    building->stopAllActions();
    building->setScale(0.0f);
    building->setOpacity(0);
    // The fade and the scale steps run side by side; the steps take 0.3 + 0.2 + 0.1 + 0.1 = 0.7
    // seconds, which kBuildingPopSeconds must match.
    building->runAction(engine::Spawn::create(
        engine::FadeIn::create(0.5),
        engine::Sequence::create(engine::ScaleTo::create(0.3, 1.0f, 1.5f), engine::ScaleTo::create(0.2, 1.1f, 0.8f),
                                 engine::ScaleTo::create(0.1, 1.0f, 1.05f), engine::ScaleTo::create(0.1, 1.0f, 1.0f))));
    // The stars go on the parent, since as children of the building they would shrink and stretch
    // with its scale, which starts at 0.
    if (engine::Node* parent = building->getParent())
        spawnParticleEffect(parent, kThrowStars, building->getPosition(), kMiddle, 1.0f);
}

}  // namespace game::property_board_effects
