#pragma once
// A node that carries goods while they are shown on their way to a counter. The goods are
// credited once: when the flight lands (land()), or, when the node leaves the scene before
// that (its panel closed, the scene changed) or is destroyed without ever having run, at
// that moment. So a reward shown flying is never lost because the picture did not arrive.
#include <functional>

#include "engine/core/Node.h"

namespace game {

class NodeFlyingReward : public engine::Node {
public:
    using Credit = std::function<void()>;

    // A carrier that credits `credit` once (an empty credit does nothing).
    static NodeFlyingReward* create(Credit credit);
    bool initWithCredit(Credit credit);
    ~NodeFlyingReward() override;
    const char* typeName() const override { return "NodeFlyingReward"; }

    // Credits now unless already credited.
    void land();
    bool hasLanded() const { return landed_; }

    void onExit() override;

private:
    Credit credit_;
    bool landed_ = false;
};

}  // namespace game
