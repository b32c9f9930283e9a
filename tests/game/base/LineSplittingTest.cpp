// Long texts of four languages cut into lines: wrapped at the widths layouts give, and spread
// over a number of lines. Every piece is text of the input, and no line starts with a vowel
// sign or combining mark torn from its letter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/TextBreaks.h"
#include "engine/core/TextMetrics.h"
#include "engine/ui/Text.h"
#include "game/base/Localization.h"
#include "tests/game/app/AppTestFixture.h"
#include "tests/support/RuntimeFonts.h"

namespace {

class LineSplittingTest : public app_test::AppTest {};

struct LanguageText {
    int language;
    std::string text;
};

// Languages 9 and 7 are written without spaces and are cut between characters, while 2 and 29 are
// cut between words. None of the texts holds a newline, so each newline found after spreading was
// put in by the split.
const LanguageText kTexts[] = {
    {9,
     "\u0E17\u0E35\u0E48\u0E19\u0E35\u0E48\u0E21\u0E35\u0E19\u0E49\u0E33\u0E14\u0E37\u0E48\u0E21\u0E1F\u0E23\u0E35"
     "\u0E2A\u0E33\u0E2B\u0E23\u0E31\u0E1A\u0E17\u0E38\u0E01\u0E04\u0E19\u0E17\u0E35\u0E48\u0E21\u0E32\u0E40\u0E25"
     "\u0E48\u0E19\u0E40\u0E01\u0E21\u0E19\u0E35\u0E49\u0E17\u0E38\u0E01\u0E27\u0E31\u0E19"},
    {7,
     "\u3053\u306E\u30EC\u30D9\u30EB\u3092\u30AF\u30EA\u30A2\u3057\u3066\u30B3\u30A4\u30F3\u3092\u96C6\u3081\u3088"
     "\u3046\uFF01\u6BCE\u65E5\u30DC\u30FC\u30CA\u30B9\u304C\u3082\u3089\u3048\u307E\u3059\u3002"},
    {2, "Sammle alle Sterne, um die n\u00E4chste Truhe zu \u00F6ffnen und gro\u00DFartige Belohnungen zu erhalten."},
    {29,
     "\u0905\u0917\u0932\u0947 \u0938\u094D\u0924\u0930 \u0915\u094B \u0916\u094B\u0932\u0928\u0947 \u0915\u0947 "
     "\u0932\u093F\u090F \u0938\u092D\u0940 \u0938\u093F\u0924\u093E\u0930\u0947 \u0907\u0915\u091F\u094D\u0920"
     "\u093E \u0915\u0930\u0947\u0902 \u0914\u0930 \u0915\u094D\u0937\u0924\u094D\u0930\u093F\u092F \u0938\u094D"
     "\u0924\u094D\u0930\u0940 \u092A\u0941\u0930\u0938\u094D\u0915\u093E\u0930 \u092A\u093E\u090F\u0902\u0964"},
};

// Wrapping may drop the blank at a break, so both sides are compared without spaces. Other
// characters still have to match exactly.
std::string withoutBlanks(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// An empty string gives 0, so nothing is decoded past its end.
char32_t firstCodePoint(const std::string& s) {
    size_t at = 0;
    return s.empty() ? 0 : engine::decodeUtf8(s, at);
}

std::vector<std::string> splitAtNewlines(const std::string& s) {
    // Starts with one piece, so n newlines give n + 1 pieces and a trailing newline gives a last
    // empty one: "a\n" becomes "a" and "".
    std::vector<std::string> pieces(1);
    for (char c : s) {
        if (c == '\n')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

void expectWholeClusters(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.empty());
        // A mark at the start of a line would mean the cut went through a cluster and left its
        // base letter on the line before.
        EXPECT_FALSE(engine::isCombiningMark(firstCodePoint(line))) << "'" << line << "'";
    }
}

// The face a text widget of the language gets, in the runtime tree's font or (font "") the
// advance table.
engine::TextFace faceOf(const LanguageText& t, bool withFont) {
    const game::LanguageScript script = game::languageScript(t.language);
    return {withFont ? game::languageFontFor(t.text, t.language) : "", script.script, script.tag};
}

TEST_F(LineSplittingTest, WrappedLinesKeepClustersWholeAtLayoutWidths) {
    test_support::RuntimeFonts fonts;
    for (const LanguageText& t : kTexts) {
        for (bool withFont : {true, false}) {
            const engine::TextFace face = faceOf(t, withFont);
            // A font the runtime tree lacks is skipped. The pass with the empty font name still
            // runs, so every text is wrapped at least with the advance table.
            if (withFont && !test_support::RuntimeFonts::has(face.font)) continue;
            // Both widths are narrow enough to force a break in every text at size 30; the narrow
            // one also brings lines close to a single cluster.
            for (float width : {460.0f, 90.0f}) {
                SCOPED_TRACE(t.text + " in '" + face.font + "' at " + std::to_string(width));
                const std::vector<std::string> lines = engine::TextMetrics::breakLines(t.text, 30, width, face);
                EXPECT_GT(lines.size(), 1u);
                expectWholeClusters(lines);
                std::string joined;
                for (const std::string& line : lines) {
                    joined += line;
                    // A single cluster wider than the area cannot be cut further and may stick
                    // out. From two clusters on, the line could have been broken earlier and has
                    // to fit.
                    if (engine::graphemeEnds(line).size() > 1) {
                        // The small allowance covers rounding when advances are added up as
                        // floats.
                        EXPECT_LE(engine::TextMetrics::lineWidth(line, 30, face), width + 1e-3f) << line;
                    }
                }
                EXPECT_EQ(withoutBlanks(joined), withoutBlanks(t.text));
            }
        }
    }
}

TEST_F(LineSplittingTest, SpreadLinesKeepClustersWhole) {
    for (const LanguageText& t : kTexts) {
        // splitTextIntoLines takes no language argument; the current language decides whether it
        // cuts at words or at characters.
        game::setLanguage(t.language);
        for (int count : {2, 3, 4, 7}) {
            SCOPED_TRACE(t.text + " over " + std::to_string(count));
            const std::vector<std::string> lines = splitAtNewlines(game::splitTextIntoLines(t.text, count));
            // The count is exact because every text has more words or characters than the largest
            // count, 7. A shorter text would be filled up with empty lines, which
            // expectWholeClusters refuses.
            EXPECT_EQ(lines.size(), static_cast<size_t>(count));
            expectWholeClusters(lines);
            std::string joined;
            for (const std::string& line : lines) joined += line;
            // Spreading keeps the blanks at its breaks, unlike wrapping, so the joined lines must
            // equal the input byte for byte.
            EXPECT_EQ(joined, t.text);
        }
    }
}

TEST_F(LineSplittingTest, MalformedTextNeverCrashesSplittingOrWrapping) {
    // In order: a Thai letter and a sequence cut short, two bytes that UTF-8 does not use, an
    // overlong zero between two Thai letters, and an encoded surrogate before a tone mark.
    const std::string cases[] = {"\xe0\xb8\x99\xe0\xb9", "\xff\xfe", "\xe0\xb8\x99\xc0\x80\xe0\xb8\x99",
                                 "\xed\xa0\x80\xe0\xb9\x89"};
    for (int language : {9, 2}) {
        game::setLanguage(language);
        for (const std::string& bytes : cases) {
            const std::string split = game::splitTextIntoLines(bytes, 2);
            if (language == 9) {
                // The characters cannot be counted: nothing is shown rather than a guess.
                EXPECT_EQ(split, "");
            } else {
                // Language 2 looks for spaces instead of counting characters, so the bad bytes
                // pass through unchanged as one word and the second line stays empty.
                EXPECT_EQ(split, bytes + "\n") << "one word, spread over two lines";
            }
            engine::Text* text = engine::Text::create();
            game::setLocalizedText(text, bytes, 2);
            // The 20 wide area makes the widget itself measure and wrap the text. How many lines
            // result is left open; there must be at least one.
            text->setTextAreaSize(engine::Size(20, 0));
            EXPECT_GE(text->getLineCount(), 1);
        }
    }
}

}  // namespace
