#pragma once
// What AudioEngine needs from a sound backend. Ids are chosen by the engine and unique among
// live sounds; a device never sees an id it did not accept in play.
#include <string>
#include <vector>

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

    // Game time moved on by `seconds` (the engine's frame clock). A device that plays in real
    // time ignores it; one that plays nothing ends its sounds by it.
    virtual void advance(double seconds);
    // Appends the ids of sounds that ended on their own since the last call, each once, so
    // that the engine forgets them without asking about every sound it holds.
    virtual void takeFinished(std::vector<int>& ended);
};

}  // namespace engine
