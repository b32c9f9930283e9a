#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <typeinfo>

#include "engine/actions/ActionStep.h"
#include "engine/core/Node.h"

namespace engine {

namespace {
// Tombstones are swept out once there are this many and they outnumber the living entries.
constexpr size_t kMinTombstonesToSweep = 64;
// Records kept for reuse at most; beyond, a burst's records are let go.
constexpr size_t kMaxSpareRecords = 512;
// Entries between the stepped one and each stage of fetching ahead.
constexpr size_t kPrefetchAhead = 8;

// A removed entry may hold the last reference to its action or target while that very object
// is inside one of its own methods (a node stopping its actions from its cleanup). The pool
// keeps what we drop until the end of the frame.
void keepUntilFrameEnd(Ref* object) {
    if (object) {
        object->retain();
        object->autorelease();
    }
}

// The managers alive, for an action whose values one of them holds (nearly always one).
std::vector<ActionManager*>& liveManagers() {
    static std::vector<ActionManager*> managers;
    return managers;
}
}  // namespace

void Action::returnHeldState() const {
    for (ActionManager* manager : liveManagers())
        if (manager->giveBackHolding(this)) return;
}

ActionManager::ActionManager() { liveManagers().push_back(this); }

ActionManager::~ActionManager() {
    std::vector<ActionManager*>& managers = liveManagers();
    managers.erase(std::find(managers.begin(), managers.end(), this));
    for (size_t i = 0; i < held_.size(); ++i)
        if (held_[i].node) giveBack(i);
    held_.clear();
    rounds_.clear();
    // Destructors that run below see an empty, consistent manager.
    std::vector<Entry> entries;
    entries.swap(entries_);
    // Actions that outlive us may be run again elsewhere.
    for (Entry& e : entries)
        if (!e.dead) e.action->managerEntry_ = Action::kNotManaged;
    for (const auto& record : records_) record->target->actions_ = nullptr;
    records_.clear();
    dying_.clear();
    live_ = 0;
    pausedTargets_ = 0;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    // A move or sequence started on its own while a repeat's record holds it: its entry number
    // is the record's until it is given back.
    action->takeBackHeldState();
    // One action object runs once at a time; a second run of a running action is ignored.
    if (!registerAction(action, entries_.size())) return;
    TargetActions& actions = recordOf(target);
    ++actions.live;
    actions.entries.push_back(entries_.size());
    if (paused) setPaused(actions, true);
    Sequence* moves = action->stepKind() == Action::StepKind::kRepeatForever
                          ? static_cast<RepeatForever*>(action)->repeatedMoves()
                          : nullptr;
    entries_.push_back(Entry{action, target, &actions, moves, false, false});
    held_.emplace_back();
    rounds_.emplace_back();
    ++live_;
    action->startWithTarget(target);
}

bool ActionManager::registerAction(Action* action, size_t index) {
    if (isLive(action)) return false;
    action->managerEntry_ = static_cast<std::uint32_t>(index);
    return true;
}

// The slot is checked against the list, so a slot left by another manager means nothing here.
bool ActionManager::isLive(const Action* action) const {
    const size_t slot = action->managerEntry_;
    return slot < entries_.size() && !entries_[slot].dead && entries_[slot].action.get() == action;
}

TargetActions* ActionManager::recordFor(const Node* target) const {
    TargetActions* record = target->actions_;
    return record && record->owner == this ? record : nullptr;
}

TargetActions& ActionManager::recordOf(Node* target) {
    if (TargetActions* record = recordFor(target)) return *record;
    std::unique_ptr<TargetActions> made;
    if (spareRecords_.empty()) {
        made = std::make_unique<TargetActions>();
    } else {
        made = std::move(spareRecords_.back());
        spareRecords_.pop_back();
        // A fresh record, keeping only the storage of the list.
        made->live = 0;
        made->paused = false;
        made->entries.clear();
    }
    TargetActions& record = *made;
    record.owner = this;
    record.target = target;
    record.slot = records_.size();
    records_.push_back(std::move(made));
    target->actions_ = &record;
    return record;
}

void ActionManager::dropRecord(TargetActions& record) {
    if (record.target->actions_ == &record) record.target->actions_ = nullptr;
    const size_t slot = record.slot;
    std::unique_ptr<TargetActions> gone = std::move(records_[slot]);
    if (slot + 1 != records_.size()) {
        records_[slot] = std::move(records_.back());
        records_[slot]->slot = slot;
    }
    records_.pop_back();
    gone->target = nullptr;
    if (spareRecords_.size() < kMaxSpareRecords) spareRecords_.push_back(std::move(gone));
}

void ActionManager::hold(size_t index) {
    const Entry& e = entries_[index];
    Sequence* sequence = e.repeatedMoves;
    Node* node = e.target.get();
    // Not a sequence or move that also runs on its own (the record takes their entry number)
    // or that another record holds already.
    const auto free = [node](const Action* a) {
        return !a->heldByManager_ && a->managerEntry_ == Action::kNotManaged && a->target_ == node;
    };
    if (!sequence || sequence->done_ || !free(sequence)) return;
    FiniteTimeAction* running = sequence->current_;
    if (!running || running->stepKind() != Action::StepKind::kMove || !free(running)) return;
    auto* move = static_cast<MoveBy*>(running);
    const size_t count = sequence->children_.size();
    bool rounds = count == 1 || (count == 2 && sequence->children_[0].action != sequence->children_[1].action);
    for (size_t k = 0; rounds && k < count; ++k) {
        const FiniteTimeAction* child = sequence->children_[k].action.get();
        rounds =
            typeid(*child) == typeid(MoveBy) && !child->heldByManager_ && child->managerEntry_ == Action::kNotManaged;
    }
    held_[index] = HeldMove{node,         move->elapsed_,  move->duration_, sequence->elapsed_,
                            move->start_, move->previous_, move->delta_,    static_cast<std::uint8_t>(sequence->index_),
                            rounds};
    if (rounds) {
        HeldRounds& r = rounds_[index];
        r = HeldRounds{};
        r.moves = static_cast<std::uint8_t>(count);
        for (size_t k = 0; k < count; ++k) {
            const auto* child = static_cast<const MoveBy*>(sequence->children_[k].action.get());
            r.durations[k] = child->duration_;
            r.deltas[k] = child->delta_;
        }
        r.firstStart = move->firstStart_;
        r.tookTime = sequence->duration_ > Action::kTimeEpsilon;
    }
    entries_[index].held = true;
    markHeld(index, true);
}

void ActionManager::markHeld(size_t index, bool held) {
    const std::uint32_t slot = held ? static_cast<std::uint32_t>(index) : Action::kNotManaged;
    const auto mark = [slot, held](Action* a) {
        a->managerEntry_ = slot;
        a->heldByManager_ = held;
    };
    Sequence* sequence = entries_[index].repeatedMoves;
    mark(sequence);
    if (held_[index].rounds)
        for (auto& child : sequence->children_) mark(child.action.get());
    else
        mark(sequence->current_);
}

void ActionManager::giveBack(size_t index) {
    HeldMove& held = held_[index];
    Sequence* sequence = entries_[index].repeatedMoves;
    entries_[index].held = false;
    markHeld(index, false);
    if (held.rounds) {
        const HeldRounds& r = rounds_[index];
        if (r.restarts != 0) {
            // What each start of the sequence did, beside its time and running move.
            sequence->run_ += r.restarts;
            sequence->lastReached_ = false;
            sequence->leftover_ = 0;
        }
        if (r.endedHere) {
            auto* ended = static_cast<MoveBy*>(sequence->children_[r.ended].action.get());
            ended->elapsed_ = r.endedElapsed;
            ended->start_ = r.endedStart;
            ended->previous_ = r.endedPrevious;
            ended->firstStart_ = r.endedFirstStart;
            ended->target_ = nullptr;
        }
        sequence->enter(held.running);
        auto* running = static_cast<MoveBy*>(sequence->current_);
        running->firstStart_ = r.firstStart;
        running->target_ = held.node;
    }
    auto* move = static_cast<MoveBy*>(sequence->current_);
    sequence->elapsed_ = held.sequenceElapsed;
    move->elapsed_ = held.elapsed;
    move->start_ = held.start;
    move->previous_ = held.previous;
    held.node = nullptr;
}

bool ActionManager::giveBackHolding(const Action* action) {
    const size_t slot = action->managerEntry_;
    if (slot >= held_.size() || !held_[slot].node) return false;
    const Sequence* sequence = entries_[slot].repeatedMoves;
    const bool holds = action == sequence || std::any_of(sequence->children_.begin(), sequence->children_.end(),
                                                         [action](const auto& c) { return c.action.get() == action; });
    if (!holds) return false;
    giveBack(slot);
    return true;
}

// A move of a held round starts: `Sequence::advance` or the repeat's restart, then
// `PositionAction::startWithTarget`.
void ActionManager::HeldRounds::start(HeldMove& held, unsigned move) {
    held.running = static_cast<std::uint8_t>(move);
    held.elapsed = 0;
    held.duration = durations[move];
    held.delta = deltas[move];
    held.start = held.previous = firstStart = held.node->getPosition();
    if (endedHere && ended == move) endedHere = false;  // its last values are gone with the start
}

void ActionManager::stepRounds(size_t index, double dt) {
    HeldMove& held = held_[index];
    HeldRounds& r = rounds_[index];
    Node* node = held.node;
    // `RepeatForever::stepInLine` over `Sequence::stepInLine` over `MoveBy::stepAsMove`, in
    // their order, with nothing that can call out or stop them.
    double remaining = dt;
    for (unsigned round = 1;; ++round) {
        held.sequenceElapsed += remaining;
        double left = remaining;
        for (;;) {
            held.elapsed += left;
            const bool ended = held.elapsed >= held.duration - Action::kTimeEpsilon;
            const float t = ended ? 1.0f : std::clamp(static_cast<float>(held.elapsed / held.duration), 0.0f, 1.0f);
            held.start += node->getPosition() - held.previous;
            const Vec2 p = held.start + held.delta * t;
            node->setPosition(p);
            held.previous = p;
            if (!ended) return;
            left = held.elapsed > held.duration ? held.elapsed - held.duration : 0;
            r.ended = held.running;
            r.endedHere = true;
            r.endedElapsed = held.elapsed;
            r.endedStart = held.start;
            r.endedPrevious = held.previous;
            r.endedFirstStart = r.firstStart;
            if (held.running + 1u == r.moves) break;
            r.start(held, held.running + 1u);
        }
        remaining = left;
        ++r.restarts;
        held.sequenceElapsed = 0;
        r.start(held, 0);
        if (!r.tookTime || round >= kMaxRoundsPerStep) return;
    }
}

void ActionManager::markDead(size_t index) {
    Entry& e = entries_[index];
    if (e.dead) return;
    if (e.held) giveBack(index);
    e.dead = true;
    // The loop fetches ahead through this pointer without asking whether the entry lives, and
    // the sequence goes with the action in the sweep.
    e.repeatedMoves = nullptr;
    --live_;
    dying_.push_back(index);
    e.action->managerEntry_ = Action::kNotManaged;
    if (--e.actions->live == 0) {
        setPaused(*e.actions, false);
        dropRecord(*e.actions);
    }
    e.action->stop();
}

template <class Pred>
void ActionManager::removeFromTarget(const Node* target, Match match, Pred pred) {
    TargetActions* record = recordFor(target);
    if (!record) return;
    // Walked outside the record: the record goes when the target's last action does.
    std::vector<size_t> positions = std::move(record->entries);
    for (size_t i : positions) {
        if (entries_[i].dead || !pred(*entries_[i].action)) continue;
        markDead(i);
        if (match == Match::kFirst) break;
    }
    if (TargetActions* kept = recordFor(target)) {
        std::vector<size_t>& list = kept->entries;
        positions.insert(positions.end(), list.begin(), list.end());
        list = std::move(positions);
    } else if (!spareRecords_.empty() && spareRecords_.back()->entries.capacity() == 0) {
        // The record went with its last action: its list storage goes with the spare record,
        // so the next target to start an action does not allocate one again.
        spareRecords_.back()->entries = std::move(positions);
    }
    sweep();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    if (isLive(action)) markDead(action->managerEntry_);
    sweep();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (!target) return;
    removeFromTarget(target, Match::kAll, [](const Action&) { return true; });
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (!target || tag == Action::kInvalidTag) return;
    removeFromTarget(target, Match::kFirst, [tag](const Action& a) { return a.getTag() == tag; });
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    if (!target || tag == Action::kInvalidTag) return;
    removeFromTarget(target, Match::kAll, [tag](const Action& a) { return a.getTag() == tag; });
}

void ActionManager::removeAllActions() {
    for (size_t i = 0; i < entries_.size(); ++i) markDead(i);
    sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (!target || tag == Action::kInvalidTag) return nullptr;
    const TargetActions* record = recordFor(target);
    if (!record) return nullptr;
    for (size_t i : record->entries)
        if (!entries_[i].dead && entries_[i].action->getTag() == tag) return entries_[i].action.get();
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const TargetActions* record = target ? recordFor(target) : nullptr;
    return record ? record->live : 0;
}

void ActionManager::setPaused(TargetActions& actions, bool paused) {
    if (actions.paused == paused) return;
    actions.paused = paused;
    if (paused) ++pausedTargets_;
    else --pausedTargets_;
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetActions* record = target ? recordFor(target) : nullptr) setPaused(*record, true);
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetActions* record = target ? recordFor(target) : nullptr) setPaused(*record, false);
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const TargetActions* record = target ? recordFor(target) : nullptr;
    return record && record->paused;
}

// The sequence's and the move's step in a frame the move goes on through (the end test of
// `ActionInterval::isDone`, the progress of `progressAfter`, the path of
// `PositionAction::moveAlong`, in their order): nothing can end or call out in it. False,
// changing nothing, for a frame that ends the move, or whose progress rounds to 1 (the clamp's
// bound), which may land on a "to" move's exact end: those take the longer way.
[[gnu::always_inline]] inline bool ActionManager::stepShortOfEnd(HeldMove& held, double dt) {
    const double elapsed = held.elapsed + dt;
    if (elapsed >= held.duration - Action::kTimeEpsilon) return false;
    const float t = static_cast<float>(elapsed / held.duration);
    if (!(t < 1.0f)) return false;
    held.elapsed = elapsed;
    held.sequenceElapsed += dt;
    Node* node = held.node;
    held.start += node->getPosition() - held.previous;
    const Vec2 p = held.start + held.delta * t;
    node->setPosition(p);
    held.previous = p;
    return true;
}

size_t ActionManager::stepHeldMoves(HeldMove* held, size_t i, size_t count, double dt) {
    // The records are read in order; the nodes lie far apart, each in its own cache lines, and
    // are fetched a few records ahead (the last few records fetch nothing).
    const size_t fetched = count > kPrefetchAhead ? count - kPrefetchAhead : 0;
    for (; i < fetched; ++i) {
        if (const Node* ahead = held[i + kPrefetchAhead].node) {
            __builtin_prefetch(&ahead->position_, 1);
            __builtin_prefetch(&ahead->worldValid_);
        }
        if (!held[i].node || !stepShortOfEnd(held[i], dt)) return i;
    }
    for (; i < count; ++i)
        if (!held[i].node || !stepShortOfEnd(held[i], dt)) return i;
    return i;
}

void ActionManager::update(double dt) {
    if (updating_) return;
    updating_ = true;
    // Entries appended during the loop (actions started by callbacks) wait for the next frame.
    const size_t count = entries_.size();
    const double stepped = dt > 0 ? dt : 0;  // as every composite and interval takes it
    for (size_t i = 0; i < count; ++i) {
        // While no target is paused, a run of held moves going on through the frame is stepped
        // in a loop of its own: nothing in it can call out, so it keeps its place in locals. A
        // held move among other kinds is stepped below.
        if (pausedTargets_ == 0 && entries_[i].held && i + 1 < count && entries_[i + 1].held) {
            i = stepHeldMoves(held_.data(), i, count, stepped);
            if (i == count) break;
        }
        // The actions of a busy scene lie far apart in memory, each a chain of objects (a
        // repeat, what it repeats) and a target: a step would wait on each in turn. Entries
        // ahead are fetched in two stages: the action and its target, then, a few entries later
        // when those have come, what a repeat runs. (A third stage and a stage written as a call
        // were slower.) Held moves and tombstones hold nothing to fetch here.
        if (i + 2 * kPrefetchAhead < count && !entries_[i + 2 * kPrefetchAhead].held) {
            const Entry& ahead = entries_[i + 2 * kPrefetchAhead];
            __builtin_prefetch(ahead.action.get());
            __builtin_prefetch(ahead.target.get());
        }
        if (i + kPrefetchAhead < count && !entries_[i + kPrefetchAhead].held) {
            const Action* a = entries_[i + kPrefetchAhead].action.get();
            if (a && a->stepKind() == Action::StepKind::kRepeatForever) {
                const Action* in = static_cast<const RepeatForever*>(a)->getInnerAction();
                __builtin_prefetch(in);
                __builtin_prefetch(reinterpret_cast<const char*>(in) + 64);
            }
        }
        if (entries_[i].held) {
            HeldMove& held = held_[i];
            if ((pausedTargets_ != 0 && entries_[i].actions->paused) || stepShortOfEnd(held, stepped)) continue;
            if (held.rounds) {
                stepRounds(i, stepped);
                continue;
            }
            giveBack(i);
        } else if (entries_[i].dead || (pausedTargets_ != 0 && entries_[i].actions->paused)) {
            continue;
        }
        // The entry keeps the action and its target alive across the step, whatever the step
        // does (stop itself, remove its target from the scene, drop the last outside reference
        // to either): an entry lets go of them only in the sweep after the loop.
        Action* action = entries_[i].action.get();
        action_step::step<action_step::kJoinedInManager>(action, dt);
        if (entries_[i].dead) continue;  // the list may have grown during the step
        if (action_step::isDone(action))
            markDead(i);
        else if (entries_[i].repeatedMoves)
            hold(i);
    }
    updating_ = false;
    sweep();
}

void ActionManager::sweep() {
    if (updating_ || dying_.empty()) return;
    // Let go in list order, whatever order they died in.
    std::sort(dying_.begin(), dying_.end());
    std::vector<Entry> removed;
    removed.reserve(dying_.size());
    for (size_t i : dying_) {
        Entry& e = entries_[i];
        keepUntilFrameEnd(e.action.get());
        keepUntilFrameEnd(e.target.get());
        removed.push_back(Entry{std::move(e.action), std::move(e.target), nullptr, nullptr, true, false});
    }
    tombstones_ += dying_.size();
    dying_.clear();
    compactIfSparse();
    // `removed` dies here, after the list is whole again: destructors may call back into us.
}

void ActionManager::compactIfSparse() {
    if (tombstones_ < kMinTombstonesToSweep || tombstones_ <= live_) return;
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].dead) continue;
        if (kept != i) {
            entries_[kept] = std::move(entries_[i]);
            held_[kept] = held_[i];
            rounds_[kept] = rounds_[i];
        }
        ++kept;
    }
    entries_.erase(entries_.begin() + static_cast<long>(kept), entries_.end());
    held_.resize(kept);
    rounds_.resize(kept);
    tombstones_ = 0;
    for (const auto& record : records_) record->entries.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        const auto slot = static_cast<std::uint32_t>(i);
        entries_[i].action->managerEntry_ = slot;
        entries_[i].actions->entries.push_back(i);
        if (held_[i].node) markHeld(i, true);
    }
}

}  // namespace engine
