#pragma once
// What a percent tween drives. A widget with a fill level (a loading bar) implements it next
// to Node, and ProgressTo finds it on the node it runs on.

namespace engine {

class PercentTarget {
public:
    virtual ~PercentTarget() = default;
    virtual float getPercent() const = 0;
    virtual void setPercent(float percent) = 0;
};

}  // namespace engine
