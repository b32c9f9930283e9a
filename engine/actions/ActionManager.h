#pragma once
// Steps running actions once per frame, in the order they were started (one list across all
// targets). Actions and their targets are retained while they run; anything removed is let go
// only after the frame's loop, through the autorelease pool, so a node that removes itself or
// stops its own actions inside a callback lives until the frame ends. Removing an action stops
// it; a finished action is stopped, then removed.
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();  // defined with the destructor, where Action is complete
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // One frame. Actions added while it runs are first stepped in the next frame.
    void update(double dt);

private:
    struct Entry {
        RefPtr<Action> action;
        RefPtr<Node> target;
        bool dead = false;
    };
    void markDead(Entry& e);
    void sweep();

    std::vector<Entry> entries_;
    // Live actions per target. Pausing is remembered only while a target has actions (a node
    // that is not running adds its new ones paused anyway), so no address outlives its node.
    std::unordered_map<const Node*, size_t> live_;
    std::unordered_set<const Node*> paused_;
    bool updating_ = false;
    bool hasDead_ = false;
};

}  // namespace engine
