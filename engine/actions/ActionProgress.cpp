/*
 * Tweens a percent from a start value to to_ through the PercentTarget interface, which
 * startWithTarget looks up on the node and update then drives.
 */
#include "engine/actions/ActionProgress.h"

#include "engine/actions/PercentTarget.h"
#include "engine/core/Node.h"

namespace engine {

bool ProgressTo::init(double duration, float to) {
    to_ = to;
    return initWithDuration(duration);
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    bar_ = dynamic_cast<PercentTarget*>(target);
    if (bar_) from_ = bar_->getPercent();
}

void ProgressTo::update(float t) {
    // bar_ is the target itself, which the running action keeps alive.
    if (!target_ || !bar_) return;
    bar_->setPercent(t == 1.0f ? to_ : from_ + (to_ - from_) * t);
}

bool ProgressFromTo::init(double duration, float from, float to) {
    start_ = from;
    return ProgressTo::init(duration, to);
}

void ProgressFromTo::startWithTarget(Node* target) {
    ProgressTo::startWithTarget(target);
    // Has to follow the base call, which puts the node's current percent into from_; here the
    // given start replaces it.
    from_ = start_;
}

}  // namespace engine
