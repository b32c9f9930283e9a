#pragma once
// Text size without a font renderer. Every layout decision (label sizes, wrapping, widget
// boxes) uses these numbers, so a scene lays out the same headless, in tests and in a window;
// a drawing backend draws what its font renders into the box measured here.
//
// A text whose face names a font file that is found is shaped (TextShaper): its widths are
// the font's own, conjuncts and stacked marks included. Without one, widths come from a fixed
// advance table that follows a common sans face for ASCII; wide glyphs (CJK, Hangul,
// full-width forms, emoji) advance 1 em, combining marks 0, anything else 0.6 em. A line is
// 1.2 em high either way.
//
// Lines wrap at ICU's line-break opportunities (TextBreaks) and a word too wide for a line is
// cut only between grapheme clusters.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/TextShaper.h"

namespace engine {

class TextMetrics {
public:
    static constexpr float kLineHeightEm = 1.2f;

    // Advance of one code point in em.
    static float advanceEm(char32_t codePoint);
    // Width of one line (no breaks are looked at) in points.
    static float lineWidth(const std::string& utf8, float fontSize, const TextFace& face = TextFace());
    static float lineHeight(float fontSize) { return fontSize * kLineHeightEm; }

    // Splits at '\n' and, when maxWidth > 0, wraps so that no line is wider than maxWidth:
    // at line-break opportunities where possible (by the face's language), and inside a word
    // only when the word alone is too wide. Spaces at a wrap are dropped. Always at least one
    // line.
    static std::vector<std::string> breakLines(const std::string& utf8, float fontSize, float maxWidth = 0,
                                               const TextFace& face = TextFace());

    // Width of the widest line and height of all lines.
    static Size measure(const std::string& utf8, float fontSize, float maxWidth = 0, const TextFace& face = TextFace());
};

// The common case: the size of a text at a font size, breaking only at '\n'.
inline Size measureText(const std::string& utf8, float fontSize) { return TextMetrics::measure(utf8, fontSize); }

// Decodes one UTF-8 sequence at `at`, moving past it. Malformed bytes give U+FFFD and move one
// byte, so any input decodes.
char32_t decodeUtf8(const std::string& s, size_t& at);

}  // namespace engine
