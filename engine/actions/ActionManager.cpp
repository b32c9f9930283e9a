#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/core/Node.h"

namespace engine {

namespace {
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
    live_.clear();
    paused_.clear();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    // One action object runs once at a time; a second run of a running action is ignored.
    for (const Entry& e : entries_)
        if (!e.dead && e.action == action) return;
    entries_.push_back(Entry{action, target, false});
    ++live_[target];
    if (paused) paused_.insert(target);
    action->startWithTarget(target);
}

void ActionManager::markDead(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    hasDead_ = true;
    auto it = live_.find(e.target.get());
    if (it != live_.end() && --it->second == 0) {
        live_.erase(it);
        paused_.erase(e.target.get());
    }
    e.action->stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (Entry& e : entries_) {
        if (!e.dead && e.action == action) {
            markDead(e);
            break;
        }
    }
    sweep();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (!target) return;
    for (Entry& e : entries_)
        if (e.target == target) markDead(e);
    sweep();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (!target || tag == Action::kInvalidTag) return;
    for (Entry& e : entries_) {
        if (!e.dead && e.target == target && e.action->getTag() == tag) {
            markDead(e);
            break;
        }
    }
    sweep();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    if (!target || tag == Action::kInvalidTag) return;
    for (Entry& e : entries_)
        if (e.target == target && e.action->getTag() == tag) markDead(e);
    sweep();
}

void ActionManager::removeAllActions() {
    for (Entry& e : entries_) markDead(e);
    sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (!target || tag == Action::kInvalidTag) return nullptr;
    for (const Entry& e : entries_)
        if (!e.dead && e.target == target && e.action->getTag() == tag) return e.action.get();
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto it = live_.find(target);
    return it == live_.end() ? 0 : it->second;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (const Entry& e : entries_)
        if (!e.dead) ++n;
    return n;
}

void ActionManager::pauseTarget(Node* target) {
    if (live_.count(target)) paused_.insert(target);
}

void ActionManager::resumeTarget(Node* target) { paused_.erase(target); }

bool ActionManager::isTargetPaused(const Node* target) const { return paused_.count(target) != 0; }

void ActionManager::update(double dt) {
    if (updating_) return;
    updating_ = true;
    // Entries appended during the loop (actions started by callbacks) wait for the next frame.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].dead || paused_.count(entries_[i].target.get())) continue;
        // Held across the step: the action may stop itself, remove its target from the scene
        // or drop the last outside reference to either.
        RefPtr<Action> action = entries_[i].action;
        RefPtr<Node> target = entries_[i].target;
        action->step(dt);
        Entry& e = entries_[i];  // the vector may have grown during the step
        if (!e.dead && action->isDone()) markDead(e);
    }
    updating_ = false;
    sweep();
}

void ActionManager::sweep() {
    if (updating_ || !hasDead_) return;
    hasDead_ = false;
    std::vector<Entry> removed;
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].dead) {
            removed.push_back(std::move(entries_[i]));
        } else {
            if (kept != i) entries_[kept] = std::move(entries_[i]);
            ++kept;
        }
    }
    entries_.erase(entries_.begin() + static_cast<long>(kept), entries_.end());
    for (Entry& e : removed) {
        keepUntilFrameEnd(e.action.get());
        keepUntilFrameEnd(e.target.get());
    }
    // `removed` dies here, after the list is whole again: destructors may call back into us.
}

}  // namespace engine
