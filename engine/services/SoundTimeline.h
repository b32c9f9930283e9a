#pragma once
// When the sounds of a device that plays nothing would end, by game time. A sound that does
// not loop ends its length after it started, minus nothing while paused: a pause keeps the
// time it had left. Ending is found from a min-heap of end times, so moving time on costs the
// sounds that end, not the sounds that live.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class SoundTimeline {
public:
    // `id` must not be live. A looping sound lasts until it is stopped; a negative or NaN
    // length counts as 0 (it ends at the next move of time).
    void start(int id, double lengthSeconds, bool loop);
    // Forgets a sound without reporting it as ended.
    void stop(int id);
    void pause(int id);
    void resume(int id);
    // Ends a sound now, as if it had played to its end.
    void end(int id);
    // Non-finite or negative steps are ignored.
    void advance(double seconds);
    // Appends the ids that ended since the last call.
    void takeFinished(std::vector<int>& ended);

    bool isLive(int id) const { return sounds_.count(id) != 0; }
    size_t liveCount() const { return sounds_.size(); }
    // End times kept, live or stale: never more than about twice the live sounds.
    size_t keptEndTimes() const { return ends_.size(); }
    double now() const { return now_; }

private:
    struct Sound {
        double endsAt = 0.0;     // while playing
        double remaining = 0.0;  // while paused
        bool loop = false;
        bool paused = false;
    };
    using EndTime = std::pair<double, int>;

    void schedule(int id, double endsAt);
    // A heap entry stays behind when its sound stops, pauses or ends early; it is dropped
    // when it comes up, or all at once when stale ones outnumber the live sounds.
    bool isCurrent(const EndTime& entry) const;
    void dropStaleEndTimes();

    std::unordered_map<int, Sound> sounds_;
    std::vector<EndTime> ends_;  // a min-heap on the end time
    std::vector<int> ended_;
    double now_ = 0.0;
};

}  // namespace engine
