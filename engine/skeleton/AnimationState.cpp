#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<TrackEntry> AnimationState::makeEntry(int track, const Animation& animation, bool loop) const {
    auto entry = std::make_shared<TrackEntry>();
    entry->trackIndex = track;
    entry->animation = animation.name;
    entry->loop = loop;
    entry->duration = std::isfinite(animation.duration) && animation.duration > 0 ? animation.duration : 0;
    entry->described = animation.described;
    return entry;
}

void AnimationState::makeCurrent(Track& track, std::shared_ptr<TrackEntry> entry) {
    if (track.current) emit(Event::End, track.current);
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
    if (t.current) {
        emit(Event::End, t.current);
        t.current.reset();
    }
    drain();
}

void AnimationState::clearTracks() {
    // Clear all first, then report, so a listener sees every track already empty.
    bool wasDraining = draining_;
    draining_ = true;
    for (int i = 0; i < kMaxTracks; ++i) clearTrack(i);
    draining_ = wasDraining;
    drain();
}

void AnimationState::queueCompletes(const std::shared_ptr<TrackEntry>& entry) {
    long due = 0;
    if (entry->duration <= 0) {
        due = 1;  // a pose without length completes on its first update, once
    } else if (entry->loop) {
        due = static_cast<long>(std::min<double>(std::floor((entry->trackTime + kEpsilon) / entry->duration), 1e9));
    } else {
        due = entry->trackTime + kEpsilon >= entry->duration ? 1 : 0;
    }
    long fire = std::min(due - entry->completions, kMaxCompletesPerUpdate);
    for (long i = 0; i < fire; ++i) emit(Event::Complete, entry);
    if (due > entry->completions) entry->completions = due;
}

void AnimationState::advance(Track& track, double delta) {
    // Each pass either stops or moves one entry from the queue to current, so this ends.
    while (track.current) {
        std::shared_ptr<TrackEntry> current = track.current;
        if (current->delay > 0) {
            current->delay -= delta;
            if (current->delay > kEpsilon) return;
            delta = std::max(0.0, -current->delay);
            current->delay = 0;
        }
        current->trackTime += delta;
        queueCompletes(current);
        if (track.queue.empty()) return;
        std::shared_ptr<TrackEntry> next = track.queue.front();
        if (current->trackTime + kEpsilon < next->delay) return;
        delta = std::max(0.0, current->trackTime - next->delay);
        track.queue.pop_front();
        next->delay = 0;
        makeCurrent(track, std::move(next));
    }
}

void AnimationState::update(double delta) {
    if (!std::isfinite(delta) || delta < 0) delta = 0;
    for (Track& t : tracks_) advance(t, delta);
    drain();
}

TrackEntry* AnimationState::getCurrent(int track) const {
    return validTrack(track) ? tracks_[track].current.get() : nullptr;
}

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
    if (draining_) return;
    draining_ = true;
    // Listeners may add events (by setting animations) while this runs: walk by index.
    for (size_t i = 0; i < pending_.size(); ++i) {
        Pending p = pending_[i];
        // A copy, so that a listener replacing itself does not destroy the function running.
        Listener listener = listeners_[static_cast<int>(p.event)];
        if (listener) listener(*p.entry);
    }
    pending_.clear();
    draining_ = false;
}

}  // namespace engine
