#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Ref.h"

namespace engine {

namespace {
// Whole-frame sums of 1/60 are inexact in binary; anything this close to due is due.
constexpr double kEpsilon = 1e-7;

struct Hold {
    explicit Hold(Ref* r) : ref(r) { if (ref) ref->retain(); }
    ~Hold() { if (ref) ref->release(); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    Ref* ref;
};
}  // namespace

void Scheduler::pauseTarget(const void* target) { paused_.insert(target); }
void Scheduler::resumeTarget(const void* target) { paused_.erase(target); }
bool Scheduler::isTargetPaused(const void* target) const { return paused_.count(target) != 0; }

void Scheduler::scheduleUpdate(const void* target, Ref* owner, int priority, std::function<void(float)> fn) {
    for (auto& e : updates_) {
        if (e.target == target && !e.dead) {
            // Scheduling twice keeps one update; a new priority takes effect.
            if (e.priority != priority) { e.priority = priority; needsSort_ = true; }
            e.fn = std::move(fn);
            return;
        }
    }
    updates_.push_back({target, owner, priority, nextOrder_++, std::move(fn)});
    needsSort_ = true;
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (auto& e : updates_)
        if (e.target == target) e.dead = true;
    if (!updating_) sweep();
}

void Scheduler::schedule(const void* target, Ref* owner, const std::string& key, Callback fn, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (!fn) return;
    for (auto& t : timers_) {
        if (!t.dead && t.target == target && t.key == key) {
            // Rescheduling a key changes its timing without restarting the count from zero.
            t.fn = std::move(fn);
            t.interval = interval < 0 ? 0 : interval;
            return;
        }
    }
    Timer t;
    t.target = target;
    t.owner = owner;
    t.key = key;
    t.fn = std::move(fn);
    t.interval = interval < 0 ? 0 : interval;
    t.delay = delay < 0 ? 0 : delay;
    t.repeatForever = repeat == ~0u;
    t.remaining = repeat;
    timers_.push_back(std::move(t));
    if (paused) paused_.insert(target);
}

void Scheduler::unschedule(const void* target, const std::string& key) {
    for (auto& t : timers_)
        if (t.target == target && t.key == key) t.dead = true;
    if (!updating_) sweep();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto& t : timers_)
        if (t.target == target) t.dead = true;
    for (auto& e : updates_)
        if (e.target == target) e.dead = true;
    if (!updating_) sweep();
}

bool Scheduler::isScheduled(const void* target, const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return !t.dead && t.target == target && t.key == key; });
}

void Scheduler::unscheduleAll() {
    for (auto& t : timers_) t.dead = true;
    for (auto& e : updates_) e.dead = true;
    if (!updating_) sweep();
    paused_.clear();
}

void Scheduler::sweep() {
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const UpdateEntry& e) { return e.dead; }),
                   updates_.end());
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.dead; }),
                  timers_.end());
}

void Scheduler::update(double frameDt) {
    const double dt = frameDt * timeScale_;
    updating_ = true;
    if (needsSort_) {
        std::stable_sort(updates_.begin(), updates_.end(), [](const UpdateEntry& a, const UpdateEntry& b) {
            return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
        });
        needsSort_ = false;
    }
    // Entries added during this frame wait for the next one; indices stay valid because
    // nothing is erased while updating.
    const size_t updateCount = updates_.size();
    for (size_t i = 0; i < updateCount; ++i) {
        if (updates_[i].dead || isTargetPaused(updates_[i].target)) continue;
        Hold hold(updates_[i].owner);
        auto fn = updates_[i].fn;  // the entry may be replaced while it runs
        fn(static_cast<float>(dt));
    }
    const size_t timerCount = timers_.size();
    for (size_t i = 0; i < timerCount; ++i) {
        if (timers_[i].dead || isTargetPaused(timers_[i].target)) continue;
        timers_[i].elapsed += dt;
        // A timer fires at most once per frame: intervals shorter than a frame run every frame.
        double due = timers_[i].firstDone ? timers_[i].interval : timers_[i].delay + (timers_[i].delay > 0 ? 0 : timers_[i].interval);
        if (timers_[i].elapsed + kEpsilon < due) continue;
        double fired = timers_[i].elapsed;
        timers_[i].elapsed = std::max(0.0, timers_[i].elapsed - due);
        if (timers_[i].elapsed >= timers_[i].interval) timers_[i].elapsed = 0;
        timers_[i].firstDone = true;
        bool last = !timers_[i].repeatForever && timers_[i].remaining == 0;
        if (!timers_[i].repeatForever && timers_[i].remaining > 0) --timers_[i].remaining;
        if (last) timers_[i].dead = true;
        Hold hold(timers_[i].owner);
        auto fn = timers_[i].fn;
        fn(static_cast<float>(fired));
    }
    updating_ = false;
    sweep();
}

}  // namespace engine
