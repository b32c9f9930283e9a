/*
 * Runs child actions in order, together, repeatedly or at another speed. Composites are driven
 * either by step, with frame time whose surplus is passed on through leftover, or by update, with
 * eased progress that is turned back into seconds. Child code may stop or restart the composite
 * that is calling it. Sequence, Spawn and Repeat therefore raise run_ at each start, and their
 * loops compare it with a saved copy after calling a child. startWithTarget has to come before
 * either way of driving.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <typeinfo>

#include "engine/actions/ActionStep.h"

namespace engine {

namespace {
constexpr double kEps = Action::kTimeEpsilon;
// Negative time and NaN both count as 0.
double positive(double dt) { return dt > 0 ? dt : 0; }
}  // namespace

// --- Sequence -----------------------------------------------------------------------------

bool Sequence::init(std::span<FiniteTimeAction* const> actions) {
    children_.reserve(children_.size() + actions.size());
    double total = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        // Each child records the sum of the lengths before it: lengths 1, 0.5 and 2 give starts 0,
        // 1 and 1.5, and a total of 3.5.
        children_.push_back(Child{a, total});
        total += a->getDuration();
    }
    enter(0);
    // Only an exact Sequence gets the tag, as a subclass may override what the tag's users rely
    // on.
    if (typeid(*this) == typeid(Sequence)) stepKind_ = StepKind::kSequence;
    return initWithDuration(total);
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const Child& c : children_) copies.push_back(c.action->clone());
    return createWithActions(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (size_t i = children_.size(); i-- > 0;) {
        FiniteTimeAction* r = children_[i].action->reverse();
        // init would skip a null entry and build a shorter sequence, so a child without a reverse
        // fails the whole.
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return createWithActions(reversed);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Makes any loop of an earlier run that is still on the call stack give up.
    ++run_;
    lastReached_ = false;
    done_ = false;
    leftover_ = 0;
    enter(0);
    // Later children start when they are reached, so each can read the state its predecessor left.
    if (current_) current_->startWithTarget(target);
}

// Keeps index_ and current_ in agreement; starting the child is left to the caller.
void Sequence::enter(size_t index) {
    index_ = index;
    current_ = index < children_.size() ? children_[index].action.get() : nullptr;
}

void Sequence::stop() {
    takeBackHeldState();  // the running move may be one the manager's record knows
    if (!done_ && current_) current_->stop();
    ActionInterval::stop();
}

// Finishes the running child and starts the next; false when this sequence was stopped or
// restarted meanwhile.
bool Sequence::advance(unsigned run) {
    current_->stop();
    enter(index_ + 1);
    if (current_) current_->startWithTarget(target_);
    return !interrupted(run);
}

void Sequence::step(double dt) { stepInLine(dt); }

// The empty check is needed because all_of is true for an empty list.
bool Sequence::onlyMoves() const {
    return stepKind_ == StepKind::kSequence && !children_.empty() &&
           std::all_of(children_.begin(), children_.end(),
                       [](const Child& c) { return c.action->stepKind() == StepKind::kMove; });
}

void Sequence::update(float t) {
    takeBackHeldState();
    const unsigned run = run_;
    // With children of 1 and 3 seconds, t = 0.5 gives 2 seconds: the first child is finished and
    // the second gets (2 - 1) / 3, about 0.33.
    const double now = static_cast<double>(t) * duration_;
    while (FiniteTimeAction* a = current_) {
        const double start = children_[index_].start;
        const double d = a->getDuration();
        const bool last = index_ + 1 == children_.size();
        // The last child is never finished here, so it can follow an ease past 1 and back.
        if (!last && now >= start + d - kEps) {
            a->update(1.0f);
            if (interrupted(run) || !advance(run)) return;
            continue;
        }
        // Avoids dividing by a zero length; lastReached_ lets the child happen once although
        // update keeps coming.
        if (d <= kEps) {
            if (!lastReached_ && now >= start - kEps) {
                lastReached_ = true;
                a->update(1.0f);
            }
            return;
        }
        // An ease that swings back before the child's start holds it at 0.
        a->update(static_cast<float>(std::max(0.0, (now - start) / d)));
        return;
    }
}

// --- Spawn --------------------------------------------------------------------------------

bool Spawn::init(std::span<FiniteTimeAction* const> actions) {
    // The longest child sets the length of the whole.
    double longest = 0;
    actions_.reserve(actions_.size() + actions.size());
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        actions_.emplace_back(a);
        longest = std::max(longest, a->getDuration());
    }
    finished_.assign(actions_.size(), false);
    return initWithDuration(longest);
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& a : actions_) copies.push_back(a->clone());
    return createWithActions(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (const auto& a : actions_) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return createWithActions(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++run_;
    done_ = false;
    leftover_ = 0;
    finished_.assign(actions_.size(), false);
    for (auto& a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    // Finished children were already stopped by finish.
    for (size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) actions_[i]->stop();
    ActionInterval::stop();
}

void Spawn::finish(size_t i) {
    // Marked before the stop, so a stop of the spawn from inside that call does not stop this
    // child twice.
    finished_[i] = true;
    actions_[i]->stop();
}

void Spawn::step(double dt) {
    if (done_) return;
    dt = positive(dt);
    elapsed_ += dt;
    const unsigned run = run_;
    bool all = true;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* a = actions_[i].get();
        // Every unfinished child gets the full frame time, since they run side by side.
        a->step(dt);
        if (interrupted(run)) return;
        if (a->isDone())
            finish(i);
        else
            all = false;
    }
    if (all) {
        done_ = true;
        // With a longest child of 1 second, an elapsed time of 1.03 leaves 0.03 for whatever
        // follows.
        leftover_ = std::max(0.0, elapsed_ - duration_);
    }
}

void Spawn::update(float t) {
    const unsigned run = run_;
    const double now = static_cast<double>(t) * duration_;
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* a = actions_[i].get();
        const double d = a->getDuration();
        // Shorter children end at their own length; the longest ones follow the ease past 1.
        if (d <= kEps || (d < duration_ - kEps && now >= d - kEps)) {
            a->update(1.0f);
            if (interrupted(run)) return;
            finish(i);
            continue;
        }
        // Progress is relative to the child's own length: with lengths 1 and 2, t = 0.25 is 0.5
        // seconds, so they get 0.5 and 0.25.
        a->update(static_cast<float>(std::max(0.0, now / d)));
        if (interrupted(run)) return;
    }
}

// --- Repeat -------------------------------------------------------------------------------

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    inner_ = action;
    times_ = times;
    return initWithDuration(action->getDuration() * times);
}

Repeat* Repeat::clone() const {
    FiniteTimeAction* copy = inner_->clone();
    return copy ? create(copy, times_) : nullptr;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    ++run_;
    completed_ = 0;
    done_ = false;
    leftover_ = 0;
    // With zero times the inner action is never started, and so must not be stopped either.
    innerRunning_ = times_ > 0;
    if (innerRunning_) inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

// Ends the current round and starts the next; false when all rounds are done (done_ set) or
// this repeat was stopped or restarted meanwhile.
bool Repeat::nextRound(unsigned run) {
    inner_->stop();
    innerRunning_ = false;
    if (++completed_ >= times_) {
        done_ = true;
        return false;
    }
    inner_->startWithTarget(target_);
    innerRunning_ = true;
    return !interrupted(run);
}

void Repeat::step(double dt) {
    if (done_) return;
    dt = positive(dt);
    elapsed_ += dt;
    if (times_ == 0) {
        done_ = true;
        // Nothing ran, so the whole frame time goes back.
        leftover_ = dt;
        return;
    }
    const unsigned run = run_;
    double remaining = dt;
    for (unsigned rounds = 1;; ++rounds) {
        inner_->step(remaining);
        if (interrupted(run) || !inner_->isDone()) return;
        // The surplus feeds the next round: a 0.1 second action stepped by 0.25 completes two
        // rounds and is 0.05 into the third.
        remaining = inner_->leftover();
        if (!nextRound(run)) {
            // nextRound also returns false on an interruption, where leftover_ belongs to another
            // run or to none.
            if (done_) leftover_ = remaining;
            return;
        }
        if (rounds >= kMaxRoundsPerStep) return;
    }
}

void Repeat::update(float t) {
    if (!innerRunning_) return;
    const unsigned run = run_;
    const double d = inner_->getDuration();
    if (d <= kEps) {
        // Rounds that take no time all happen once the repeat is reached.
        for (unsigned rounds = 0; rounds < kMaxRoundsPerStep; ++rounds) {
            inner_->update(1.0f);
            if (interrupted(run) || !nextRound(run)) return;
        }
        return;
    }
    const double now = static_cast<double>(t) * duration_;
    // The final round is left out so that it can follow an overshoot. With 4 rounds of 0.5
    // seconds, t = 0.6 is 1.2 seconds: two rounds are completed and the third gets 0.4.
    for (unsigned rounds = 0; completed_ + 1 < times_ && now >= (completed_ + 1) * d - kEps; ++rounds) {
        if (rounds >= kMaxRoundsPerStep) return;
        inner_->update(1.0f);
        if (interrupted(run) || !nextRound(run)) return;
    }
    double local = std::max(0.0, (now - completed_ * d) / d);
    if (completed_ + 1 < times_) local = std::min(local, 1.0);
    inner_->update(static_cast<float>(local));
}

// --- RepeatForever ------------------------------------------------------------------------

bool RepeatForever::init(FiniteTimeAction* action) {
    if (!action) return false;
    inner_ = action;
    if (typeid(*this) == typeid(RepeatForever)) stepKind_ = StepKind::kRepeatForever;
    return true;
}

RepeatForever* RepeatForever::clone() const {
    FiniteTimeAction* copy = inner_->clone();
    return copy ? create(copy) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    ++run_;
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(double dt) { stepInLine(dt); }

Sequence* RepeatForever::repeatedMoves() const {
    // Sequence::init sets this tag for an exact Sequence, which is what makes the static_cast
    // below valid.
    if (stepKind_ != StepKind::kRepeatForever || inner_->stepKind() != StepKind::kSequence) return nullptr;
    auto* sequence = static_cast<Sequence*>(inner_.get());
    return sequence->onlyMoves() ? sequence : nullptr;
}

// A full stop and start, so the inner action takes its start values anew each round.
void RepeatForever::restartInner() {
    inner_->stop();
    inner_->startWithTarget(target_);
}

// --- Speed --------------------------------------------------------------------------------

bool Speed::init(Action* action, float speed) {
    if (!action) return false;
    inner_ = action;
    setSpeed(speed);
    return true;
}

Speed* Speed::clone() const {
    Action* copy = inner_->clone();
    return copy ? create(copy, speed_) : nullptr;
}

Speed* Speed::reverse() const {
    Action* r = inner_->reverse();
    return r ? create(r, speed_) : nullptr;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    inner_->stop();
    Action::stop();
}

// Speed 0 still steps the inner action, with no time passing.
void Speed::step(double dt) { inner_->step(positive(dt) * speed_); }

// Turns inner time back into frame time: at speed 2, a step of 0.5 gives the inner action 1.0; if
// it needed 0.8, the 0.2 left is 0.1 outside. Speed 0 would divide by zero.
double Speed::leftover() const { return speed_ > 0 ? inner_->leftover() / speed_ : 0; }

}  // namespace engine
