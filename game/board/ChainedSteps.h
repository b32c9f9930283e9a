#pragma once
// The bookkeeping of a sequence, for the board's actions that play as a sequence of steps
// would while being one action: a frame's step counts its time, hands what a step leaves of
// the frame to the next, and stops early when a step stopped or restarted the action.
#include "engine/actions/Action.h"

namespace game {

class ChainedSteps : public engine::ActionInterval {
public:
    bool isDone() const override { return done_; }
    double leftover() const override { return done_ ? leftover_ : 0; }

protected:
    // For startWithTarget: a new run.
    void restart() {
        ++run_;
        done_ = false;
        leftover_ = 0;
    }
    // The start of a frame's step: false once done; else `dt` made non-negative and counted.
    bool beginStep(double& dt) {
        if (done_) return false;
        dt = dt > 0 ? dt : 0;
        elapsed_ += dt;
        return true;
    }
    void finish(double remaining) {
        done_ = true;
        leftover_ = remaining;
    }
    // Whether this run was stopped or started again since `run` was read.
    bool interrupted(unsigned run) const { return run != run_ || !target_; }
    unsigned run() const { return run_; }
    bool done() const { return done_; }

private:
    unsigned run_ = 0;
    bool done_ = false;
    double leftover_ = 0;
};

}  // namespace game
