#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/core/Node.h"

namespace engine {

namespace {
// Tombstones are swept out once there are this many and they outnumber the living entries.
constexpr size_t kMinTombstonesToSweep = 64;
// Map nodes kept for reuse at most; beyond, a burst's records are let go.
constexpr size_t kMaxSpareNodes = 512;
// Entries ahead of the stepped one whose action is fetched early.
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
    entryOf_.clear();
    targets_.clear();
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
    entries_.push_back(Entry{action, target, &actions, false});
    ++live_;
    action->startWithTarget(target);
}

bool ActionManager::registerAction(const Action* action, size_t index) {
    if (spareEntryNodes_.empty()) return entryOf_.emplace(action, index).second;
    auto node = std::move(spareEntryNodes_.back());
    spareEntryNodes_.pop_back();
    node.key() = action;
    node.mapped() = index;
    auto result = entryOf_.insert(std::move(node));
    if (!result.inserted) spareEntryNodes_.push_back(std::move(result.node));
    return result.inserted;
}

ActionManager::TargetActions& ActionManager::recordOf(const Node* target) {
    if (auto it = targets_.find(target); it != targets_.end()) return it->second;
    if (spareTargetNodes_.empty()) return targets_[target];
    auto node = std::move(spareTargetNodes_.back());
    spareTargetNodes_.pop_back();
    node.key() = target;
    // A fresh record, keeping only the storage of the list.
    TargetActions& record = node.mapped();
    record.live = 0;
    record.paused = false;
    record.entries.clear();
    return targets_.insert(std::move(node)).position->second;
}

void ActionManager::dropRecord(const Node* target) {
    auto node = targets_.extract(target);
    if (!node.empty() && spareTargetNodes_.size() < kMaxSpareNodes) spareTargetNodes_.push_back(std::move(node));
}

void ActionManager::markDead(size_t index) {
    Entry& e = entries_[index];
    if (e.dead) return;
    e.dead = true;
    --live_;
    dying_.push_back(index);
    if (auto node = entryOf_.extract(e.action.get()); !node.empty() && spareEntryNodes_.size() < kMaxSpareNodes)
        spareEntryNodes_.push_back(std::move(node));
    if (--e.actions->live == 0) {
        setPaused(*e.actions, false);
        dropRecord(e.target.get());
    }
    e.action->stop();
}

template <class Pred>
void ActionManager::removeFromTarget(const Node* target, Match match, Pred pred) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    // Walked outside the record: the record goes when the target's last action does.
    std::vector<size_t> positions = std::move(it->second.entries);
    for (size_t i : positions) {
        if (entries_[i].dead || !pred(*entries_[i].action)) continue;
        markDead(i);
        if (match == Match::kFirst) break;
    }
    if (auto kept = targets_.find(target); kept != targets_.end()) {
        std::vector<size_t>& list = kept->second.entries;
        positions.insert(positions.end(), list.begin(), list.end());
        list = std::move(positions);
    } else if (!spareTargetNodes_.empty() && spareTargetNodes_.back().mapped().entries.capacity() == 0) {
        // The record went with its last action: its list storage goes with the spare record,
        // so the next target to start an action does not allocate one again.
        spareTargetNodes_.back().mapped().entries = std::move(positions);
    }
    sweep();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    if (auto it = entryOf_.find(action); it != entryOf_.end()) markDead(it->second);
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
    auto it = targets_.find(target);
    if (it == targets_.end()) return nullptr;
    for (size_t i : it->second.entries)
        if (!entries_[i].dead && entries_[i].action->getTag() == tag) return entries_[i].action.get();
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto it = targets_.find(target);
    return it == targets_.end() ? 0 : it->second.live;
}

void ActionManager::setPaused(TargetActions& actions, bool paused) {
    if (actions.paused == paused) return;
    actions.paused = paused;
    if (paused) ++pausedTargets_;
    else --pausedTargets_;
}

void ActionManager::pauseTarget(Node* target) {
    if (auto it = targets_.find(target); it != targets_.end()) setPaused(it->second, true);
}

void ActionManager::resumeTarget(Node* target) {
    if (auto it = targets_.find(target); it != targets_.end()) setPaused(it->second, false);
}

bool ActionManager::isTargetPaused(const Node* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.paused;
}

void ActionManager::update(double dt) {
    if (updating_) return;
    updating_ = true;
    // Entries appended during the loop (actions started by callbacks) wait for the next frame.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // The actions of a busy scene lie far apart in memory: ask for one a few entries ahead
        // while this one steps.
        if (i + kPrefetchAhead < count) __builtin_prefetch(entries_[i + kPrefetchAhead].action.get());
        if (entries_[i].dead || (pausedTargets_ != 0 && entries_[i].actions->paused)) continue;
        // The entry keeps the action and its target alive across the step, whatever the step
        // does (stop itself, remove its target from the scene, drop the last outside reference
        // to either): an entry lets go of them only in the sweep after the loop.
        Action* action = entries_[i].action.get();
        action->step(dt);
        if (!entries_[i].dead && action->isDone()) markDead(i);  // the list may have grown during the step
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
        removed.push_back(Entry{std::move(e.action), std::move(e.target), nullptr, true});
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
    for (auto& [target, actions] : targets_) actions.entries.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        entryOf_[entries_[i].action.get()] = i;
        entries_[i].actions->entries.push_back(i);
    }
}

}  // namespace engine
