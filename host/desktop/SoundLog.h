#pragma once
// The sound requests the recording audio device saw, one a line, in request order:
//   play <id> <file> [loop]     id -1: the file was not found (nothing played)
//   stop <id>
//   pause <id>
//   resume <id>
// The file is the name the game asked for, under the resource root.
#include <string>
#include <vector>

#include "engine/services/RecordingAudioDevice.h"

namespace runner {

std::string formatSoundLog(const std::vector<engine::AudioRequest>& requests);
bool writeSoundLog(const std::vector<engine::AudioRequest>& requests, const std::string& path);

}  // namespace runner
