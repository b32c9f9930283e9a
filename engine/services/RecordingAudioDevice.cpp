#include "engine/services/RecordingAudioDevice.h"

namespace engine {

void RecordingAudioDevice::record(AudioRequest request) {
    if (requests_.size() >= kMaxRequests) {
        requests_.erase(requests_.begin(), requests_.begin() + static_cast<std::ptrdiff_t>(kMaxRequests / 2));
    }
    requests_.push_back(std::move(request));
}

bool RecordingAudioDevice::play(int id, const std::string& file, const std::string& path, bool loop, float volume) {
    bool found = !path.empty();
    AudioRequest request;
    request.kind = AudioRequest::Kind::Play;
    request.id = found ? id : -1;
    request.file = file;
    request.path = path;
    request.loop = loop;
    request.volume = volume;
    record(std::move(request));
    if (found) live_.insert(id);
    return found;
}

void RecordingAudioDevice::stop(int id) {
    AudioRequest request;
    request.kind = AudioRequest::Kind::Stop;
    request.id = id;
    record(std::move(request));
    live_.erase(id);
}

void RecordingAudioDevice::pause(int id) {
    AudioRequest request;
    request.kind = AudioRequest::Kind::Pause;
    request.id = id;
    record(std::move(request));
}

void RecordingAudioDevice::resume(int id) {
    AudioRequest request;
    request.kind = AudioRequest::Kind::Resume;
    request.id = id;
    record(std::move(request));
}

bool RecordingAudioDevice::isFinished(int id) const { return live_.find(id) == live_.end(); }

void RecordingAudioDevice::finish(int id) { live_.erase(id); }

std::vector<std::string> RecordingAudioDevice::playedFiles() const {
    std::vector<std::string> files;
    for (const AudioRequest& request : requests_) {
        if (request.kind == AudioRequest::Kind::Play) files.push_back(request.file);
    }
    return files;
}

}  // namespace engine
