#pragma once
// Percent tweens for fill levels. On a node that is not a PercentTarget they do nothing, so a
// layout that swapped a bar for another widget still runs its sequence to the end.
#include "engine/actions/Action.h"

namespace engine {

class PercentTarget;

// From the node's percent at start to `to`. Values are passed on as they are: the widget
// decides what it accepts.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(double duration, float to) { return createRef<ProgressTo>(duration, to); }
    bool init(double duration, float to);
    ProgressTo* clone() const override { return create(duration_, to_); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    PercentTarget* bar_ = nullptr;
    float from_ = 0;
    float to_ = 0;
};

class ProgressFromTo : public ProgressTo {
public:
    static ProgressFromTo* create(double duration, float from, float to) {
        return createRef<ProgressFromTo>(duration, from, to);
    }
    bool init(double duration, float from, float to);
    ProgressFromTo* clone() const override { return create(duration_, start_, to_); }
    ProgressFromTo* reverse() const override { return create(duration_, to_, start_); }
    void startWithTarget(Node* target) override;

private:
    float start_ = 0;
};

}  // namespace engine
