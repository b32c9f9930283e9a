/*
 * Hangs looping skeleton animations on other nodes as children that share one name. addLight
 * builds and attaches a single light, and both the pair and the VIP glow are built on it.
 * setVipGlow also uses the shared name to find the glow it made earlier.
 */
#include "game/passes/PassLights.h"

#include "engine/skeleton/SkeletonNode.h"

namespace game::passlights {

engine::SkeletonNode* addLight(engine::Node* host, const Light& light, engine::Vec2 position, float skeletonScale) {
    if (!host) return nullptr;
    engine::SkeletonNode* node = engine::SkeletonNode::create(light.skeleton, light.atlas, skeletonScale);
    if (!node) return nullptr;
    node->setAnimation(0, light.animation, true);
    node->setPosition(position);
    host->addChild(node, 0, kName);
    return node;
}

void addLightPair(engine::Node* host, const Light& light, engine::Vec2 position, float skeletonScale) {
    addLight(host, light, position, skeletonScale);
    if (engine::SkeletonNode* second = addLight(host, light, position, skeletonScale))
        second->setTimeScale(kSecondOfPairTimeScale);
}

engine::SkeletonNode* setVipGlow(engine::Node* cell, bool shown, engine::Vec2 position, float scaleY) {
    if (!cell) return nullptr;
    engine::Node* glow = cell->getChildByName(kName);
    if (!shown) {
        if (glow) glow->removeFromParent();
        return nullptr;
    }
    // An existing glow is returned as it stands: a new position or scaleY is not applied to it, so
    // its animation runs on undisturbed.
    if (auto* existing = dynamic_cast<engine::SkeletonNode*>(glow)) return existing;
    // Something else under the name (an older still picture) gives way to the skeleton.
    if (glow) glow->removeFromParent();
    engine::SkeletonNode* light = addLight(cell, kVipGlow, position);
    if (light) light->setScaleY(scaleY);
    return light;
}

}  // namespace game::passlights
