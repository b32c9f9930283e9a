#pragma once
// Sound effects and music by id. Files are looked up through FileUtils; a file that is not
// found plays nothing and play returns -1 (the request still reaches the device, so the
// recording device lists it). Ids start at 1 and are not reused while a sound lives (nor
// after a device change, so that an id the game kept never names another sound).
//
// The device is the recording one until a backend installs its own. Engine thread only.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/AudioDevice.h"
#include "engine/services/RecordingAudioDevice.h"

namespace engine {

// None: unknown id, a failed play, or a sound that was stopped or has ended.
enum class AudioState { None, Playing, Paused };

class AudioEngine {
public:
    static AudioEngine& instance();

    // Volume is clamped to 0..1 (a NaN volume plays at full volume).
    int play(const std::string& file, bool loop = false, float volume = 1.0f);
    void stop(int id);
    void stopAll();
    // Pauses every playing sound; resumeAll resumes every paused one.
    void pauseAll();
    void resumeAll();
    AudioState getState(int id);
    // Only Playing counts: a paused sound is not playing.
    bool isPlaying(int id) { return getState(id) == AudioState::Playing; }

    // Stops every sound on the old device first. Null installs a fresh recording device.
    void setDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice* device() const { return device_.get(); }
    // The recording device, or null when a backend's device is installed.
    RecordingAudioDevice* recorder() const { return recorder_; }
    // Requests seen by the recording device (empty with any other device).
    const std::vector<AudioRequest>& recorded() const;

    // Stops everything and starts over on a fresh recording device (tests).
    void reset() { setDevice(nullptr); }

    // Game time moved on (the Director calls it once a frame): the device ends what has run
    // its length, and the engine forgets what the device reports ended.
    void advance(double seconds);
    // Sounds the engine holds: playing or paused, and ended ones not yet reported.
    size_t liveSounds() const { return sounds_.size(); }

private:
    AudioEngine();
    int nextId();
    void dropFinished();

    std::unique_ptr<AudioDevice> device_;
    RecordingAudioDevice* recorder_ = nullptr;
    bool deviceOpen_ = false;
    std::map<int, AudioState> sounds_;  // by id, so that stopAll and pauseAll go in play order
    std::vector<int> ended_;            // kept between frames for its room
    int lastId_ = 0;
};

}  // namespace engine
