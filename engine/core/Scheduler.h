#pragma once
// Per-frame updates and timers, run once per frame by the Director. Time is counted in whole
// frames of the Director's interval, so a timer due within a frame fires in that frame.
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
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
        Callback fn;
        bool paused;  // mirrors the target's pause, so a frame needs no lookup per entry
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
        bool paused;
        bool firstDone = false;
        bool dead = false;
    };
    void setPaused(const void* target, bool paused);
    static constexpr size_t kNone = ~size_t{0};
    size_t findTimer(const void* target, const std::string& key) const;
    void replaceCallback(const void* list, size_t index, Callback& slot, Callback fn);
    void removeUpdate(size_t index);
    void removeTimer(size_t index);
    void retireTimer(size_t index);  // marks it dead; the caller has taken it off its target's list
    void buryRemoved();
    void compactIfSparse();
    void sortUpdates();
    void runUpdates(float dt);
    void runTimers(double dt);
    template <class Entries>
    void invoke(Entries& entries, size_t index, float arg);

    // Positions do not change while a frame runs: removal leaves a tombstone, swept out once
    // tombstones outnumber the living.
    std::vector<UpdateEntry> updates_;
    std::vector<Timer> timers_;
    std::unordered_map<const void*, size_t> updateOf_;               // the live update of a target
    std::unordered_map<const void*, std::vector<size_t>> timersOf_;  // live timers, in the order set
    std::unordered_set<const void*> paused_;
    size_t deadUpdates_ = 0;
    size_t deadTimers_ = 0;
    // Removed during the frame: their callbacks are let go after it, as the running one may be
    // among them.
    std::vector<size_t> removedUpdates_;
    std::vector<size_t> removedTimers_;
    // Callbacks of removed entries, destroyed once the lists are consistent again (what they
    // captured may call back into us as it goes).
    std::vector<Callback> buried_;
    bool burying_ = false;
    // The running callback is moved out of its entry (the list may grow under it). One that
    // replaces itself keeps running; the replacement is put in when it returns.
    const void* runningList_ = nullptr;
    size_t runningIndex_ = 0;
    Callback replacement_;
    bool hasReplacement_ = false;
    unsigned nextOrder_ = 0;
    bool updating_ = false;
    bool needsSort_ = false;
    float timeScale_ = 1.0f;
};

}  // namespace engine
