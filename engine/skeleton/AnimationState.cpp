/*
 * Plays animations on tracks, each with a current entry, a queue of followers and the entry being
 * faded out. update() moves the tracks on and switches to queued entries that are due. What
 * happens on the way waits in pending_, and drain() calls the listeners after the tracks have
 * moved, so a listener may change tracks itself.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<TrackEntry> AnimationState::makeEntry(int track, const Animation& animation, bool loop) const {
    auto entry = std::make_shared<TrackEntry>();
    entry->trackIndex = track;
    entry->animation = animation.name;
    entry->loop = loop;
    // 0 stands for a pose without length; code that divides by the duration tests for it first.
    entry->duration = std::isfinite(animation.duration) && animation.duration > 0 ? animation.duration : 0;
    entry->described = animation.described;
    entry->info = animation.info;
    return entry;
}

// The old entry's End is reported as its fade-out begins, not when the fade is over, and comes
// before the new entry's Start.
void AnimationState::makeCurrent(Track& track, std::shared_ptr<TrackEntry> entry) {
    if (track.current) emit(Event::End, track.current);
    // One fade at a time: an entry replaced in the middle of its own fade-in lets its old go.
    track.mixingFrom = track.current;
    track.current = std::move(entry);
    emit(Event::Start, track.current);
}

TrackEntry* AnimationState::setAnimation(int track, const Animation& animation, bool loop) {
    if (!validTrack(track)) return nullptr;
    Track& t = tracks_[track];
    t.queue.clear();
    auto entry = makeEntry(track, animation, loop);
    makeCurrent(t, entry);
    drain();
    // A start listener may already have replaced it; callers get it only while it plays.
    return t.current == entry ? entry.get() : nullptr;
}

TrackEntry* AnimationState::addAnimation(int track, const Animation& animation, bool loop, float delay) {
    if (!validTrack(track)) return nullptr;
    Track& t = tracks_[track];
    auto entry = makeEntry(track, animation, loop);
    double d = std::isfinite(delay) ? delay : 0;
    const TrackEntry* last = !t.queue.empty() ? t.queue.back().get() : t.current.get();
    if (!last) {
        // Nothing to follow: the entry starts now and waits out its delay before playing.
        entry->delay = std::max(0.0, d);
        makeCurrent(t, entry);
        drain();
        return t.current == entry ? entry.get() : nullptr;
    }
    // A delay above 0 is a point on the previous entry's own clock; 0 or less counts from its end.
    // For a loop that is the end of the running round: with length 2 at time 5 the end is 6, so a
    // delay of -0.5 gives 5.5.
    if (d <= 0) {
        double end = last->trackTime;
        if (last->duration > 0) {
            end = last->loop ? last->duration * (1 + std::floor((last->trackTime + kEpsilon) / last->duration))
                             : std::max<double>(last->duration, last->trackTime);
        }
        d = std::max(0.0, end + d);
    }
    entry->delay = d;
    TrackEntry* result = entry.get();
    t.queue.push_back(std::move(entry));
    return result;
}

void AnimationState::clearTrack(int track) {
    if (!validTrack(track)) return;
    Track& t = tracks_[track];
    t.queue.clear();
    // No event here: the fading entry had its End when it was replaced.
    t.mixingFrom.reset();
    if (t.current) {
        emit(Event::End, t.current);
        t.current.reset();
    }
    drain();
}

void AnimationState::clearTracks() {
    // Clear all first, then report, so a listener sees every track already empty.
    bool wasDraining = draining_;
    // Makes the drain() inside clearTrack() return at once. Restoring the old value leaves
    // delivery to the outer drain() when a listener made this call.
    draining_ = true;
    for (int i = 0; i < kMaxTracks; ++i) clearTrack(i);
    draining_ = wasDraining;
    drain();
}

// `due` is the total number of completes by now, `completions` those already reported. A loop of
// length 2 at time 5 with 1 reported has 2 due and fires 1.
void AnimationState::queueCompletes(const std::shared_ptr<TrackEntry>& entry) {
    long due = 0;
    if (entry->duration <= 0) {
        due = 1;  // a pose without length completes on its first update, once
    } else if (entry->loop) {
        // The cap keeps a huge quotient within the range of long.
        due = static_cast<long>(std::min<double>(std::floor((entry->trackTime + kEpsilon) / entry->duration), 1e9));
    } else {
        due = entry->trackTime + kEpsilon >= entry->duration ? 1 : 0;
    }
    long fire = std::min(due - entry->completions, kMaxCompletesPerUpdate);
    for (long i = 0; i < fire; ++i) emit(Event::Complete, entry);
    // Set to `due` even when the limit cut `fire` short, so the surplus is dropped and not sent in
    // later updates.
    if (due > entry->completions) entry->completions = due;
}

void AnimationState::queueKeyframes(const std::shared_ptr<TrackEntry>& entry, double before) {
    if (!entry->info || entry->info->events.empty()) return;
    const std::vector<SkeletonEventKey>& events = entry->info->events;
    const double after = entry->trackTime;
    // Events at time 0 belong to the first update that looks, not to one before it.
    const double from = entry->eventsBegun ? before : -1;
    entry->eventsBegun = true;
    auto passed = [](double at, double time) { return time + kEpsilon >= at; };
    const double d = entry->duration;
    if (!entry->loop || d <= 0) {
        // The Event::Start is only a filler, as drain() looks at the keyframe name first. The name
        // is held by pointer, so the event list must stay unchanged until then.
        for (const SkeletonEventKey& e : events)
            if (!passed(e.time, from) && passed(e.time, after)) pending_.push_back({Event::Start, entry, &e.name});
        return;
    }
    // Loop by loop, so that each loop's events come before its complete.
    const double firstLoop = std::floor(std::max(0.0, from + kEpsilon) / d);
    const double lastLoop = std::floor((after + kEpsilon) / d);
    // With length 2, a key at 0.5 and a step from 1.5 to 4.6, rounds 0 to 2 are walked: complete,
    // key at 2.5, complete, key at 4.5. Rounds past the limit lose their keys.
    for (double k = firstLoop; k <= lastLoop && k - firstLoop < kMaxCompletesPerUpdate; ++k) {
        for (const SkeletonEventKey& e : events) {
            const double at = k * d + e.time;
            if (e.time <= d && !passed(at, from) && passed(at, after)) pending_.push_back({Event::Start, entry, &e.name});
        }
        const long ended = static_cast<long>(k) + 1;
        // Counting the complete here keeps queueCompletes(), which runs next, from reporting it
        // again.
        if (passed(ended * d, after) && ended > entry->completions) {
            emit(Event::Complete, entry);
            entry->completions = ended;
        }
    }
}

void AnimationState::advance(Track& track, double delta) {
    // The fading entry's time still moves, but its keys and completes are no longer reported.
    if (track.mixingFrom) track.mixingFrom->trackTime += delta * track.mixingFrom->timeScale;
    // Each pass either stops or moves one entry from the queue to current, so this ends.
    while (track.current) {
        std::shared_ptr<TrackEntry> current = track.current;
        const double scale = std::isfinite(current->timeScale) && current->timeScale > 0 ? current->timeScale : 0;
        // A zero, negative or non-finite time scale holds the entry, its delay and the switch to
        // the queue.
        if (scale <= 0) break;
        double local = delta * scale;
        if (current->delay > 0) {
            current->delay -= local;
            if (current->delay > kEpsilon) break;
            // The part of the step left after the delay is played: a delay of 0.3 and a step of
            // 0.5 move the entry by 0.2.
            local = std::max(0.0, -current->delay);
            current->delay = 0;
        }
        const double before = current->trackTime;
        current->trackTime += local;
        current->mixTime += local;
        queueKeyframes(current, before);
        queueCompletes(current);
        if (track.queue.empty()) break;
        std::shared_ptr<TrackEntry> next = track.queue.front();
        if (current->trackTime + kEpsilon < next->delay) break;
        // The overshoot goes to the next entry, divided by this one's scale because the next
        // applies its own. At scale 2, time 2.3 against a delay of 2 leaves 0.15.
        delta = std::max(0.0, current->trackTime - next->delay) / scale;
        track.queue.erase(track.queue.begin());
        // The delay has served as the switch time; left in place, it would be waited out again as
        // a start delay.
        next->delay = 0;
        makeCurrent(track, std::move(next));
    }
    const TrackEntry* current = track.current.get();
    if (track.mixingFrom && (!current || current->mixTime + kEpsilon >= current->mixDuration)) track.mixingFrom.reset();
}

void AnimationState::update(double delta) {
    // A bad step becomes 0 but still runs, so keys at time 0 and the complete of a pose can fire.
    if (!std::isfinite(delta) || delta < 0) delta = 0;
    for (Track& t : tracks_) advance(t, delta);
    drain();
}

TrackEntry* AnimationState::getCurrent(int track) const {
    return validTrack(track) ? tracks_[track].current.get() : nullptr;
}

TrackEntry* AnimationState::getMixingFrom(int track) const {
    return validTrack(track) ? tracks_[track].mixingFrom.get() : nullptr;
}

// The pointers are borrowed; do not keep them across an update or a change to the track.
std::vector<const TrackEntry*> AnimationState::getQueue(int track) const {
    std::vector<const TrackEntry*> out;
    if (!validTrack(track)) return out;
    for (const auto& e : tracks_[track].queue) out.push_back(e.get());
    return out;
}

void AnimationState::setListener(Event event, Listener listener) {
    listeners_[static_cast<int>(event)] = std::move(listener);
}

void AnimationState::drain() {
    // A nested call from a listener leaves its events to the loop already running, which keeps
    // them in order.
    if (draining_) return;
    draining_ = true;
    // Listeners may add events (by setting animations) while this runs: walk by index.
    for (size_t i = 0; i < pending_.size(); ++i) {
        // A copy, since a listener can grow pending_ and move its elements. It also shares
        // ownership of the entry, which the track may have let go.
        Pending p = pending_[i];
        // A copy, so that a listener replacing itself does not destroy the function running.
        if (p.keyframe) {
            EventListener listener = eventListener_;
            if (listener) listener(*p.entry, *p.keyframe);
            continue;
        }
        Listener listener = listeners_[static_cast<int>(p.event)];
        if (listener) listener(*p.entry);
    }
    pending_.clear();
    draining_ = false;
}

}  // namespace engine
