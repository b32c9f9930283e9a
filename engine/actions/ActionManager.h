#pragma once
// Steps running actions once per frame, in the order they were started (one list across all
// targets). Actions and their targets are retained while they run; anything removed is let go
// only after the frame's loop, through the autorelease pool, so a node that removes itself or
// stops its own actions inside a callback lives until the frame ends. Removing an action stops
// it; a finished action is stopped, then removed.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Action;
class ActionManager;
class Node;
class Sequence;

// What a target has running. It exists only while the target has live actions (a node that
// is not running adds its new ones paused anyway), so no address outlives its node. The node
// points at it while it exists.
struct TargetActions {
    const ActionManager* owner = nullptr;
    Node* target = nullptr;
    size_t slot = 0;  // in the manager's list of records
    size_t live = 0;
    bool paused = false;
    std::vector<size_t> entries;  // positions in the list, in the order started; may hold dead ones
};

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
    size_t getNumberOfRunningActions() const { return live_; }
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    // One frame. Actions added while it runs are first stepped in the next frame.
    void update(double dt);

private:
    friend class Action;  // hands a held action's values back (`Action::takeBackHeldState`)
    struct Entry {
        RefPtr<Action> action;
        RefPtr<Node> target;
        TargetActions* actions;  // valid while the entry is live
        // The sequence a repeat of moves alone repeats (fixed for the repeat's life); null for
        // other kinds.
        Sequence* repeatedMoves = nullptr;
        bool dead = false;
        // Whether the record beside it holds the values (read here by the loop over all kinds,
        // which then touches no record of other kinds).
        bool held = false;
    };
    // What a frame changes of a repeat of moves while its running move goes on: the move's and
    // the sequence's elapsed time and the move's path, with the copies of what the step reads
    // (duration, delta, node). Kept here, one record beside each entry, they are stepped in
    // list order without reading the repeat, the sequence or the move, in the same arithmetic
    // as their own step; the objects get the values back whenever anything else reads or
    // changes them.
    struct HeldMove {
        Node* node = nullptr;  // null while the objects hold their own values
        double elapsed = 0;
        double duration = 0;
        double sequenceElapsed = 0;
        Vec2 start;
        Vec2 previous;
        Vec2 delta;
        std::uint8_t running = 0;  // the running move's place in the sequence
        // Whether the moves' ends and the repeat's rounds are stepped here too (`HeldRounds`);
        // otherwise a frame in which the move ends gives the values back first.
        bool rounds = false;
    };
    // The rest of a repeat of one or two plain moves (MoveBy itself) whose rounds are stepped
    // here: every move's duration and delta, and the values the objects have not been given
    // yet. Read only in a frame in which a move ends and when the values are given back.
    struct HeldRounds {
        double durations[2] = {};
        Vec2 deltas[2];
        Vec2 firstStart;  // of the running move
        // The move that ended last, while its values are still only here.
        double endedElapsed = 0;
        Vec2 endedStart;
        Vec2 endedPrevious;
        Vec2 endedFirstStart;
        std::uint8_t ended = 0;
        bool endedHere = false;
        std::uint8_t moves = 0;
        bool tookTime = false;  // a sequence that takes no time runs one round a frame
        unsigned restarts = 0;  // rounds the sequence started since it was held
        void start(HeldMove& held, unsigned move);
    };
    void hold(size_t index);
    void giveBack(size_t index);
    // Sets or clears, on the sequence and the moves the record holds, their mark and its entry.
    void markHeld(size_t index, bool held);
    // Gives back the record holding `action`'s values; false when none here does.
    bool giveBackHolding(const Action* action);
    static bool stepShortOfEnd(HeldMove& held, double dt);
    // Steps held moves from `i` on while they go on through the frame; the first it did not.
    static size_t stepHeldMoves(HeldMove* held, size_t i, size_t count, double dt);
    // The step of a held repeat of plain moves in a frame in which its move ends.
    void stepRounds(size_t index, double dt);
    enum class Match { kFirst, kAll };
    template <class Pred>
    void removeFromTarget(const Node* target, Match match, Pred pred);
    void setPaused(TargetActions& actions, bool paused);
    bool registerAction(Action* action, size_t index);
    bool isLive(const Action* action) const;
    TargetActions& recordOf(Node* target);
    // The target's record here; null when it has nothing running.
    TargetActions* recordFor(const Node* target) const;
    void dropRecord(TargetActions& record);
    void markDead(size_t index);
    void sweep();
    void compactIfSparse();

    // Removed entries stay as tombstones (positions do not move while a frame runs) and are
    // swept out once they outnumber the living.
    std::vector<Entry> entries_;
    std::vector<HeldMove> held_;      // one per entry, at the same position
    std::vector<HeldRounds> rounds_;  // likewise
    // The records of targets with live actions, each reached from its node, none looked up by
    // address.
    std::vector<std::unique_ptr<TargetActions>> records_;
    std::vector<size_t> dying_;  // marked dead, still holding their action and target
    // Records that went, handed to the next targets with their list storage: a frame that
    // starts and ends hundreds of short actions allocates no record for them.
    std::vector<std::unique_ptr<TargetActions>> spareRecords_;
    size_t live_ = 0;
    size_t pausedTargets_ = 0;  // while none is paused, a frame looks at no target's record
    size_t tombstones_ = 0;
    bool updating_ = false;
};

}  // namespace engine
