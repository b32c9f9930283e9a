#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) { target_ = target; }

// A stopped action has no target; composites use this to notice that a child's callback
// stopped them in the middle of their own step.
void Action::stop() {
    takeBackHeldState();
    target_ = nullptr;
}

bool Action::isDone() const { return true; }

bool ActionInterval::initWithDuration(double d) {
    takeBackHeldState();
    setDuration(d);
    elapsed_ = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    takeBackHeldState();
    Action::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(double dt) {
    takeBackHeldState();
    update(progressAfter(dt));
}

double ActionInterval::leftover() const {
    // Asks the virtual `isDone`, which takes held values back.
    if (!isDone()) return 0;
    return elapsed_ > duration_ ? elapsed_ - duration_ : 0;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
    leftover_ = 0;
}

void ActionInstant::step(double dt) {
    // Marked first: the effect may stop this action or start it again from its callback.
    done_ = true;
    leftover_ = dt > 0 ? dt : 0;
    update(1.0f);
}

}  // namespace engine
