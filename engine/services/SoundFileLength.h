#pragma once
// How long a sound file plays, read from its headers without decoding it: Ogg Vorbis (the
// sample rate of the identification header and the granule position of the last page) and
// MP3 Layer III (the frame count of the encoder's info frame, else the constant bit rate over
// the file's size). Anything else, or a file cut short, has no length.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Bytes read from each end of a file: headers sit at the start, the last Ogg page at the end.
inline constexpr size_t kSoundHeadBytes = 4096;
inline constexpr size_t kSoundTailBytes = 65536;
// A longer length is not believed: a sound that would keep its entry that long is a bad file.
inline constexpr double kLongestSoundSeconds = 3600.0;

// `head` is the file's first bytes, `tail` its last ones (they may overlap or be the same),
// `fileSize` its whole size.
std::optional<double> oggVorbisLength(std::string_view head, std::string_view tail);
std::optional<double> mp3Length(std::string_view head, uint64_t fileSize);

// Reads the two ends of the file at `path` and tries both formats.
std::optional<double> readSoundFileLength(const std::string& path);

}  // namespace engine
