#pragma once
// What AudioEngine needs from a sound backend. Ids are chosen by the engine and unique among
// live sounds; a device never sees an id it did not accept in play.
#include <string>

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice();

    // Prepares the output; a device that fails to open plays nothing.
    virtual bool open() = 0;
    // `file` is the name the game asked for, `path` the file found for it ("" when none was
    // found: a device plays nothing then and returns false). Volume is 0..1.
    virtual bool play(int id, const std::string& file, const std::string& path, bool loop, float volume) = 0;
    virtual void stop(int id) = 0;
    virtual void pause(int id) = 0;
    virtual void resume(int id) = 0;
    // True once a sound has ended on its own (or was never started).
    virtual bool isFinished(int id) const = 0;
};

}  // namespace engine
