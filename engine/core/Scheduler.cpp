/*
 * Runs per-target callbacks once a frame: updates sorted by ascending priority, then timers whose
 * accumulated time has come due. Entries live in two vectors and the maps hold indices into them,
 * so nothing is erased or reordered while a frame runs; removal marks an entry dead and takes it
 * out of its map. Callbacks of removed entries pass through buried_ and are destroyed after the
 * frame, or at the end of the unscheduling call when no frame is running. Sorting and sweeping
 * move entries, so both rewrite the indices.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Ref.h"

namespace engine {

namespace {
// Whole-frame sums of 1/60 are inexact in binary; anything this close to due is due.
constexpr double kEpsilon = 1e-7;
// Tombstones are swept once there are this many and they outnumber the living entries.
constexpr size_t kMinTombstonesToSweep = 64;

// Keeps an owner alive for a scope, so a callback may drop the last other reference to it. Copying
// is deleted because a copy would release without having retained.
struct Hold {
    explicit Hold(Ref* r) : ref(r) { if (ref) ref->retain(); }
    ~Hold() { if (ref) ref->release(); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    Ref* ref;
};

// `total` counts the dead too: 64 dead of 127 entries are swept, 64 of 128 are not.
bool sparse(size_t dead, size_t total) { return dead >= kMinTombstonesToSweep && dead * 2 > total; }

template <class Entries>
void sweepDead(Entries& entries) {
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const auto& e) { return e.dead; }),
                  entries.end());
}
}  // namespace

void Scheduler::pauseTarget(const void* target) {
    // The set remembers the pause even for a target with no entries yet, so whatever is scheduled
    // for it later starts paused.
    if (paused_.insert(target).second) setPaused(target, true);
}

void Scheduler::resumeTarget(const void* target) {
    if (paused_.erase(target)) setPaused(target, false);
}

bool Scheduler::isTargetPaused(const void* target) const { return paused_.count(target) != 0; }

void Scheduler::setPaused(const void* target, bool paused) {
    if (auto u = updateOf_.find(target); u != updateOf_.end()) updates_[u->second].paused = paused;
    if (auto t = timersOf_.find(target); t != timersOf_.end())
        for (size_t i : t->second) timers_[i].paused = paused;
}

void Scheduler::replaceCallback(const void* list, size_t index, Callback& slot, Callback fn) {
    // While a callback runs, its slot is empty and invoke writes to it on return, so a new
    // function put there now would be overwritten.
    if (list == runningList_ && index == runningIndex_) {
        replacement_ = std::move(fn);
        hasReplacement_ = true;
    } else {
        slot = std::move(fn);
    }
}

void Scheduler::scheduleUpdate(const void* target, Ref* owner, int priority, std::function<void(float)> fn) {
    if (auto it = updateOf_.find(target); it != updateOf_.end()) {
        // Scheduling twice keeps one update; a new priority takes effect.
        UpdateEntry& e = updates_[it->second];
        // The sort waits for the next frame's start, since this may be called from inside a
        // running one.
        if (e.priority != priority) { e.priority = priority; needsSort_ = true; }
        replaceCallback(&updates_, it->second, e.fn, std::move(fn));
        return;
    }
    // Order only grows, so an entry that does not go before the last one keeps the list sorted.
    if (!updates_.empty() && priority < updates_.back().priority) needsSort_ = true;
    updateOf_.emplace(target, updates_.size());
    updates_.push_back({target, owner, priority, nextOrder_++, std::move(fn), isTargetPaused(target)});
}

void Scheduler::removeUpdate(size_t index) {
    UpdateEntry& e = updates_[index];
    e.dead = true;
    ++deadUpdates_;
    updateOf_.erase(e.target);
    // During a frame the callback stays in its entry, as invoke may still have to take it out or
    // put it back; update collects it afterwards.
    if (updating_) removedUpdates_.push_back(index);
    else buried_.push_back(std::move(e.fn));
}

void Scheduler::unscheduleUpdate(const void* target) {
    if (auto it = updateOf_.find(target); it != updateOf_.end()) removeUpdate(it->second);
    buryRemoved();
}

size_t Scheduler::findTimer(const void* target, const std::string& key) const {
    auto it = timersOf_.find(target);
    if (it == timersOf_.end()) return kNone;
    for (size_t i : it->second)
        if (timers_[i].key == key) return i;
    return kNone;
}

void Scheduler::schedule(const void* target, Ref* owner, const std::string& key, Callback fn, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (!fn) return;
    if (size_t i = findTimer(target, key); i != kNone) {
        // Rescheduling a key changes its timing without restarting the count from zero.
        replaceCallback(&timers_, i, timers_[i].fn, std::move(fn));
        // Only the callback and the interval change for a key already set; its repeat count, delay
        // and elapsed time stay as they were.
        timers_[i].interval = interval < 0 ? 0 : interval;
        return;
    }
    Timer t;
    t.target = target;
    t.owner = owner;
    t.key = key;
    t.fn = std::move(fn);
    t.interval = interval < 0 ? 0 : interval;
    t.delay = delay < 0 ? 0 : delay;
    // All bits set means forever. Otherwise the timer fires repeat + 1 times: 0 gives one fire, 2
    // gives three.
    t.repeatForever = repeat == ~0u;
    t.remaining = repeat;
    t.paused = isTargetPaused(target);
    timersOf_[target].push_back(timers_.size());
    timers_.push_back(std::move(t));
    // Pauses the whole target, its update and other timers included. It comes after the push so
    // that setPaused reaches the new timer as well.
    if (paused) pauseTarget(target);
}

void Scheduler::removeTimer(size_t index) {
    if (auto it = timersOf_.find(timers_[index].target); it != timersOf_.end()) {
        auto& list = it->second;
        list.erase(std::find(list.begin(), list.end(), index));
        if (list.empty()) timersOf_.erase(it);
    }
    retireTimer(index);
}

void Scheduler::retireTimer(size_t index) {
    Timer& t = timers_[index];
    t.dead = true;
    ++deadTimers_;
    if (updating_) removedTimers_.push_back(index);
    else buried_.push_back(std::move(t.fn));
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    if (size_t i = findTimer(target, key); i != kNone) removeTimer(i);
    buryRemoved();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    if (auto t = timersOf_.find(target); t != timersOf_.end()) {
        // Taken out whole rather than one by one from the list being walked.
        std::vector<size_t> list = std::move(t->second);
        timersOf_.erase(t);
        for (size_t i : list) retireTimer(i);
    }
    if (auto it = updateOf_.find(target); it != updateOf_.end()) removeUpdate(it->second);
    buryRemoved();
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    return findTimer(target, key) != kNone;
}

void Scheduler::unscheduleAll() {
    for (size_t i = 0; i < timers_.size(); ++i)
        if (!timers_[i].dead) removeTimer(i);
    for (size_t i = 0; i < updates_.size(); ++i)
        if (!updates_[i].dead) removeUpdate(i);
    buryRemoved();
    paused_.clear();
}

void Scheduler::buryRemoved() {
    // A nested call from a callback's destructor returns here; what it buried is picked up by the
    // outer loop, which reads the size afresh each time.
    if (updating_ || burying_) return;
    compactIfSparse();
    // Destroying a callback may destroy what it held, whose destructor may unschedule more.
    burying_ = true;
    // Each callback is moved to a local before it dies, because its destructor may grow buried_
    // and reallocate the storage under it.
    for (size_t i = 0; i < buried_.size(); ++i) Callback gone = std::move(buried_[i]);
    buried_.clear();
    burying_ = false;
}

void Scheduler::compactIfSparse() {
    if (sparse(deadUpdates_, updates_.size())) {
        sweepDead(updates_);
        deadUpdates_ = 0;
        for (size_t i = 0; i < updates_.size(); ++i) updateOf_[updates_[i].target] = i;
    }
    if (sparse(deadTimers_, timers_.size())) {
        sweepDead(timers_);
        deadTimers_ = 0;
        // The lists are emptied but their keys kept, then refilled in vector order, which is the
        // order the timers were set.
        for (auto& [target, list] : timersOf_) list.clear();
        for (size_t i = 0; i < timers_.size(); ++i) timersOf_[timers_[i].target].push_back(i);
    }
}

void Scheduler::sortUpdates() {
    std::stable_sort(updates_.begin(), updates_.end(), [](const UpdateEntry& a, const UpdateEntry& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
    });
    // Dead entries are skipped: their target may have a newer live update, whose index must not be
    // overwritten.
    for (size_t i = 0; i < updates_.size(); ++i)
        if (!updates_[i].dead) updateOf_[updates_[i].target] = i;
    needsSort_ = false;
}

template <class Entries>
void Scheduler::invoke(Entries& entries, size_t index, float arg) {
    // Declared before `fn`, so the owner is released only after the callback, with what it
    // captured, is destroyed or moved back.
    Hold hold(entries[index].owner);
    Callback fn = std::move(entries[index].fn);
    runningList_ = &entries;
    runningIndex_ = index;
    fn(arg);
    runningList_ = nullptr;
    if (hasReplacement_) {
        // The entry is looked up by index again, since the callback may have scheduled more and
        // reallocated the vector.
        entries[index].fn = std::move(replacement_);
        replacement_ = nullptr;
        hasReplacement_ = false;
    } else {
        entries[index].fn = std::move(fn);
    }
}

void Scheduler::runUpdates(float dt) {
    // Entries added during this frame wait for the next one.
    const size_t count = updates_.size();
    for (size_t i = 0; i < count; ++i) {
        if (updates_[i].dead || updates_[i].paused) continue;
        invoke(updates_, i, dt);
    }
}

void Scheduler::runTimers(double dt) {
    // Taken after the updates have run, so a timer set by an update already counts this frame,
    // while one set by a timer waits for the next.
    const size_t count = timers_.size();
    for (size_t i = 0; i < count; ++i) {
        Timer& t = timers_[i];
        if (t.dead || t.paused) continue;
        t.elapsed += dt;
        // A timer fires at most once per frame: intervals shorter than a frame run every frame.
        double due = t.firstDone ? t.interval : t.delay + (t.delay > 0 ? 0 : t.interval);
        // A positive delay replaces the first interval: delay 2 and interval 0.5 come due at 2,
        // then every 0.5; with no delay the first fire is at 0.5.
        if (t.elapsed + kEpsilon < due) continue;
        double fired = t.elapsed;
        t.elapsed = std::max(0.0, t.elapsed - due);
        // Overshoot carries over unless it would make the timer due again. At interval 0.5 and
        // frames of 0.2 it fires at 0.6 and keeps 0.1; after a frame of 1.2 the 0.7 left is
        // dropped.
        if (t.elapsed >= t.interval) t.elapsed = 0;
        t.firstDone = true;
        bool last = !t.repeatForever && t.remaining == 0;
        if (!t.repeatForever && t.remaining > 0) --t.remaining;
        // Removed before its last call, so the callback sees the key as free and may schedule it
        // again as a new timer. The function itself is still in the entry for invoke to take.
        if (last) removeTimer(i);
        invoke(timers_, i, static_cast<float>(fired));  // `t` may move while it runs
    }
}

void Scheduler::update(double frameDt) {
    const double dt = frameDt * timeScale_;
    // Must come before updating_ is set: sorting moves entries, and the indices used during the
    // frame rely on fixed positions.
    if (needsSort_) sortUpdates();
    updating_ = true;
    runUpdates(static_cast<float>(dt));
    runTimers(dt);
    updating_ = false;
    // These indices are still valid because no sweep runs while updating_ is set; buryRemoved,
    // which may compact, comes last.
    for (size_t i : removedUpdates_) buried_.push_back(std::move(updates_[i].fn));
    for (size_t i : removedTimers_) buried_.push_back(std::move(timers_[i].fn));
    removedUpdates_.clear();
    removedTimers_.clear();
    buryRemoved();
}

}  // namespace engine
