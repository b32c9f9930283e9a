#pragma once
// Writing a finished mono signal as the files the game plays: Ogg Vorbis for the effects and
// MP3 for the music. Both return false (and write nothing usable) when the encoder refuses.
#include <string>

#include "tools/sound/Dsp.h"

namespace sound {

// `quality` is Vorbis VBR quality, -0.1 .. 1.
bool writeOgg(const std::string& path, const Signal& s, int rate, float quality);
// Constant bit rate, with the encoder's info frame first, so a gapless decoder trims the
// encoder delay and padding and the track loops without a gap.
bool writeMp3(const std::string& path, const Signal& s, int rate, int kbps);

}  // namespace sound
