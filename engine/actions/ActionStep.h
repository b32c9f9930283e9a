#pragma once
// Stepping an action from a loop (the manager's, a sequence's, a repeat's). A busy scene steps
// thousands of repeated sequences of moves a frame; their steps, end tests and leftovers are
// called directly here, where a virtual call each would keep the compiler from joining them.
// Any other kind goes through its virtual functions.
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionMove.h"

namespace engine::action_step {

inline void step(Action* a, double dt) {
    switch (a->stepKind()) {
        case Action::StepKind::kMove: static_cast<MoveBy*>(a)->stepAsMove(dt); return;
        case Action::StepKind::kSequence: static_cast<Sequence*>(a)->Sequence::step(dt); return;
        case Action::StepKind::kRepeatForever: static_cast<RepeatForever*>(a)->RepeatForever::step(dt); return;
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
