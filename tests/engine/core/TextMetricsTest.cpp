// The shared text measure: widths, UTF-8 decoding and line breaking.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/TextBreaks.h"
#include "engine/core/TextMetrics.h"

namespace {

using engine::TextMetrics;
using Lines = std::vector<std::string>;

TEST(TextMetricsTest, WidthsByKindOfGlyph) {
    struct Case {
        const char* text;
        // Width in ems. The check multiplies it by font size 10, so "a\tb" expects (0.613 + 1.272
        // + 0.635) * 10 = 25.2.
        float em;
    } cases[] = {
        {"", 0},
        {"Hello World", 5.778f},
        {"\xe6\x97\xa5\xe6\x9c\xac", 2.0f},        // two CJK ideographs
        {"\xea\xb0\x80", 1.0f},                    // a Hangul syllable
        {"e\xcc\x81", 0.615f},                     // e + combining acute: the mark adds nothing
        {"\xc3\xa9", 0.6f},                        // precomposed e-acute: not in the ASCII table
        {"\xff\xfe", 1.2f},                        // stray bytes: one replacement each
        {"a\tb", 0.613f + 4 * 0.318f + 0.635f},    // a tab is four spaces
        {"1\xc3\xa9" "2", 0.636f + 0.6f + 0.636f},   // ASCII on both sides of a multi-byte glyph
        {"\x7f" "1\x01", 0.636f},                  // control bytes beside ASCII add nothing
    };
    for (const Case& c : cases) EXPECT_NEAR(TextMetrics::lineWidth(c.text, 10), c.em * 10, 1e-4) << c.text;
}

// A malformed sequence costs one U+FFFD per byte that cannot be used, and decoding resumes at the
// very next byte. For E2 28 A1 the lead byte gives a replacement, 28 is then read afresh as "(",
// and the stray A1 gives a second replacement.
TEST(TextMetricsTest, DecodesEveryInputWithReplacementsForMalformedBytes) {
    struct Case {
        // A std::string, because the last case holds a NUL in the middle and a plain C string
        // would end there.
        std::string bytes;
        std::u32string expected;
    } cases[] = {
        {"A\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", U"A\u00e9\u20ac\U0001F600"},
        {"\xe6\x97", U"\uFFFD\uFFFD"},             // truncated at the end
        {"\xc0\x80", U"\uFFFD\uFFFD"},             // overlong NUL
        {"\xed\xa0\x80", U"\uFFFD\uFFFD\uFFFD"},   // a surrogate
        {"\xf4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xe2\x28\xa1", U"\uFFFD(\uFFFD"},        // bad continuation: the next byte is kept
        {std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    for (const Case& c : cases) {
        std::u32string got;
        // decodeUtf8 moves this offset past what it read. The loop relies on each call advancing
        // by at least one byte, on malformed input too, or it would not end.
        size_t at = 0;
        while (at < c.bytes.size()) got += engine::decodeUtf8(c.bytes, at);
        EXPECT_EQ(got, c.expected);
    }
}

TEST(TextMetricsTest, MeasureCountsLinesAndRejectsBadSizes) {
    // The text ends in a newline, so it has three lines: "ab", "cde" and an empty one. The
    // carriage return must add no width, since the widest line is expected to measure exactly as
    // "cde".
    engine::Size s = TextMetrics::measure("ab\ncde\r\n", 10);
    EXPECT_NEAR(s.width, TextMetrics::lineWidth("cde", 10), 1e-4);
    EXPECT_NEAR(s.height, 3 * 12, 1e-4) << "a trailing newline starts an empty line";
    // One line is 1.2 times the font size high: 20 gives 24 here, and 10 gives the 12 used above.
    EXPECT_NEAR(engine::measureText("", 20).height, 24, 1e-4) << "an empty text is one line high";
    // Zero, negative, NaN and infinite font sizes give an empty size and no wrapping. The limit of
    // 1 would split "a b" at any usable size, so getting it back whole shows that the breaking was
    // skipped.
    for (float bad : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(TextMetrics::measure("text", bad), engine::Size()) << bad;
        EXPECT_EQ(TextMetrics::breakLines("a b", bad, 1), Lines{"a b"});
    }
}

TEST(TextMetricsTest, MeasureIsTheWidestBrokenLineForEveryShapeOfText) {
    // A single unwrapped line is measured without breaking it; it must agree with the lines.
    const char* texts[] = {"", "57", "12,345", "a\r", "\r", "a\rb", "ab\ncd", "\n", "\xe6\x97\xa5 x", "\xff"};
    // The limits cover the three paths: 0 means no wrapping, 12 is narrow enough to wrap some of
    // the texts at size 10, and 1e9 is a limit that none of them reaches.
    for (const char* text : texts)
        for (float maxWidth : {0.0f, 12.0f, 1e9f}) {
            float width = 0;
            const Lines lines = TextMetrics::breakLines(text, 10, maxWidth);
            for (const std::string& line : lines) width = std::max(width, TextMetrics::lineWidth(line, 10));
            const engine::Size s = TextMetrics::measure(text, 10, maxWidth);
            // Compared exactly, without a tolerance. A shortcut in measure that added the advances
            // in another order or precision could differ in the last bits and fail here.
            EXPECT_EQ(s.width, width) << text << " in " << maxWidth;
            // Height depends on the number of lines alone, so the one-line height of "x" times the
            // line count must match, for the empty text as well.
            EXPECT_EQ(s.height, TextMetrics::measure("x", 10).height * static_cast<float>(lines.size())) << text;
        }
}

// Limits are built from measured widths plus a small slack, so the cases state which glyphs fit
// without repeating the advance table. With world + 1 either word fits alone but not both
// together, while hello + 1 is too narrow for "world", which is then cut into "worl" and "d".
TEST(TextMetricsTest, BreaksLines) {
    const float fs = 10;
    const float hello = TextMetrics::lineWidth("hello", fs);
    const float world = TextMetrics::lineWidth("world", fs);  // the wider of the two
    const float em = fs;  // one wide glyph
    struct Case {
        const char* name;
        std::string text;
        // Zero turns wrapping off. In the e-acute case 1.3 * 10 = 13 has room for two glyphs of 6
        // but not for three. In the full stop case three wide glyphs would fit, yet the third
        // moves down so that the stop does not begin a line.
        float maxWidth;
        Lines expected;
    } cases[] = {
        {"no width: only newlines", "hello world\nnext", 0, {"hello world", "next"}},
        {"fits", "hello world", 1000, {"hello world"}},
        {"at the space", "hello world", world + 1, {"hello", "world"}},
        {"spaces at a wrap dropped", "hello    world", world + 1, {"hello", "world"}},
        {"word cut when alone too wide", "hello world", hello + 1, {"hello", "worl", "d"}},
        {"indent kept on the first line only", "  hello hello", hello + 30, {"  hello", "hello"}},
        {"empty paragraphs kept", "one\n\ntwo", 1000, {"one", "", "two"}},
        {"long word cut", "hellohello", hello + 1, {"hello", "hello"}},
        {"narrower than a glyph: one glyph a line", "abc", 1, {"a", "b", "c"}},
        {"between wide glyphs",
         "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e\xe3\x81\xae",
         3 * em + 0.5f,
         {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", "\xe3\x81\xae"}},
        {"word then wide glyph", "hello\xe6\x97\xa5", hello + 1, {"hello", "\xe6\x97\xa5"}},
        {"a cut keeps multi-byte glyphs whole",
         "\xc3\xa9\xc3\xa9\xc3\xa9",
         1.3f * fs,
         {"\xc3\xa9\xc3\xa9", "\xc3\xa9"}},
        {"after a hyphen", "well-known", TextMetrics::lineWidth("known", fs) + 1, {"well-", "known"}},
        {"a full stop never starts a line",
         "\u65E5\u672C\u8A9E\u3002",
         3 * em + 0.5f,
         {"\u65E5\u672C", "\u8A9E\u3002"}},
        {"between Thai words",
         "\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22\u0E07\u0E48\u0E32\u0E22",
         TextMetrics::lineWidth("\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22", fs) + 1,
         {"\u0E20\u0E32\u0E29\u0E32\u0E44\u0E17\u0E22", "\u0E07\u0E48\u0E32\u0E22"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines lines = TextMetrics::breakLines(c.text, fs, c.maxWidth);
        EXPECT_EQ(lines, c.expected);
        // measure must break the text at the same places as breakLines: at size 10 each expected
        // line adds 12 to the height.
        engine::Size size = TextMetrics::measure(c.text, fs, c.maxWidth);
        EXPECT_NEAR(size.height, 12.0f * static_cast<float>(c.expected.size()), 1e-3);
    }
}

TEST(TextMetricsTest, WrappedLinesNeverExceedTheWidthUnlessOneGlyph) {
    const std::string text =
        "The quick brown fox jumps over the lazy dog; supercalifragilistic words and \xe6\x97\xa5\xe6\x9c\xac "
        "text  with   odd spacing.";
    // The narrowest limit, 5, is less than one ideograph at size 12, so it also reaches the case
    // where a single glyph is wider than the box.
    for (float width : {5.0f, 20.0f, 47.5f, 80.0f, 133.0f}) {
        for (const std::string& line : TextMetrics::breakLines(text, 12, width)) {
            // Decoding one code point and finding the offset at the end of the line tells that the
            // line is a single glyph.
            size_t at = 0;
            engine::decodeUtf8(line, at);
            if (at == line.size()) continue;  // a single glyph may be wider than the box
            // The slack absorbs float rounding in the summed advances.
            EXPECT_LE(TextMetrics::lineWidth(line, 12), width + 1e-3) << "'" << line << "' at " << width;
            EXPECT_FALSE(line.empty());
        }
    }
}

// An empty string gives 0 without being decoded, as there is no byte to read.
char32_t firstCodePoint(const std::string& s) {
    size_t at = 0;
    return s.empty() ? 0 : engine::decodeUtf8(s, at);
}

// Takes its argument by value and edits that copy. Only the space character is removed; tabs and
// newlines would stay.
std::string withoutBlanks(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

TEST(TextMetricsTest, WrapsCutWordsOnlyBetweenGraphemeClusters) {
    const char* texts[] = {
        "\u0915\u094D\u0937\u0924\u094D\u0930\u093F\u092F \u0938\u094D\u0924\u094D\u0930\u0940",  // Hindi
        "\u0E17\u0E35\u0E48\u0E19\u0E35\u0E48\u0E21\u0E35\u0E19\u0E49\u0E33",                     // Thai
        "\u1781\u17D2\u1798\u17C2\u179A",                                                         // Khmer
        "\u1019\u103C\u1014\u103A\u1019\u102C",                                                   // Burmese
        "cafe\u0301 re\u0301sume\u0301",                                                          // combining accents
    };
    // The smallest limits are narrower than a word, so words have to be cut. A cut may then fall
    // only between clusters, which means that no line may start with a combining mark.
    for (const char* text : texts)
        for (float width : {1.0f, 8.0f, 15.0f, 30.0f}) {
            const Lines lines = TextMetrics::breakLines(text, 10, width);
            std::string joined;
            for (const std::string& line : lines) {
                ASSERT_FALSE(line.empty()) << text << " at " << width;
                EXPECT_FALSE(engine::isCombiningMark(firstCodePoint(line))) << "'" << line << "' at " << width;
                joined += line;
            }
            // The joined lines lack the spaces dropped at wraps, so both sides are compared
            // without spaces. Any other byte that was lost, doubled or moved shows up as a
            // difference.
            EXPECT_EQ(withoutBlanks(joined), withoutBlanks(text)) << "only blanks at a wrap are dropped";
        }
}

TEST(TextMetricsTest, MalformedTextBreaksIntoPiecesOfItself) {
    // The combining-acute case is written as two literals because a hex escape takes every hex
    // digit that follows it: "\x81abc" would be read as one oversized character.
    const std::string cases[] = {
        "\xe0\xb8",
        "\xff\xfe\xfd",
        "\xc0\x80\xed\xa0\x80",
        std::string("a\0b", 3),
        "\xe0\xb8\x99\xe0\xb9\x89\xcc",
        "\xcc\x81\xcc\x81"
        "abc",
        "\xf0\x9f\x98",
    };
    for (const std::string& bytes : cases) {
        // Both functions return the byte offsets where pieces end. Sorted offsets, the first above
        // zero and the last equal to the size, mean that the pieces cover the whole text.
        for (const auto& ends : {engine::graphemeEnds(bytes), engine::lineBreakEnds(bytes, "th")}) {
            // Stops the test here, because front() and back() on an empty vector are undefined.
            ASSERT_FALSE(ends.empty());
            EXPECT_TRUE(std::is_sorted(ends.begin(), ends.end()));
            EXPECT_GT(ends.front(), 0u);
            EXPECT_EQ(ends.back(), bytes.size());
        }
        for (float width : {0.0f, 3.0f, 30.0f}) {
            std::string joined;
            for (const std::string& line : TextMetrics::breakLines(bytes, 10, width)) joined += line;
            // No case contains a space or a newline, so wrapping has nothing to drop and the lines
            // must join to exactly the input bytes.
            EXPECT_EQ(joined, bytes) << "at " << width;
            const engine::Size size = TextMetrics::measure(bytes, 10, width);
            EXPECT_TRUE(std::isfinite(size.width) && size.width >= 0 && size.height > 0);
        }
    }
    // Empty text has no pieces, so callers must not expect a final offset of 0.
    EXPECT_TRUE(engine::graphemeEnds("").empty());
    EXPECT_TRUE(engine::lineBreakEnds("").empty());
}

}  // namespace
