/*
 * Turns play, stop, pause and resume calls into entries of a request list and into changes on a
 * timeline that stands in for real playback. Each call is first recorded, then passed to the
 * timeline, which alone decides whether an id still counts as sounding. Recorded entries hold
 * views into one shared set of names, so the list and that set have to be trimmed together.
 */
#include "engine/services/RecordingAudioDevice.h"

#include "engine/services/SoundFileLength.h"

namespace engine {

void RecordingAudioDevice::record(AudioRequest request) {
    const bool full = requests_.size() >= kMaxRequests;
    // Half the list goes at once, so the shift of the remaining entries is paid once per 4096
    // requests and not on each one: 8192 entries become 4096, and the push makes 4097.
    if (full) requests_.erase(requests_.begin(), requests_.begin() + static_cast<std::ptrdiff_t>(kMaxRequests / 2));
    requests_.push_back(std::move(request));
    // After the push: the new request's names are among the old ones too.
    if (full && names_.size() > kMaxRequests) forgetUnusedNames();
}

bool RecordingAudioDevice::play(int id, const std::string& file, const std::string& path, bool loop, float volume) {
    bool found = !path.empty();
    AudioRequest request;
    request.kind = AudioRequest::Kind::Play;
    // A file that was not found is recorded with id -1 and starts nothing on the timeline.
    request.id = found ? id : -1;
    request.file = keep(file);
    request.path = keep(path);
    request.loop = loop;
    request.volume = volume;
    record(std::move(request));
    if (found) timeline_.start(id, lengthOf(path), loop);
    return found;
}

void RecordingAudioDevice::stop(int id) {
    AudioRequest request;
    request.kind = AudioRequest::Kind::Stop;
    request.id = id;
    record(std::move(request));
    timeline_.stop(id);
}

void RecordingAudioDevice::pause(int id) {
    AudioRequest request;
    request.kind = AudioRequest::Kind::Pause;
    request.id = id;
    record(std::move(request));
    timeline_.pause(id);
}

void RecordingAudioDevice::resume(int id) {
    AudioRequest request;
    request.kind = AudioRequest::Kind::Resume;
    request.id = id;
    record(std::move(request));
    timeline_.resume(id);
}

bool RecordingAudioDevice::isFinished(int id) const { return !timeline_.isLive(id); }

void RecordingAudioDevice::finish(int id) { timeline_.end(id); }

double RecordingAudioDevice::lengthOf(const std::string& path) {
    auto it = lengths_.find(path);
    if (it == lengths_.end()) {
        // A failed read is remembered too, as 1.0 second, so the file is not tried again.
        it = lengths_.emplace(path, readSoundFileLength(path).value_or(kUnknownLengthSeconds)).first;
    }
    return it->second;
}

// Set nodes do not move, so a returned view survives later inserts.
std::string_view RecordingAudioDevice::keep(const std::string& name) {
    if (name.empty()) return {};
    auto it = names_.find(name);
    if (it == names_.end()) it = names_.insert(name).first;
    return *it;
}

void RecordingAudioDevice::forgetUnusedNames() {
    // The kept requests point into the old names until each is moved over.
    std::set<std::string, std::less<>> used;
    for (AudioRequest& request : requests_) {
        for (std::string_view* name : {&request.file, &request.path}) {
            if (!name->empty()) *name = *used.emplace(*name).first;
        }
    }
    // By now every view points into `used`; the old names are freed on return.
    names_.swap(used);
}

std::vector<std::string> RecordingAudioDevice::playedFiles() const {
    std::vector<std::string> files;
    for (const AudioRequest& request : requests_) {
        if (request.kind == AudioRequest::Kind::Play) files.emplace_back(request.file);
    }
    return files;
}

}  // namespace engine
