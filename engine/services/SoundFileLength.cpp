#include "engine/services/SoundFileLength.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace engine {

namespace {

constexpr std::string_view kOggCapture = "OggS";
constexpr size_t kOggPageHeader = 27;  // up to the segment table
constexpr std::string_view kVorbisId = "\x01vorbis";

uint64_t littleEndian(std::string_view bytes, size_t at, size_t count) {
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i)
        value |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

uint32_t bigEndian32(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

unsigned byteAt(std::string_view bytes, size_t at) { return static_cast<unsigned char>(bytes[at]); }

std::optional<double> believable(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0 || seconds > kLongestSoundSeconds) return std::nullopt;
    return seconds;
}

// A page header at `at` whose segment table fits in `bytes`.
bool isOggPage(std::string_view bytes, size_t at) {
    if (bytes.size() < at + kOggPageHeader || bytes.substr(at, 4) != kOggCapture || byteAt(bytes, at + 4) != 0)
        return false;
    return bytes.size() >= at + kOggPageHeader + byteAt(bytes, at + 26);
}

}  // namespace

std::optional<double> oggVorbisLength(std::string_view head, std::string_view tail) {
    if (!isOggPage(head, 0)) return std::nullopt;
    const size_t data = kOggPageHeader + byteAt(head, 26);
    if (head.size() < data + 16 || head.substr(data, kVorbisId.size()) != kVorbisId) return std::nullopt;
    const uint64_t rate = littleEndian(head, data + 12, 4);
    const uint64_t serial = littleEndian(head, 14, 4);
    if (rate == 0) return std::nullopt;
    // The last page of the stream that ends a packet carries the count of samples decoded up
    // to it; pages of other streams and pages without a position (-1) are skipped.
    for (size_t at = tail.rfind(kOggCapture); at != std::string_view::npos;
         at = at ? tail.rfind(kOggCapture, at - 1) : std::string_view::npos) {
        if (!isOggPage(tail, at) || littleEndian(tail, at + 14, 4) != serial) continue;
        const uint64_t granule = littleEndian(tail, at + 6, 8);
        if (granule == UINT64_MAX) continue;
        return believable(static_cast<double>(granule) / static_cast<double>(rate));
    }
    return std::nullopt;
}

namespace {

constexpr std::string_view kId3 = "ID3";
constexpr size_t kId3Header = 10;
constexpr size_t kMp3FrameHeader = 4;
constexpr int kMpeg1 = 3, kMpeg2 = 2;  // the version field's values (0 is MPEG 2.5, 1 reserved)
constexpr unsigned kLayer3 = 1;        // the layer field's value
constexpr unsigned kMonoMode = 3;

// Kilobits a second by bitrate index, Layer III only (0 is free format, 15 invalid).
constexpr int kMpeg1Layer3Kbps[15] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr int kMpeg2Layer3Kbps[15] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
constexpr int kMpeg1Rates[3] = {44100, 48000, 32000};

// Where the audio starts: past an ID3v2 tag (its size is sync-safe, seven bits a byte).
size_t audioStart(std::string_view head) {
    if (head.size() < kId3Header || head.substr(0, 3) != kId3) return 0;
    size_t size = 0;
    for (size_t i = 6; i < 10; ++i) size = (size << 7) | (byteAt(head, i) & 0x7f);
    const bool footer = (byteAt(head, 5) & 0x10) != 0;
    return kId3Header + size + (footer ? kId3Header : 0);
}

}  // namespace

std::optional<double> mp3Length(std::string_view head, uint64_t fileSize) {
    const size_t at = audioStart(head);
    if (head.size() < at + kMp3FrameHeader || fileSize < at) return std::nullopt;
    const unsigned b1 = byteAt(head, at + 1), b2 = byteAt(head, at + 2), b3 = byteAt(head, at + 3);
    if (byteAt(head, at) != 0xff || (b1 & 0xe0) != 0xe0) return std::nullopt;
    const int version = static_cast<int>((b1 >> 3) & 3);
    const unsigned bitrateIndex = b2 >> 4, rateIndex = (b2 >> 2) & 3;
    if (version == 1 || ((b1 >> 1) & 3) != kLayer3 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    const bool mpeg1 = version == kMpeg1;
    const int rate = kMpeg1Rates[rateIndex] / (mpeg1 ? 1 : (version == kMpeg2 ? 2 : 4));
    const int kbps = (mpeg1 ? kMpeg1Layer3Kbps : kMpeg2Layer3Kbps)[bitrateIndex];
    const double samplesPerFrame = mpeg1 ? 1152.0 : 576.0;

    // The encoder's info frame ("Xing", or "Info" for constant bit rate) follows the side
    // information and counts the frames, which is exact whatever the bit rate did.
    const bool mono = (b3 >> 6) == kMonoMode;
    const size_t sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    const size_t tag = at + kMp3FrameHeader + sideInfo;
    if (head.size() >= tag + 12 && (head.substr(tag, 4) == "Xing" || head.substr(tag, 4) == "Info")) {
        constexpr uint32_t kHasFrames = 1;
        if (bigEndian32(head, tag + 4) & kHasFrames)
            return believable(bigEndian32(head, tag + 8) * samplesPerFrame / rate);
    }
    return believable(static_cast<double>(fileSize - at) * 8.0 / (kbps * 1000.0));
}

std::optional<double> readSoundFileLength(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff end = in.tellg();
    if (end <= 0) return std::nullopt;
    const uint64_t size = static_cast<uint64_t>(end);
    auto readAt = [&in](uint64_t from, size_t count) {
        std::string bytes(count, '\0');
        in.seekg(static_cast<std::streamoff>(from));
        in.read(bytes.data(), static_cast<std::streamsize>(count));
        bytes.resize(in ? count : static_cast<size_t>(in.gcount()));
        in.clear();
        return bytes;
    };
    const std::string head = readAt(0, static_cast<size_t>(std::min<uint64_t>(size, kSoundHeadBytes)));
    if (head.substr(0, kOggCapture.size()) == kOggCapture) {
        const size_t tailSize = static_cast<size_t>(std::min<uint64_t>(size, kSoundTailBytes));
        return oggVorbisLength(head, readAt(size - tailSize, tailSize));
    }
    return mp3Length(head, size);
}

}  // namespace engine
