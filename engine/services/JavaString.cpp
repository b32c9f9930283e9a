/*
 * Decodes UTF-8 into UTF-16 by hand: the lead byte gives the sequence length, continuation bytes
 * add six bits each, and the finished code point is checked before it is written. Each pass of the
 * loop consumes at least one byte, so it ends on any input.
 */
#include "engine/services/JavaString.h"

#include <cstdint>

namespace engine {

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // No input yields more units than it has bytes, so the string never reallocates.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out.push_back(static_cast<char16_t>(lead));
            ++i;
            continue;
        }
        size_t length = 0;
        uint32_t codePoint = 0;
        uint32_t minimum = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
            // The smallest value that needs this length: C0 80 decodes to 0, below 0x80, and is
            // refused as overlong.
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
            minimum = 0x10000;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // Consume the continuation bytes that are there; a sequence cut short is replaced once
        // and decoding resumes at the byte that broke it.
        size_t used = 1;
        while (used < length && i + used < text.size() &&
               isContinuation(static_cast<unsigned char>(text[i + used]))) {
            codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[i + used]) & 0x3F);
            ++used;
        }
        // Skips only the bytes used: in E2 82 41 the first two become one replacement and 41 is
        // then read as 'A'.
        i += used;
        if (used < length || codePoint < minimum || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            out.push_back(kReplacement);
            continue;
        }
        if (codePoint >= 0x10000) {
            // Surrogate pair: U+1F600 leaves 0xF600, giving 0xD800 + 0x3D = 0xD83D and 0xDC00 +
            // 0x200 = 0xDE00.
            codePoint -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(codePoint));
        }
    }
    return out;
}

}  // namespace engine
