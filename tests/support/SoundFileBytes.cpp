/*
 * Builds sound files in memory as strings. oggVorbisBytes joins pages made by oggPage, whose
 * number fields are little-endian; mp3Bytes writes one frame's start with big-endian counts and
 * pads it with zeros.
 */
#include "tests/support/SoundFileBytes.h"

namespace testsupport {

namespace {

// The value 0x1234 in 4 bytes becomes 34 12 00 00. The limit of 8 also keeps the shift below 64,
// the width of the value.
void putLittle(std::string& out, uint64_t value, int bytes) {
    // Fields wider than the value (a run of zero bytes) are padded with zeros.
    for (int i = 0; i < bytes; ++i) out.push_back(i < 8 ? static_cast<char>((value >> (8 * i)) & 0xff) : '\0');
}

void putBig(std::string& out, uint32_t value) {
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

constexpr uint32_t kSerial = 0x5eed;

std::string oggPage(uint8_t flags, uint64_t granule, uint32_t sequence, const std::string& packet) {
    std::string page = "OggS";
    page.push_back('\0');
    page.push_back(static_cast<char>(flags));
    putLittle(page, granule, 8);
    putLittle(page, kSerial, 4);
    putLittle(page, sequence, 4);
    putLittle(page, 0, 4);  // checksum: not read
    page.push_back(1);
    // One length byte describes the whole packet, so a packet must stay under 255 bytes; the ones
    // made here have 30, 40 and 8.
    page.push_back(static_cast<char>(packet.size()));
    return page + packet;
}

}  // namespace

std::string oggVorbisBytes(uint32_t sampleRate, uint64_t samples, bool trailingPage) {
    std::string id = "\x01vorbis";
    putLittle(id, 0, 4);  // version
    id.push_back(1);      // channels
    putLittle(id, sampleRate, 4);
    putLittle(id, 0, 12);  // bit rates
    id.push_back(static_cast<char>(0xb8));
    id.push_back(1);
    std::string bytes = oggPage(0x02, 0, 0, id) + oggPage(0x00, samples, 1, std::string(40, 'a'));
    if (trailingPage) bytes += oggPage(0x04, UINT64_MAX, 2, std::string(8, 'b'));
    return bytes;
}

std::string mp3Bytes(uint32_t frames, size_t bytes) {
    std::string out = {static_cast<char>(0xff), static_cast<char>(0xfb), static_cast<char>(0x70),
                       static_cast<char>(0xc0)};
    out += std::string(17, '\0');  // side information of a mono frame
    // The tag starts at offset 21, after 4 header and 17 side information bytes.
    if (frames > 0) {
        out += "Info";
        putBig(out, 1);  // the frame count is present
        putBig(out, frames);
    }
    // Only ever grows: a `bytes` below the 21 or 33 already written changes nothing.
    if (out.size() < bytes) out.resize(bytes, '\0');
    return out;
}

}  // namespace testsupport
