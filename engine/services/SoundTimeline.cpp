/*
 * Tells which sounds have run out as advance() moves the clock. start() and resume() push end
 * times onto a heap, while stop(), pause() and end() leave theirs behind, so advance() checks each
 * due entry against the live sound before it counts. Ended ids wait in ended_ until takeFinished()
 * hands them over.
 */
#include "engine/services/SoundTimeline.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

namespace {
// Room for stale end times before they are swept, so that a burst of stops does not sweep
// each time.
constexpr size_t kStaleSlack = 64;
constexpr auto kEarliestFirst = std::greater<std::pair<double, int>>();
}  // namespace

void SoundTimeline::start(int id, double lengthSeconds, bool loop) {
    Sound sound;
    sound.loop = loop;
    sound.endsAt = now_ + (lengthSeconds > 0.0 ? lengthSeconds : 0.0);
    // Stored before schedule(), whose sweep would otherwise take the new entry for a stale one and
    // drop it.
    sounds_[id] = sound;
    if (!loop) schedule(id, sound.endsAt);
}

void SoundTimeline::schedule(int id, double endsAt) {
    ends_.emplace_back(endsAt, id);
    std::push_heap(ends_.begin(), ends_.end(), kEarliestFirst);
    if (ends_.size() > 2 * sounds_.size() + kStaleSlack) dropStaleEndTimes();
}

bool SoundTimeline::isCurrent(const EndTime& entry) const {
    auto it = sounds_.find(entry.second);
    // Exact equality works because both sides are copies of one computed double; a resume with a
    // new end time makes the old entry stale.
    return it != sounds_.end() && !it->second.loop && !it->second.paused && it->second.endsAt == entry.first;
}

void SoundTimeline::dropStaleEndTimes() {
    ends_.erase(std::remove_if(ends_.begin(), ends_.end(), [this](const EndTime& e) { return !isCurrent(e); }),
                ends_.end());
    std::make_heap(ends_.begin(), ends_.end(), kEarliestFirst);
}

void SoundTimeline::stop(int id) { sounds_.erase(id); }

void SoundTimeline::pause(int id) {
    auto it = sounds_.find(id);
    if (it == sounds_.end() || it->second.paused) return;
    it->second.paused = true;
    it->second.remaining = std::max(0.0, it->second.endsAt - now_);
}

void SoundTimeline::resume(int id) {
    auto it = sounds_.find(id);
    if (it == sounds_.end() || !it->second.paused) return;
    it->second.paused = false;
    // A 5 second sound started at 0, paused at 2 and resumed at 10 has 3 left and ends at 13; its
    // entry for 5 is dropped as stale.
    it->second.endsAt = now_ + it->second.remaining;
    if (!it->second.loop) schedule(id, it->second.endsAt);
}

void SoundTimeline::end(int id) {
    if (sounds_.erase(id) != 0) ended_.push_back(id);
}

void SoundTimeline::advance(double seconds) {
    if (!(seconds > 0.0) || !std::isfinite(seconds)) return;
    now_ += seconds;
    while (!ends_.empty() && ends_.front().first <= now_) {
        std::pop_heap(ends_.begin(), ends_.end(), kEarliestFirst);
        const EndTime due = ends_.back();
        ends_.pop_back();
        if (isCurrent(due)) end(due.second);
    }
}

void SoundTimeline::takeFinished(std::vector<int>& ended) {
    ended.insert(ended.end(), ended_.begin(), ended_.end());
    ended_.clear();
}

}  // namespace engine
