/*
 * Carries out one-shot changes to the target node: visibility, position, mirroring, callbacks and
 * removal. The work sits in update, which ignores its progress argument and does nothing without a
 * target. Nothing here guards against a second call, so whoever drives these actions must call
 * update once per run.
 */
#include "engine/actions/ActionInstant.h"

#include "engine/core/Node.h"
#include "engine/core/Sprite.h"

namespace engine {

ActionInstant* Show::reverse() const { return Hide::create(); }
void Show::update(float) {
    if (target_) target_->setVisible(true);
}

ActionInstant* Hide::reverse() const { return Show::create(); }
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}

bool Place::init(const Vec2& position) {
    position_ = position;
    return true;
}
void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

bool FlipX::init(bool flipped) {
    flipped_ = flipped;
    return true;
}
void FlipX::update(float) {
    // The cast gives null for a null target as well as for a node that is not a sprite.
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlippedX(flipped_);
}

bool FlipY::init(bool flipped) {
    flipped_ = flipped;
    return true;
}
void FlipY::update(float) {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) sprite->setFlippedY(flipped_);
}

bool CallFunc::init(std::function<void()> fn) {
    fn_ = std::move(fn);
    // An empty function makes init fail.
    return static_cast<bool>(fn_);
}
void CallFunc::update(float) {
    if (!target_ || !fn_) return;
    // The callback may stop this action and drop every other reference to it.
    RefPtr<CallFunc> self(this);
    fn_();
}

bool CallFuncN::init(std::function<void(Node*)> fn) {
    fn_ = std::move(fn);
    return static_cast<bool>(fn_);
}
void CallFuncN::update(float) {
    if (!target_ || !fn_) return;
    RefPtr<CallFuncN> self(this);
    // The callback may remove the node or stop this action, so the node is held until the call
    // returns.
    RefPtr<Node> target(target_);
    fn_(target.get());
}

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}
void RemoveSelf::update(float) {
    if (!target_) return;
    // The parent may own the last reference; this one keeps the node alive until its own method
    // has returned.
    RefPtr<Node> target(target_);
    target->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
