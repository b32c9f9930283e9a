#pragma once
// Actions change a node over time. Every action is stepped with the exact frame time; an
// interval action that ends inside a frame reports the time left over, which sequences and
// repeats hand to what follows so that sums of durations end on exact frames.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>

#include "engine/core/BlockMemory.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;
    // Time below which an action counts as finished, absorbing rounding of frame sums.
    static constexpr double kTimeEpsilon = 1e-7;

    virtual Action* clone() const = 0;
    // The opposite motion where one exists; null otherwise.
    virtual Action* reverse() const { return nullptr; }
    virtual void startWithTarget(Node* target);
    // Called when the action finishes or is removed; clears the target.
    virtual void stop();
    virtual bool isDone() const;
    // Advances by `dt` seconds.
    virtual void step(double dt) = 0;
    // Applies progress `t` in 0..1.
    virtual void update(float t) {}
    // Seconds of the last step that lay beyond the action's end (0 while running).
    virtual double leftover() const { return 0; }

    // Which final step this action takes, for the composites' and the manager's loops: the
    // common kinds are stepped through a direct call, everything else through `step`.
    enum class StepKind : std::uint8_t { kVirtual, kMove, kSequence, kRepeatForever };
    StepKind stepKind() const { return stepKind_; }

    Node* getTarget() const { return target_; }
    void setTarget(Node* target) {
        takeBackHeldState();
        target_ = target;
    }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Actions live in recycled blocks (see BlockMemory.h).
    ENGINE_OBJECTS_IN_KEPT_BLOCKS

protected:
    Action() = default;
    // The tag first: it fills the room the reference count leaves before the pointers, so that
    // what a frame's step reads of a composite sits on the object's first cache line. Nothing
    // else goes here: every field of the base pushes a move's stepped fields further apart.
    int tag_ = kInvalidTag;
    Node* target_ = nullptr;

private:
    friend class ActionManager;
    static constexpr std::uint32_t kNotManaged = UINT32_MAX;
    // The action manager's entry for this action while it runs: starting and stopping find it
    // without a lookup by address.
    std::uint32_t managerEntry_ = kNotManaged;

protected:
    // Set by the init of the exact class whose step it names (a derived class that may step
    // otherwise keeps kVirtual); sits in the padding after the entry.
    StepKind stepKind_ = StepKind::kVirtual;
    // Set while the action manager keeps this action's stepped values in its own records (the
    // running move of a repeat of moves, and that sequence), so that a frame steps them without
    // reading this object; `managerEntry_` then names the record. Every method that reads or
    // changes those values, or what the record copied, first takes them back.
    bool heldByManager_ = false;
    void takeBackHeldState() const {
        if (heldByManager_) [[unlikely]]
            returnHeldState();
    }

private:
    void returnHeldState() const;  // defined with the manager
};

class FiniteTimeAction : public Action {
public:
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }
    double getDuration() const { return duration_; }
    // Negative and NaN durations count as zero: the action ends in the frame it is reached.
    void setDuration(double d) {
        takeBackHeldState();
        duration_ = d > 0 ? d : 0;
    }

protected:
    double duration_ = 0;
};

// Runs for a duration; `update` sees the fraction of it that has passed.
class ActionInterval : public FiniteTimeAction {
public:
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }
    bool initWithDuration(double d);
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    // In line: the step of every interval and of the composites around it asks it.
    bool isDone() const override { return elapsed_ >= duration_ - kTimeEpsilon; }
    double leftover() const override;
    double getElapsed() const {
        takeBackHeldState();
        return elapsed_;
    }

protected:
    // The step's time keeping: the progress after `dt` more seconds, for `update`.
    float progressAfter(double dt) {
        elapsed_ += dt > 0 ? dt : 0;
        // Every interval that tells its end otherwise steps itself, so this asks its own test
        // without a virtual call.
        if (ActionInterval::isDone()) return 1.0f;
        return std::clamp(static_cast<float>(elapsed_ / duration_), 0.0f, 1.0f);
    }

    double elapsed_ = 0;
};

// Happens at once, in the frame it is reached.
class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;
    // Most instant actions are their own opposite (a callback reversed is the same callback).
    ActionInstant* reverse() const override { return clone(); }
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override { return done_; }
    double leftover() const override { return leftover_; }

protected:
    bool done_ = false;
    double leftover_ = 0;
};

}  // namespace engine
