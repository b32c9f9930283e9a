#pragma once
// Per-frame updates and timers, run once per frame by the Director. Time is counted in whole
// frames of the Director's interval, so a timer due within a frame fires in that frame.
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Ref;

class Scheduler {
public:
    using Callback = std::function<void(float)>;
    // Timers and updates of a paused target are skipped until it is resumed.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // `owner` is retained while its callback runs when it is a Ref (may be null).
    void scheduleUpdate(const void* target, Ref* owner, int priority, std::function<void(float)> update);
    void unscheduleUpdate(const void* target);
    void schedule(const void* target, Ref* owner, const std::string& key, Callback callback, float interval,
                  unsigned repeat, float delay, bool paused);
    void unschedule(const void* target, const std::string& key);
    void unscheduleAllForTarget(const void* target);
    bool isScheduled(const void* target, const std::string& key) const;
    void unscheduleAll();

    // Runs one frame of `dt` seconds: updates by priority, then timers in the order they were set.
    void update(double dt);

    // Scale of time for everything the scheduler runs (1 = real time).
    void setTimeScale(float s) { timeScale_ = s; }
    float getTimeScale() const { return timeScale_; }

private:
    struct UpdateEntry {
        const void* target;
        Ref* owner;
        int priority;
        unsigned order;
        std::function<void(float)> fn;
        bool dead = false;
    };
    struct Timer {
        const void* target;
        Ref* owner;
        std::string key;
        Callback fn;
        double interval;
        double delay;
        double elapsed = 0;
        bool repeatForever;
        unsigned remaining;  // fires left after the first, when not forever
        bool firstDone = false;
        bool dead = false;
    };
    void sweep();

    std::vector<UpdateEntry> updates_;
    std::vector<Timer> timers_;
    std::set<const void*> paused_;
    unsigned nextOrder_ = 0;
    bool updating_ = false;
    bool needsSort_ = false;
    float timeScale_ = 1.0f;
};

}  // namespace engine
