/*
 * Plays a node's exit as a small state machine: startWithTarget rewinds it, and step runs stage
 * after stage until a delay still has time left or something interrupts the run. Both delays share
 * one elapsed counter, so only one can be running at a time.
 */
#include "game/board/HideThenLeave.h"

#include "engine/core/Node.h"

namespace game {

bool HideThenLeave::init(double hideAfter, std::function<void()> onHidden, double leaveAfter) {
    hideAfter_ = hideAfter > 0 ? hideAfter : 0;
    leaveAfter_ = leaveAfter > 0 ? leaveAfter : 0;
    onHidden_ = std::move(onHidden);
    return initWithDuration(hideAfter_ + leaveAfter_);
}

void HideThenLeave::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    restart();
    stage_ = kWaitToHide;
    waited_ = 0;
}

bool HideThenLeave::waited(double length, double& remaining) {
    waited_ += remaining;
    // The tolerance lets a delay that falls short only by rounding end in this frame.
    if (waited_ < length - kTimeEpsilon) return false;
    // With a length of 0.5, 0.48 already waited and a frame of 0.05, 0.03 is left for the next
    // stage.
    remaining = waited_ > length ? waited_ - length : 0;
    waited_ = 0;
    return true;
}

void HideThenLeave::step(double dt) {
    if (!beginStep(dt)) return;
    const unsigned run = this->run();
    double remaining = dt;
    // Each stage as the sequence's child: its step, then the sequence's checks that nothing
    // stopped or restarted it meanwhile.
    while (stage_ != kFinished) {
        switch (stage_) {
            case kWaitToHide:
                if (!waited(hideAfter_, remaining)) return;
                break;
            case kHide: target_->setVisible(false); break;
            case kCallback:
                if (onHidden_) {
                    // The callback may stop this action and drop every other reference to it.
                    const engine::RefPtr<HideThenLeave> self(this);
                    onHidden_();
                    // Checked while self still holds the action, since the check reads its
                    // members.
                    if (interrupted(run)) return;
                }
                break;
            case kWaitToLeave:
                if (!waited(leaveAfter_, remaining)) return;
                break;
            case kLeave: {
                // Removal drops the parent's reference, so this one keeps the node alive until the
                // call returns.
                const engine::RefPtr<engine::Node> target(target_);
                target->removeFromParentAndCleanup(true);
                break;
            }
            case kFinished: break;
        }
        if (interrupted(run)) return;
        // Relies on Stage listing the stages in playing order.
        stage_ = static_cast<Stage>(stage_ + 1);
    }
    finish(remaining);
}

}  // namespace game
