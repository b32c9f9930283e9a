/*
 * Mixes sounds by giving each playing id one SDL_mixer channel and recording that pairing in
 * owner_. play() decodes through the chunkFor() cache and claims a channel; stop(), pause(),
 * resume() and isFinished() find it again through channelOf(). stop() and takeFinished() clear the
 * entry. Until open() succeeds owner_ is empty, so play() fails and every lookup by id finds
 * nothing.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <string>

#include "engine/core/EngineLog.h"

namespace engine {

SdlAudioDevice::~SdlAudioDevice() {
    if (open_) {
        // Channels are halted and chunks freed while the mixer is still open; closing it comes
        // last.
        Mix_HaltChannel(-1);
        for (auto& [path, chunk] : chunks_)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (initedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // Recorded apart from open_, so the destructor still shuts the subsystem down when
    // Mix_OpenAudio fails.
    initedAudio_ = true;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) return false;
    Mix_AllocateChannels(kChannels);
    owner_.assign(kChannels, 0);
    open_ = true;
    return true;
}

Mix_Chunk* SdlAudioDevice::chunkFor(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) logAssetFailure(kAssetSound, path, std::string("cannot be decoded: ") + Mix_GetError());
    // A failed load is stored as null too, so each bad path is decoded and logged once.
    chunks_[path] = chunk;
    return chunk;
}

bool SdlAudioDevice::play(int id, const std::string& file, const std::string& path, bool loop, float volume) {
    if (!open_ || path.empty() || id <= 0) return false;
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return false;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(owner_.size())) return false;
    // NaN or infinity plays at full volume; the rest is clamped to 0..1, so 0.5 of 128 gives 64.
    float v = std::isfinite(volume) ? volume : 1.0f;
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    Mix_Volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
    owner_[static_cast<size_t>(channel)] = id;
    return true;
}

int SdlAudioDevice::channelOf(int id) const {
    // 0 marks a free channel in owner_, so looking it up would match one.
    if (id <= 0) return -1;
    for (size_t c = 0; c < owner_.size(); ++c)
        if (owner_[c] == id) return static_cast<int>(c);
    return -1;
}

void SdlAudioDevice::stop(int id) {
    int channel = channelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    // With the entry cleared, takeFinished() does not report a stopped id.
    owner_[static_cast<size_t>(channel)] = 0;
}

void SdlAudioDevice::pause(int id) {
    int channel = channelOf(id);
    if (channel >= 0) Mix_Pause(channel);
}

void SdlAudioDevice::resume(int id) {
    int channel = channelOf(id);
    if (channel >= 0) Mix_Resume(channel);
}

bool SdlAudioDevice::isFinished(int id) const {
    int channel = channelOf(id);
    // A paused channel still counts as playing for Mix_Playing, so a paused sound is not finished.
    return channel < 0 || Mix_Playing(channel) == 0;
}

void SdlAudioDevice::takeFinished(std::vector<int>& ended) {
    if (!open_) return;
    for (size_t c = 0; c < owner_.size(); ++c) {
        if (owner_[c] == 0 || Mix_Playing(static_cast<int>(c)) != 0) continue;
        ended.push_back(owner_[c]);
        // Clearing the owner makes each ended id reported only once.
        owner_[c] = 0;
    }
}

}  // namespace engine
