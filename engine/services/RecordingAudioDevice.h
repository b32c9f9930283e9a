#pragma once
// The headless sound device: plays nothing and records what it was asked, so that tests can
// check which sounds a scene started. A sound that does not loop ends once the game time it
// is given (advance) has run through the file's length, read from its headers once per file;
// a file whose length cannot be read lasts kUnknownLengthSeconds. A looping sound lasts until
// it is stopped; a test may end any sound at once with finish(id).
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/services/AudioDevice.h"
#include "engine/services/SoundTimeline.h"

namespace engine {

// The names are held by the device that recorded them and stay valid while it lives. A long
// headless session records thousands of requests; with strings of their own, the requests kept
// would pin as many small blocks among the ones the game's frames take and give back, and
// spread what those frames touch further and further as the session goes on.
struct AudioRequest {
    enum class Kind { Play, Stop, Pause, Resume };
    Kind kind = Kind::Play;
    int id = -1;            // -1 for a play of a file that was not found
    std::string_view file;  // as the game named it (plays only)
    std::string_view path;  // where it was found, "" when not found (plays only)
    bool loop = false;
    float volume = 1.0f;
};

class RecordingAudioDevice : public AudioDevice {
public:
    // A long headless run keeps only the newest requests beyond this many.
    static constexpr size_t kMaxRequests = 8192;
    // As long as a short effect: a caller that looks right after the play sees it playing,
    // and it still leaves the table soon.
    static constexpr double kUnknownLengthSeconds = 1.0;

    bool open() override { return true; }
    bool play(int id, const std::string& file, const std::string& path, bool loop, float volume) override;
    void stop(int id) override;
    void pause(int id) override;
    void resume(int id) override;
    bool isFinished(int id) const override;
    void advance(double seconds) override { timeline_.advance(seconds); }
    void takeFinished(std::vector<int>& ended) override { timeline_.takeFinished(ended); }

    // Ends a sound as if it had played to its end.
    void finish(int id);

    const std::vector<AudioRequest>& requests() const { return requests_; }
    // Names of every file the game asked to play, found or not, in order.
    std::vector<std::string> playedFiles() const;
    void clearRequests() { requests_.clear(); }
    // How long the file at `path` plays here (read once, then remembered).
    double lengthOf(const std::string& path);
    const SoundTimeline& timeline() const { return timeline_; }
    // File names and paths the device holds for its requests.
    size_t keptNames() const { return names_.size(); }

private:
    void record(AudioRequest request);
    // The device's one copy of `name`: the names played are the game's few sound files.
    std::string_view keep(const std::string& name);
    // Names no kept request uses go once there are more than requests, so that names read from
    // data (every one different) cannot make the table grow without end.
    void forgetUnusedNames();

    std::vector<AudioRequest> requests_;
    std::set<std::string, std::less<>> names_;
    SoundTimeline timeline_;
    std::unordered_map<std::string, double> lengths_;  // by path
};

}  // namespace engine
