#pragma once
// Text size without a font renderer. Every layout decision (label sizes, wrapping, widget
// boxes) uses these numbers, so a scene lays out the same headless, in tests and in a window;
// a drawing backend scales what its font renders into the box measured here.
//
// Widths come from a fixed advance table that follows a common sans face for ASCII; wide
// glyphs (CJK, Hangul, full-width forms, emoji) advance 1 em, combining marks 0, anything else
// 0.6 em. A line is 1.2 em high.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class TextMetrics {
public:
    static constexpr float kLineHeightEm = 1.2f;

    // Advance of one code point in em.
    static float advanceEm(char32_t codePoint);
    // Width of one line (no breaks are looked at) in points.
    static float lineWidth(const std::string& utf8, float fontSize);
    static float lineHeight(float fontSize) { return fontSize * kLineHeightEm; }

    // Splits at '\n' and, when maxWidth > 0, wraps so that no line is wider than maxWidth:
    // at spaces where possible, between wide glyphs, and inside a word only when the word alone
    // is too wide. Spaces at a wrap are dropped. Always at least one line.
    static std::vector<std::string> breakLines(const std::string& utf8, float fontSize, float maxWidth = 0);

    // Width of the widest line and height of all lines.
    static Size measure(const std::string& utf8, float fontSize, float maxWidth = 0);
};

// The common case: the size of a text at a font size, breaking only at '\n'.
inline Size measureText(const std::string& utf8, float fontSize) { return TextMetrics::measure(utf8, fontSize); }

// Decodes one UTF-8 sequence at `at`, moving past it. Malformed bytes give U+FFFD and move one
// byte, so any input decodes.
char32_t decodeUtf8(const std::string& s, size_t& at);

}  // namespace engine
