#pragma once
// Stepping an action from a loop (the manager's, a sequence's, a repeat's). A busy scene steps
// thousands of repeated sequences of moves a frame: a chain of virtual calls each (the repeat,
// the sequence, the move, its progress) cost more than the arithmetic. Here the steps, end
// tests and leftovers of those kinds are called directly and joined into the loop's code; any
// other kind goes through its virtual functions. Only the action sources include this.
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionMove.h"
#include "engine/core/Node.h"

namespace engine {

template <class Offset>
[[gnu::always_inline]] inline void PositionAction::moveAlong(float t, const Offset& offsetAt) {
    if (!target_) return;
    // Whatever moved the node since our last step shifts our path with it.
    start_ += target_->getPosition() - previous_;
    Vec2 p = (t == 1.0f && hasExactEnd_ && start_ == firstStart_) ? exactEnd_ : start_ + offsetAt(t);
    target_->setPosition(p);
    previous_ = p;
}

[[gnu::always_inline]] inline void MoveBy::moveBy(float t) {
    moveAlong(t, [this](float at) { return MoveBy::offset(at); });
}

[[gnu::always_inline]] inline void MoveBy::stepAsMove(double dt) {
    takeBackHeldState();
    moveBy(progressAfter(dt));
}

}  // namespace engine

namespace engine::action_step {

// Composite levels a step joins into the caller's code below the action: a move always, a
// sequence from 1, a repeat from 2; any kind beyond is called directly. The manager joins a
// repeat of a sequence of moves, a repeat its sequence of moves, a sequence its moves. Forced
// in line: the compiler's own choice flipped with unrelated edits to the loop.
inline constexpr int kJoinedInManager = 2;
inline constexpr int kJoinedInRepeat = 1;
inline constexpr int kJoinedInSequence = 0;

template <int kJoined>
[[gnu::always_inline]] inline void step(Action* a, double dt) {
    switch (a->stepKind()) {
        case Action::StepKind::kMove: static_cast<MoveBy*>(a)->stepAsMove(dt); return;
        case Action::StepKind::kSequence:
            if constexpr (kJoined >= 1)
                static_cast<Sequence*>(a)->stepInLine(dt);
            else
                static_cast<Sequence*>(a)->Sequence::step(dt);
            return;
        case Action::StepKind::kRepeatForever:
            if constexpr (kJoined >= 2)
                static_cast<RepeatForever*>(a)->stepInLine(dt);
            else
                static_cast<RepeatForever*>(a)->RepeatForever::step(dt);
            return;
        case Action::StepKind::kVirtual: break;
    }
    a->step(dt);
}

inline bool isDone(const Action* a) {
    switch (a->stepKind()) {
        case Action::StepKind::kMove: return static_cast<const MoveBy*>(a)->ActionInterval::isDone();
        case Action::StepKind::kSequence: return static_cast<const Sequence*>(a)->Sequence::isDone();
        case Action::StepKind::kRepeatForever: return false;
        case Action::StepKind::kVirtual: break;
    }
    return a->isDone();
}

inline double leftover(const Action* a) {
    switch (a->stepKind()) {
        case Action::StepKind::kMove: return static_cast<const MoveBy*>(a)->ActionInterval::leftover();
        case Action::StepKind::kSequence: return static_cast<const Sequence*>(a)->Sequence::leftover();
        case Action::StepKind::kRepeatForever: return 0;
        case Action::StepKind::kVirtual: break;
    }
    return a->leftover();
}

}  // namespace engine::action_step

namespace engine {

[[gnu::always_inline]] inline void Sequence::stepInLine(double dt) {
    takeBackHeldState();
    if (done_) return;
    dt = dt > 0 ? dt : 0;
    elapsed_ += dt;
    const unsigned run = run_;
    double remaining = dt;
    while (FiniteTimeAction* a = current_) {
        action_step::step<action_step::kJoinedInSequence>(a, remaining);
        if (interrupted(run) || !action_step::isDone(a)) return;
        remaining = action_step::leftover(a);
        if (!advance(run)) return;
    }
    done_ = true;
    leftover_ = remaining;
}

[[gnu::always_inline]] inline void RepeatForever::stepInLine(double dt) {
    const unsigned run = run_;
    double remaining = dt > 0 ? dt : 0;
    for (unsigned rounds = 1;; ++rounds) {
        FiniteTimeAction* inner = inner_.get();
        action_step::step<action_step::kJoinedInRepeat>(inner, remaining);
        if (run != run_ || !target_ || !action_step::isDone(inner)) return;
        remaining = action_step::leftover(inner);
        const bool tookTime = inner->getDuration() > kTimeEpsilon;
        restartInner();
        if (!tookTime || rounds >= kMaxRoundsPerStep) return;
    }
}

}  // namespace engine
