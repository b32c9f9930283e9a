/*
 * Gives panels and effects short ways to delay work, play layouts and build sprites and frame
 * animations. Delays are action sequences run on a node, so they depend on that node staying in
 * place and keeping its actions. One-shot helpers put their own removal at the end of the
 * sequence. Functions that add something return null when the parent or the resource is missing,
 * and the frame helpers share one naming rule so that their names agree.
 */
#include "game/ui/NodeHelpers.h"

#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/Animation.h"
#include "engine/core/Node.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteFrame.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/Timeline.h"

namespace game {

namespace {

// Zero and negative counts give no delay, so callers may pass a difference such as from - lead
// unchecked.
double framesToSeconds(int frames) { return frames > 0 ? frames / engine::Timeline::kFramesPerSecond : 0.0; }

std::string numberedFrameName(const char* prefix, int n) {
    return std::string(prefix ? prefix : "") + std::to_string(n) + ".png";
}

engine::Animation* cacheAnimation(const std::vector<std::string>& names, float delay, const char* name) {
    engine::Animation* animation = engine::Animation::createWithFrameNames(names, delay, 1);
    // A null name skips the cache, and the animation is only returned.
    if (animation && name) engine::AnimationCache::instance().addAnimation(animation, name);
    return animation;
}

int clampFrameCount(int count) {
    if (count < 0) return 0;
    return count > engine::Animation::kMaxPatternFrames ? engine::Animation::kMaxPatternFrames : count;
}

}  // namespace

engine::Node* runAfterDelay(engine::Node* parent, std::function<void()> callback, float seconds) {
    if (!parent) return nullptr;
    engine::Node* helper = engine::Node::create();
    if (!helper) return nullptr;
    parent->addChild(helper);
    // RemoveSelf comes last because the helper carries the sequence, and the callback has to run
    // before the helper goes.
    helper->runAction(engine::Sequence::create(engine::DelayTime::create(seconds > 0 ? seconds : 0),
                                               engine::CallFunc::create(std::move(callback)),
                                               engine::RemoveSelf::create()));
    return helper;
}

engine::Node* playTimelineAfterDelay(engine::Node* node, engine::Timeline* timeline, int from, int to, int lead) {
    if (!node || !timeline) return node;
    // These references are captured by the callback, so a timeline that no node is running yet
    // survives the delay.
    engine::RefPtr<engine::Timeline> kept(timeline);
    engine::RefPtr<engine::Node> target(node);
    node->runAction(engine::Sequence::create(
        engine::DelayTime::create(framesToSeconds(from - lead)), engine::CallFunc::create([kept, target, from, to] {
            // A timeline that already has a target is running, so it is only sent to the new
            // frames and not run a second time.
            if (!kept->getTarget()) target->runAction(kept.get());
            kept->gotoFrameAndPlay(from, to, true);
        })));
    return node;
}

engine::Node* playOneShotLayout(engine::Node* parent, const std::string& layoutFile, const engine::Vec2& position,
                                int frames) {
    if (!parent) return nullptr;
    engine::Node* node = engine::LayoutReader::createNode(layoutFile);
    if (!node) return nullptr;
    node->setPosition(position);
    parent->addChild(node);
    if (engine::Timeline* timeline = engine::Timeline::create(layoutFile)) {
        node->runAction(timeline);
        timeline->gotoFrameAndPlay(0, frames, false);
    }
    // The removal is timed apart from the timeline, so a layout without one also goes after the
    // same time; 120 frames give two seconds.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(framesToSeconds(frames)),
                                             engine::RemoveSelf::create()));
    return node;
}

engine::ParticleSystem* spawnParticleEffect(engine::Node* parent, const char* plist, const engine::Vec2& position,
                                            const engine::Vec2& anchor, float scale) {
    if (!parent || !plist) return nullptr;
    engine::ParticleSystem* particles = engine::ParticleSystem::create(plist);
    if (!particles) return nullptr;
    particles->setAnchorPoint(anchor);
    particles->setPosition(position);
    particles->setScale(scale);
    particles->setAutoRemoveOnFinish(true);
    parent->addChild(particles);
    return particles;
}

void stopNodeActions(engine::Node* node) {
    if (node) node->stopAllActions();
}

void reparentNode(engine::Node* node, engine::Node* newParent) {
    // Moving a node under itself or one of its descendants would close a loop in the tree, so such
    // calls change nothing.
    if (!node || !newParent || node == newParent || node->isAncestorOf(newParent)) return;
    // The old parent may hold the last reference, so this one keeps the node alive between removal
    // and adding.
    engine::RefPtr<engine::Node> keep(node);
    // Passing false skips the cleanup that would stop the node's actions.
    node->removeFromParentAndCleanup(false);
    newParent->addChild(node);
}

engine::Animation* createFrameAnimation(const char* prefix, int count, float delay, const char* name, int first) {
    count = clampFrameCount(count);
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The sum is widened so that a large first cannot overflow. With count 4, first 2 gives
        // frames 3, 4, 1, 2. A negative first leaves a negative remainder, which the next line
        // lifts: -1 becomes 3, frame 4. A count of 0 never enters the loop, so there is no
        // division by zero.
        const long long step = (static_cast<long long>(first) + i) % count;
        names.push_back(numberedFrameName(prefix, static_cast<int>(step < 0 ? step + count : step) + 1));
    }
    return cacheAnimation(names, delay, name);
}

engine::Animation* createReversedFrameAnimation(const char* prefix, int count, float delay, const char* name) {
    count = clampFrameCount(count);
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(count));
    for (int k = count; k >= 1; --k) names.push_back(numberedFrameName(prefix, k));
    return cacheAnimation(names, delay, name);
}

engine::SpriteFrame* spriteFrameByName(const std::string& name) {
    return engine::SpriteFrameCache::instance().resolve(name);
}

engine::SpriteFrame* numberedSpriteFrame(const char* prefix, int n) {
    return spriteFrameByName(numberedFrameName(prefix, n));
}

engine::Sprite* addCenteredFrameSprite(engine::Node* parent, const char* frame, const engine::Vec2& position) {
    return addFrameSprite(parent, frame, position, {0.5f, 0.5f});
}

engine::Sprite* addFrameSprite(engine::Node* parent, const char* frame, const engine::Vec2& position,
                               const engine::Vec2& anchor) {
    if (!parent || !frame) return nullptr;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    parent->addChild(sprite);
    return sprite;
}

}  // namespace game
