#pragma once
// Motion along a line, in jumps and along cubic Bezier curves.
//
// Motions add up: each one moves the node by the change of its own path since its last step,
// so two motions running at once (a jump in place while moving sideways) combine, and a node
// moved from outside keeps the offset. A "to" motion computes its path from where the node is
// when it starts and, unless something else moved the node meanwhile, lands exactly on its end.
#include "engine/actions/Action.h"
#include "engine/core/Math.h"

namespace engine {

// The shared bookkeeping: `offset(t)` is the motion's own displacement from its start.
class PositionAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    virtual Vec2 offset(float t) const = 0;
    // update(t) with the offset given: a motion whose offset cannot change below it passes
    // its own and is stepped without a virtual call for it. Defined with the loops that call
    // it, so that a step of a move is one piece of code in them.
    template <class Offset>
    void moveAlong(float t, const Offset& offsetAt);
    // Set by "to" motions: the place an undisturbed motion ends on.
    void setExactEnd(const Vec2& end) { exactEnd_ = end; hasExactEnd_ = true; }

    // What every step reads first; the rest only at the end of the motion. `delta_` is the
    // straight part of the motion for the kinds that have one (moves and jumps), kept beside
    // the other stepped fields so that a move's step reads one span of its object.
    Vec2 start_;
    Vec2 previous_;
    Vec2 delta_;
    Vec2 firstStart_;
    Vec2 exactEnd_;
    bool hasExactEnd_ = false;
};

class MoveBy : public PositionAction {
public:
    static MoveBy* create(double duration, const Vec2& delta) { return createRef<MoveBy>(duration, delta); }
    bool init(double duration, const Vec2& delta);
    MoveBy* clone() const override { return create(duration_, delta_); }
    MoveBy* reverse() const override { return create(duration_, -delta_); }
    void update(float t) override;
    // The step of a move by or to (StepKind::kMove) without its virtual calls: the same
    // arithmetic in the same order as `step`. Defined with the loops that call it.
    inline void stepAsMove(double dt);
    // Its time may be kept by the action manager (see `heldByManager_`).
    bool isDone() const override {
        takeBackHeldState();
        return ActionInterval::isDone();
    }

protected:
    Vec2 offset(float t) const final { return delta_ * t; }
    // update(t) of this class.
    inline void moveBy(float t);

private:
    friend class ActionManager;  // keeps the stepped values of a repeat's running move
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(double duration, const Vec2& end) { return createRef<MoveTo>(duration, end); }
    bool init(double duration, const Vec2& end);
    MoveTo* clone() const override { return create(duration_, end_); }
    MoveTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    Vec2 end_;
};

// `jumps` arcs of `height` while moving by `delta`; height 0 is a plain move. Negative jump
// counts count as 0.
class JumpBy : public PositionAction {
public:
    static JumpBy* create(double duration, const Vec2& delta, float height, int jumps) {
        return createRef<JumpBy>(duration, delta, height, jumps);
    }
    bool init(double duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override { return create(duration_, delta_, height_, jumps_); }
    JumpBy* reverse() const override { return create(duration_, -delta_, height_, jumps_); }

protected:
    Vec2 offset(float t) const override;
    float height_ = 0;
    int jumps_ = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(double duration, const Vec2& end, float height, int jumps) {
        return createRef<JumpTo>(duration, end, height, jumps);
    }
    bool init(double duration, const Vec2& end, float height, int jumps);
    JumpTo* clone() const override { return create(duration_, end_, height_, jumps_); }
    JumpTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

protected:
    Vec2 end_;
};

// A jump to `end` after which the node leaves its parent with cleanup, in the frame it lands:
// Sequence(JumpTo, RemoveSelf) as one action. A board makes one for every bubble that falls.
class JumpToAndRemove : public JumpTo {
public:
    static JumpToAndRemove* create(double duration, const Vec2& end, float height, int jumps) {
        return createRef<JumpToAndRemove>(duration, end, height, jumps);
    }
    JumpToAndRemove* clone() const override { return create(duration_, end_, height_, jumps_); }
    void step(double dt) override;
    // Driven by an outer action, the node leaves once the progress reaches the end.
    void update(float t) override;

private:
    void removeTarget();
    bool stepping_ = false;
};

// Two control points and an end; relative to the start for BezierBy, absolute for BezierTo.
struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

class BezierBy : public PositionAction {
public:
    static BezierBy* create(double duration, const BezierConfig& config) { return createRef<BezierBy>(duration, config); }
    bool init(double duration, const BezierConfig& config);
    BezierBy* clone() const override { return create(duration_, config_); }
    BezierBy* reverse() const override;

protected:
    Vec2 offset(float t) const override;
    BezierConfig config_;  // relative to the start while running
};

class BezierTo : public BezierBy {
public:
    static BezierTo* create(double duration, const BezierConfig& config) { return createRef<BezierTo>(duration, config); }
    bool init(double duration, const BezierConfig& config);
    BezierTo* clone() const override { return create(duration_, absolute_); }
    BezierTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    BezierConfig absolute_;
};

}  // namespace engine
