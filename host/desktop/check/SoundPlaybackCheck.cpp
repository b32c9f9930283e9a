// Plays every sound file of the runtime tree through the window's sound device, with SDL's
// dummy audio driver standing in for a sound card: each must decode and start, a looping one
// must keep playing. Prints each file's decoded length and fails naming any that did not play.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "engine/backend/sdl/SdlAudioDevice.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_playback_check <runtime dir>\n");
        return 2;
    }
    if (!SDL_getenv("SDL_AUDIODRIVER")) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::SdlAudioDevice device;
    if (!device.open()) {
        std::fprintf(stderr, "sound_playback_check: cannot open the mixer: %s\n", Mix_GetError());
        return 1;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    const double bytesPerSecond = static_cast<double>(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    std::set<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(argv[1]) / "take", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".ogg" || it->path().extension() == ".mp3") files.insert(it->path());
    int failed = 0, id = 0;
    for (const fs::path& path : files) {
        const bool loop = path.extension() == ".mp3";
        ++id;
        const bool played = device.play(id, path.filename().string(), path.string(), loop, 1.0f);
        if (!played || (loop && device.isFinished(id))) {
            std::printf("did not play: %s\n", path.string().c_str());
            ++failed;
            continue;
        }
        device.stop(id);
        if (Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str())) {
            std::printf("%s %.3f s\n", path.filename().string().c_str(), chunk->alen / bytesPerSecond);
            Mix_FreeChunk(chunk);
        }
    }
    std::printf("sound playback: %zu files, %d did not play\n", files.size(), failed);
    return files.empty() || failed ? 1 : 0;
}
