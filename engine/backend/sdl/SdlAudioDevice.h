#pragma once
// Sound through SDL_mixer. Every file, effects and music alike, is decoded whole into a chunk
// (cached by path) and played on a free channel; a loop repeats until stopped. A device that
// cannot open audio output plays nothing, which AudioEngine already handles.
#include <SDL2/SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "engine/services/AudioDevice.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kChannels = 32;

    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool open() override;
    bool play(int id, const std::string& file, const std::string& path, bool loop, float volume) override;
    void stop(int id) override;
    void pause(int id) override;
    void resume(int id) override;
    bool isFinished(int id) const override;
    // SDL_mixer ends a sound on its own in real time; what ended is found on the channels,
    // of which there are few whatever the engine has played.
    void takeFinished(std::vector<int>& ended) override;

private:
    Mix_Chunk* chunkFor(const std::string& path);
    // The channel a live id plays on, or -1.
    int channelOf(int id) const;

    bool open_ = false;
    bool initedAudio_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // null remembers a file that would not decode
    std::vector<int> owner_;                    // id playing on each channel, 0 for none
};

}  // namespace engine
