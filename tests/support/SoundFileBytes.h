#pragma once
// The smallest files our sound formats can be, made byte by byte, so that tests can give the
// sound devices files of a known length (and cut them short).
#include <cstdint>
#include <string>

namespace testsupport {

// An Ogg Vorbis stream: the identification header page, then a last page whose granule
// position is `samples`. `trailingPage` adds a page after it without a position (-1), as a
// stream may end.
std::string oggVorbisBytes(uint32_t sampleRate, uint64_t samples, bool trailingPage = false);
// An MPEG-1 Layer III mono stream at 44.1 kHz and 96 kbit/s: an info frame counting `frames`
// of 1152 samples, or with `frames` 0 no info frame and `bytes` of frames at a constant rate.
std::string mp3Bytes(uint32_t frames, size_t bytes = 0);

}  // namespace testsupport
