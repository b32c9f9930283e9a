#pragma once
// Waiting and composition: delay, sequence, spawn, repeat, repeat forever and speed.
//
// Stepped by the frame, a composite hands the time a finished child left over to what comes
// next in the same frame, so durations add up exactly. Driven by an ease instead (`update(t)`),
// it maps eased progress onto its children: a child reached is finished once, in order, and
// time never runs backwards inside it (an overshooting ease bends only the current child).
#include <concepts>
#include <span>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/InlineList.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(double duration) { return createRef<DelayTime>(duration); }
    bool init(double duration) { return initWithDuration(duration); }
    DelayTime* clone() const override { return create(duration_); }
    DelayTime* reverse() const override { return create(duration_); }
    void update(float) override {}
};

// Runs actions one after the other. Null entries are skipped, so an action that failed to
// build does not take the rest of the chain with it.
class Sequence : public ActionInterval {
public:
    template <class... A>
        requires(std::convertible_to<A, FiniteTimeAction*> && ...)
    static Sequence* create(A... actions) {
        // The list lives on the stack: a fall or a pop makes a sequence and needs no heap list.
        FiniteTimeAction* const list[sizeof...(A) + 1] = {actions..., nullptr};
        return createRef<Sequence>(std::span<FiniteTimeAction* const>(list, sizeof...(A)));
    }
    static Sequence* createWithActions(const std::vector<FiniteTimeAction*>& actions) {
        return createRef<Sequence>(std::span<FiniteTimeAction* const>(actions));
    }
    bool init(std::span<FiniteTimeAction* const> actions);
    Sequence* clone() const override;
    // The reversed children in reverse order; null when a child has no reverse.
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(double dt) override;
    // The body of `step`, defined with the loops that join it into theirs.
    inline void stepInLine(double dt);
    bool onlyMoves() const;
    // The running child; null past the end.
    FiniteTimeAction* running() const {
        takeBackHeldState();
        return current_;
    }
    void update(float t) override;
    bool isDone() const override { return done_; }
    double leftover() const override { return done_ ? leftover_ : 0; }
    size_t size() const { return children_.size(); }

private:
    friend class ActionManager;  // keeps the elapsed time of a repeat's sequence of moves
    bool interrupted(unsigned run) const { return run != run_ || !target_; }
    bool advance(unsigned run);
    void enter(size_t index);

    // The running child, children_[index_] (null past the end), kept so that a frame's step
    // reaches it without a trip through the list's storage. What a step reads sits first, beside
    // the base's fields, so that a frame's step reads fewer of the sequence's cache lines.
    FiniteTimeAction* current_ = nullptr;
    unsigned run_ = 0;
    bool done_ = false;
    bool lastReached_ = false;    // eased: a zero-length last child has happened
    double leftover_ = 0;
    struct Child {
        RefPtr<FiniteTimeAction> action;
        double start;  // within the sequence
    };
    // Falls, pops and shakes have up to five steps: theirs stay inside the sequence.
    static constexpr size_t kInlineChildren = 5;
    InlineList<Child, kInlineChildren> children_;
    size_t index_ = 0;            // the running child; started unless past the end
};

// Runs actions together; done when all are. Null entries are skipped.
class Spawn : public ActionInterval {
public:
    template <class... A>
        requires(std::convertible_to<A, FiniteTimeAction*> && ...)
    static Spawn* create(A... actions) {
        FiniteTimeAction* const list[sizeof...(A) + 1] = {actions..., nullptr};
        return createRef<Spawn>(std::span<FiniteTimeAction* const>(list, sizeof...(A)));
    }
    static Spawn* createWithActions(const std::vector<FiniteTimeAction*>& actions) {
        return createRef<Spawn>(std::span<FiniteTimeAction* const>(actions));
    }
    bool init(std::span<FiniteTimeAction* const> actions);
    Spawn* clone() const override;
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(double dt) override;
    void update(float t) override;
    bool isDone() const override { return done_; }
    double leftover() const override { return done_ ? leftover_ : 0; }

private:
    bool interrupted(unsigned run) const { return run != run_ || !target_; }
    void finish(size_t i);

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<bool> finished_;
    bool done_ = false;
    double leftover_ = 0;
    unsigned run_ = 0;
};

// Most rounds one frame may run: a repeat of near-zero rounds must not stall the frame. What a
// capped frame had left is dropped.
inline constexpr unsigned kMaxRoundsPerStep = 1000;

// Runs an action `times` times; rounds that take no time all happen in the frame reached.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times) { return createRef<Repeat>(action, times); }
    bool init(FiniteTimeAction* action, unsigned times);
    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(double dt) override;
    void update(float t) override;
    bool isDone() const override { return done_; }
    double leftover() const override { return done_ ? leftover_ : 0; }
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }
    unsigned getTimes() const { return times_; }

private:
    bool interrupted(unsigned run) const { return run != run_ || !target_; }
    bool nextRound(unsigned run);

    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 0;
    unsigned completed_ = 0;
    bool innerRunning_ = false;
    bool done_ = false;
    double leftover_ = 0;
    unsigned run_ = 0;
};

// Runs an action again and again. A round that takes no time ends the frame's rounds, so a
// repeated callback runs once per frame.
class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action) { return createRef<RepeatForever>(action); }
    bool init(FiniteTimeAction* action);
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(double dt) override;
    inline void stepInLine(double dt);
    bool isDone() const override { return false; }
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }
    // The repeated sequence when this is a repeat of moves alone, the kind a busy scene runs
    // by the thousand; null otherwise.
    Sequence* repeatedMoves() const;

private:
    // Ends a round and starts the next.
    void restartInner();

    RefPtr<FiniteTimeAction> inner_;
    unsigned run_ = 0;
};

// Runs an action with its time scaled: speed 2 takes half the time. Negative speeds count as 0.
class Speed : public Action {
public:
    static Speed* create(Action* action, float speed) { return createRef<Speed>(action, speed); }
    bool init(Action* action, float speed);
    Speed* clone() const override;
    Speed* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(double dt) override;
    bool isDone() const override { return inner_->isDone(); }
    double leftover() const override;
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }
    Action* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<Action> inner_;
    float speed_ = 1;
};

}  // namespace engine
