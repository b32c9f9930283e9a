#include "engine/actions/ActionManager.h"

#include <algorithm>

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
}  // namespace

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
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
    // One action object runs once at a time; a second run of a running action is ignored.
    if (!registerAction(action, entries_.size())) return;
    TargetActions& actions = recordOf(target);
    ++actions.live;
    actions.entries.push_back(entries_.size());
    if (paused) setPaused(actions, true);
    Sequence* moves = action->stepKind() == Action::StepKind::kRepeatForever
                          ? static_cast<RepeatForever*>(action)->repeatedMoves()
                          : nullptr;
    entries_.push_back(Entry{action, target, &actions, moves, false});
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

void ActionManager::markDead(size_t index) {
    Entry& e = entries_[index];
    if (e.dead) return;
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

void ActionManager::update(double dt) {
    if (updating_) return;
    updating_ = true;
    // Entries appended during the loop (actions started by callbacks) wait for the next frame.
    const size_t count = entries_.size();
    const double stepped = dt > 0 ? dt : 0;  // as every composite and interval takes it
    for (size_t i = 0; i < count; ++i) {
        // The actions of a busy scene lie far apart in memory, each a chain of objects (a
        // repeat, its sequence, the running move) and a target: a step would wait on each in
        // turn. Entries ahead are fetched in two stages: what the entry steps first (for a
        // repeat of moves its sequence, never read otherwise) and its target, then, a few
        // entries later when those have come, the move or sequence below. (A third stage and a
        // stage written as a call were slower.) Tombstones hold no action.
        if (i + 2 * kPrefetchAhead < count) {
            const Entry& ahead = entries_[i + 2 * kPrefetchAhead];
            if (ahead.repeatedMoves)
                ahead.repeatedMoves->fetchStepAhead();
            else
                __builtin_prefetch(ahead.action.get());
            __builtin_prefetch(ahead.target.get());
        }
        if (i + kPrefetchAhead < count) {
            const Entry& ahead = entries_[i + kPrefetchAhead];
            const Action* a = ahead.action.get();
            if (ahead.repeatedMoves) {
                // Null only past the end, when the sequence is done.
                if (const FiniteTimeAction* move = ahead.repeatedMoves->running())
                    static_cast<const MoveBy*>(move)->fetchStepAhead();
            } else if (a && a->stepKind() == Action::StepKind::kRepeatForever) {
                const Action* in = static_cast<const RepeatForever*>(a)->getInnerAction();
                __builtin_prefetch(in);
                __builtin_prefetch(reinterpret_cast<const char*>(in) + 64);
            }
        }
        if (entries_[i].dead || (pausedTargets_ != 0 && entries_[i].actions->paused)) continue;
        // The entry keeps the action and its target alive across the step, whatever the step
        // does (stop itself, remove its target from the scene, drop the last outside reference
        // to either): an entry lets go of them only in the sweep after the loop.
        // A repeat of moves is always running and nothing can end while its move goes on.
        if (Sequence* moves = entries_[i].repeatedMoves; moves && moves->stepMovesShortOfEnd(stepped)) continue;
        Action* action = entries_[i].action.get();
        action_step::step<action_step::kJoinedInManager>(action, dt);
        if (!entries_[i].dead && action_step::isDone(action)) markDead(i);  // the list may have grown during the step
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
        removed.push_back(Entry{std::move(e.action), std::move(e.target), nullptr, nullptr, true});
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
        if (kept != i) entries_[kept] = std::move(entries_[i]);
        ++kept;
    }
    entries_.erase(entries_.begin() + static_cast<long>(kept), entries_.end());
    tombstones_ = 0;
    for (const auto& record : records_) record->entries.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        entries_[i].action->managerEntry_ = static_cast<std::uint32_t>(i);
        entries_[i].actions->entries.push_back(i);
    }
}

}  // namespace engine
