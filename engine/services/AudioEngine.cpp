/*
 * Keeps a table of sound ids and their states in step with one audio device. play resolves the
 * name, takes an id and enters it only once the device has accepted a file that was found;
 * stopping, or the device's word that a sound has ended, takes the id out again. The constructor
 * installs a device through setDevice, so later calls find device_ set.
 */
#include "engine/services/AudioEngine.h"

#include <climits>
#include <cmath>

#include "engine/core/EngineLog.h"
#include "engine/services/FileUtils.h"

namespace engine {

AudioEngine& AudioEngine::instance() {
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine() { setDevice(nullptr); }

void AudioEngine::setDevice(std::unique_ptr<AudioDevice> device) {
    stopAll();
    // recorder_ points into the object that device_ owns, so it is cleared before the assignment
    // below destroys that object.
    recorder_ = nullptr;
    if (!device) {
        auto recording = std::make_unique<RecordingAudioDevice>();
        recorder_ = recording.get();
        device = std::move(recording);
    }
    device_ = std::move(device);
    deviceOpen_ = device_->open();
}

const std::vector<AudioRequest>& AudioEngine::recorded() const {
    static const std::vector<AudioRequest> none;
    return recorder_ ? recorder_->requests() : none;
}

int AudioEngine::nextId() {
    do {
        // Wraps to 1 instead of overflowing, so an id is never 0 or negative and cannot be
        // confused with play's -1. After a wrap the loop steps over ids still in the table.
        lastId_ = lastId_ == INT_MAX ? 1 : lastId_ + 1;
    } while (sounds_.count(lastId_) != 0);
    return lastId_;
}

void AudioEngine::dropFinished() {
    // Effects end on their own; forget them so the table stays as small as what is audible.
    // The device names what ended, so this costs the sounds that ended, not all it holds.
    device_->takeFinished(ended_);
    for (int id : ended_) sounds_.erase(id);
    ended_.clear();
}

void AudioEngine::advance(double seconds) {
    if (!device_) return;
    device_->advance(seconds);
    dropFinished();
}

int AudioEngine::play(const std::string& file, bool loop, float volume) {
    if (!deviceOpen_) return -1;
    dropFinished();
    // NaN fails both comparisons of the clamp below and would reach the device unchanged.
    if (std::isnan(volume)) volume = 1.0f;
    volume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
    std::string path = FileUtils::instance().fullPathForFilename(file);
    if (path.empty()) logAssetFailure(kAssetSound, file, "missing");
    int id = nextId();
    // The device call stands first because || stops at the first true operand; with the path test
    // in front, a missing file would not be reported to the device. A failed play still uses up
    // its id.
    if (!device_->play(id, file, path, loop, volume) || path.empty()) return -1;
    sounds_[id] = AudioState::Playing;
    return id;
}

void AudioEngine::stop(int id) {
    auto it = sounds_.find(id);
    if (it == sounds_.end()) return;
    sounds_.erase(it);
    device_->stop(id);
}

void AudioEngine::stopAll() {
    if (!device_) return;
    // The loop walks a local copy, so the table is already empty while the device is being called.
    // A moved-from map has no guaranteed content, hence the clear.
    auto sounds = std::move(sounds_);
    sounds_.clear();
    for (const auto& entry : sounds) device_->stop(entry.first);
}

void AudioEngine::pauseAll() {
    for (auto& entry : sounds_) {
        if (entry.second != AudioState::Playing || device_->isFinished(entry.first)) continue;
        device_->pause(entry.first);
        entry.second = AudioState::Paused;
    }
}

void AudioEngine::resumeAll() {
    for (auto& entry : sounds_) {
        if (entry.second != AudioState::Paused) continue;
        device_->resume(entry.first);
        entry.second = AudioState::Playing;
    }
}

AudioState AudioEngine::getState(int id) {
    auto it = sounds_.find(id);
    if (it == sounds_.end()) return AudioState::None;
    // Asks the device directly, so a sound that ended since the last advance reads as None at
    // once. If dropFinished later gets the same id, its erase finds nothing.
    if (device_->isFinished(id)) {
        sounds_.erase(it);
        return AudioState::None;
    }
    return it->second;
}

}  // namespace engine
