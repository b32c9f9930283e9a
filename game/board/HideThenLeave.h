#pragma once
// A popped bubble's exit: after a delay it hides, a callback runs, and after a second delay it
// leaves its parent (with its actions and schedules). It plays frame by frame as the sequence
// of a delay, a hide, the callback, a delay and a removal does, as one action: a shot pops
// some twenty-five bubbles, and each would otherwise make six actions.
#include <functional>

#include "game/board/ChainedSteps.h"

namespace game {

class HideThenLeave final : public ChainedSteps {
public:
    static HideThenLeave* create(double hideAfter, std::function<void()> onHidden, double leaveAfter) {
        return engine::createRef<HideThenLeave>(hideAfter, std::move(onHidden), leaveAfter);
    }
    // Negative delays count as zero, as a delay's duration does.
    bool init(double hideAfter, std::function<void()> onHidden, double leaveAfter);
    HideThenLeave* clone() const override { return create(hideAfter_, onHidden_, leaveAfter_); }
    void startWithTarget(engine::Node* target) override;
    // Steps as the sequence does: a delay that ends hands what is left of the frame on, and
    // the hide, the callback and the removal happen in the frame their turn comes.
    void step(double dt) override;

private:
    enum Stage { kWaitToHide, kHide, kCallback, kWaitToLeave, kLeave, kFinished };
    // One delay's step, as a delay's own: false while it has time left; `remaining` becomes
    // what is left of the frame once it ends.
    bool waited(double length, double& remaining);

    double hideAfter_ = 0;
    double leaveAfter_ = 0;
    std::function<void()> onHidden_;
    Stage stage_ = kWaitToHide;
    double waited_ = 0;  // the running delay's elapsed time
};

}  // namespace game
