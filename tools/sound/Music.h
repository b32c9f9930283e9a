#pragma once
// The looping music track: chords, bass, a melody and light drums, written so that the last
// sample leads straight back into the first (notes ringing past the end come back in at the
// start), and quiet enough to sit under the effects.
#include "tools/sound/Dsp.h"
#include "tools/sound/Recipes.h"

namespace sound {

inline constexpr int kMusicRate = 44100;
inline constexpr float kMusicPeak = 0.5f;

// `tempo` beats a minute, `bars` bars of four beats; the length is exactly bars * 4 beats.
Signal renderMusic(const Recipe& r, int rate = kMusicRate);

}  // namespace sound
