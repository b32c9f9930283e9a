#pragma once
// Which animation plays on which track, and what comes next. Time is what the owner feeds in
// (already multiplied by its time scale); nothing here knows about frames or nodes.
//
// Queue rule: an entry queued with a delay above zero becomes current in the first update at
// whose end its predecessor has played `delay` seconds (measured from the moment the
// predecessor became current). A delay of zero or below is counted from the predecessor's end:
// its duration (for a looping one, the end of the loop it is in) plus the delay, never before
// it is queued. The time overshooting the switch is carried into the new entry.
//
// Events: start when an entry becomes current, complete each time it reaches its end (every
// loop when looping), end when it stops being current (replaced, cleared or followed by a
// queued entry). A non-looping entry stays current on its last pose after completing.
// Listeners run after the state changed and may call anything here, including replacing the
// entry being reported.
//
// Mixing: an entry that replaces or follows another on its track fades in over its
// mixDuration; the entry it replaced keeps playing (its time advancing, without events) until
// the fade is over, then it is let go. Keyframe events of the current entry fire in the update
// in which its time passes theirs, each loop, in time order, before that loop's complete.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

struct TrackEntry {
    int trackIndex = 0;
    std::string animation;
    bool loop = false;
    float duration = 0;    // seconds of one play at time scale 1
    bool described = true; // false: unknown to the description, playing a default duration
    double delay = 0;      // see the queue rule; for a current entry, a wait before it plays
    double trackTime = 0;  // seconds played since it became current
    long completions = 0;  // complete events sent so far
    // Seconds of fade-in from the entry it replaced or followed; 0 cuts at once. Set from the
    // description when made; the caller may change it while the entry is queued or fading.
    float mixDuration = 0;
    double mixTime = 0;    // seconds played since it became current, for the fade
    float timeScale = 1;   // multiplies this entry's own time (its delay included)
    const SkeletonAnimationInfo* info = nullptr;  // the described animation; null when unknown
    bool eventsBegun = false;                     // events at its time 0 were looked at
};

class AnimationState {
public:
    static constexpr int kMaxTracks = 8;
    // Sums of frame times are inexact; anything this close to due is due.
    static constexpr double kEpsilon = 1e-6;
    // A degenerate duration must not flood listeners in one update.
    static constexpr long kMaxCompletesPerUpdate = 100;

    enum class Event { Start, Complete, End };
    using Listener = std::function<void(const TrackEntry&)>;
    using EventListener = std::function<void(const TrackEntry&, const std::string& event)>;

    struct Animation {
        std::string name;
        float duration = 0;
        bool described = true;
        const SkeletonAnimationInfo* info = nullptr;
    };

    // Null when the track index is out of range.
    TrackEntry* setAnimation(int track, const Animation& animation, bool loop);
    TrackEntry* addAnimation(int track, const Animation& animation, bool loop, float delay);
    void clearTrack(int track);
    void clearTracks();
    void update(double delta);

    TrackEntry* getCurrent(int track) const;
    // The entry the current one fades in from; null when no fade is under way.
    TrackEntry* getMixingFrom(int track) const;
    std::vector<const TrackEntry*> getQueue(int track) const;

    void setListener(Event event, Listener listener);
    void setEventListener(EventListener listener) { eventListener_ = std::move(listener); }

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        // A vector, not a deque: a deque takes two blocks as it is made, and every skeleton
        // node made its eight tracks' sixteen although a queue rarely holds more than one or two.
        std::vector<std::shared_ptr<TrackEntry>> queue;
        std::shared_ptr<TrackEntry> mixingFrom;
    };
    struct Pending {
        Event event;
        std::shared_ptr<TrackEntry> entry;
        const std::string* keyframe = nullptr;  // set: a keyframe event of this name
    };

    static bool validTrack(int track) { return track >= 0 && track < kMaxTracks; }
    std::shared_ptr<TrackEntry> makeEntry(int track, const Animation& animation, bool loop) const;
    void advance(Track& track, double delta);
    void queueCompletes(const std::shared_ptr<TrackEntry>& entry);
    void queueKeyframes(const std::shared_ptr<TrackEntry>& entry, double before);
    void makeCurrent(Track& track, std::shared_ptr<TrackEntry> entry);
    void emit(Event event, const std::shared_ptr<TrackEntry>& entry) { pending_.push_back({event, entry}); }
    void drain();

    Track tracks_[kMaxTracks];
    std::vector<Pending> pending_;
    bool draining_ = false;
    Listener listeners_[3];
    EventListener eventListener_;
};

}  // namespace engine
