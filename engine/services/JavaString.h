#pragma once
// Text handed to Java. JNI's NewStringUTF takes "modified UTF-8" and aborts the process (or
// misreads) on anything else, including plain UTF-8 above the BMP and stray bytes. The bridge
// therefore builds Java strings from UTF-16 that we convert ourselves.
#include <string>
#include <string_view>

namespace engine {

// Decodes UTF-8 into UTF-16. Every malformed sequence (stray continuation byte, truncated or
// overlong sequence, surrogate code point, value above U+10FFFF) becomes one U+FFFD; NUL bytes
// are kept.
std::u16string utf8ToUtf16(std::string_view text);

}  // namespace engine
