#pragma once
// The headless sound device: plays nothing and records what it was asked, so that tests can
// check which sounds a scene started. A sound counts as playing until it is stopped or a test
// ends it with finish(id), whether or not it loops.
#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/services/AudioDevice.h"

namespace engine {

struct AudioRequest {
    enum class Kind { Play, Stop, Pause, Resume };
    Kind kind = Kind::Play;
    int id = -1;        // -1 for a play of a file that was not found
    std::string file;   // as the game named it (plays only)
    std::string path;   // where it was found, "" when not found (plays only)
    bool loop = false;
    float volume = 1.0f;
};

class RecordingAudioDevice : public AudioDevice {
public:
    // A long headless run keeps only the newest requests beyond this many.
    static constexpr size_t kMaxRequests = 100000;

    bool open() override { return true; }
    bool play(int id, const std::string& file, const std::string& path, bool loop, float volume) override;
    void stop(int id) override;
    void pause(int id) override;
    void resume(int id) override;
    bool isFinished(int id) const override;

    // Ends a sound as if it had played to its end.
    void finish(int id);

    const std::vector<AudioRequest>& requests() const { return requests_; }
    // Names of every file the game asked to play, found or not, in order.
    std::vector<std::string> playedFiles() const;
    void clearRequests() { requests_.clear(); }

private:
    void record(AudioRequest request);

    std::vector<AudioRequest> requests_;
    std::unordered_set<int> live_;
};

}  // namespace engine
