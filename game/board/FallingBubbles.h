#pragma once
// The falls of one drop check: each loose bubble jumps off the bottom of the screen and leaves
// its parent in the frame it lands. One action steps them all, each through a jump of its own
// stepped exactly as that jump would be as the bubble's own action: a big drop starts a hundred
// falls at once, and as actions of their own each cost the action manager a target record and
// an entry to start and to stop. A landed bubble is let go at the end of its frame, as the
// manager lets go of what it held.
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "engine/actions/ActionMove.h"
#include "engine/core/BlockMemory.h"
#include "engine/core/Ref.h"

namespace game {

class Bubble;

class FallingBubbles final : public engine::Action {
public:
    // With room for `expected` falls: a drop check knows how many bubbles it may drop.
    static FallingBubbles* create(size_t expected) { return engine::createRef<FallingBubbles>(expected); }
    bool init(size_t expected);
    // Starts the fall of `bubble` now, as JumpToAndRemove(duration, end, height, 1) run on it
    // would start; its first step comes with this action's next one.
    bool add(Bubble* bubble, double duration, const engine::Vec2& end, float height);
    size_t falling() const { return falling_; }

    // A copy holds no falls: they belong to their bubbles, which fall once.
    FallingBubbles* clone() const override { return create(0); }
    void stop() override;
    bool isDone() const override { return falling_ == 0; }
    void step(double dt) override;

private:
    // Each in a kept block of its own (the whole drop's room at once is a large allocation, of
    // the C allocator's slow kind), so that no fall moves once its jump has started.
    struct Fall {
        ENGINE_OBJECTS_IN_KEPT_BLOCKS
        engine::RefPtr<Bubble> bubble;  // null once landed
        engine::JumpToAndRemove jump;
    };
    void letGo(Fall& fall);
    std::vector<std::unique_ptr<Fall>> falls_;
    size_t falling_ = 0;
    size_t firstFalling_ = 0;  // falls before it have all landed
};

}  // namespace game
