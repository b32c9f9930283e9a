// Shaped measuring with the game's own fonts: conjuncts and stacked marks are the glyphs the
// font draws, a text in a font it finds takes those widths, and without a font file the
// advance table stays.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/TextMetrics.h"
#include "engine/core/TextShaper.h"
#include "engine/services/FileUtils.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RuntimeFonts.h"
#include "tests/support/TempDir.h"

namespace {

using engine::TextFace;
using engine::TextMetrics;
using engine::TextShaper;

constexpr const char* kDevanagariFont = "throughout/primitive29.ttf";
constexpr const char* kThaiFont = "throughout/primitive9.ttf";

// Counts decoding steps rather than bytes: decodeUtf8 moves the offset, and a malformed byte
// counts as one code point.
size_t codePoints(const std::string& text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); ++count) engine::decodeUtf8(text, at);
    return count;
}

struct ScriptCase {
    const char* name;
    TextFace face;
    std::string text;
    bool joins;  // the glyphs are not one per code point (conjuncts, a vowel split in two)
};

const ScriptCase kScriptCases[] = {
    {"Hindi conjunct ksha", {kDevanagariFont, "Deva", "hi"}, "\u0915\u094D\u0937\u0924\u094D\u0930\u093F\u092F", true},
    {"Hindi conjunct stri", {kDevanagariFont, "Deva", "hi"}, "\u0938\u094D\u0924\u094D\u0930\u0940", true},
    {"Thai stacked tone and vowel", {kThaiFont, "Thai", "th"}, "\u0E19\u0E49\u0E33", true},
    {"Thai marks stacked above", {kThaiFont, "Thai", "th"}, "\u0E17\u0E35\u0E48\u0E19\u0E35\u0E48", false},
};

// Runs the shaping tests with the two script fonts at hand, and skips them where those fonts have
// not been built.
class TextShaperTest : public test_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Skipping in SetUp also keeps the test body from running, so the tests below may assume
        // that both fonts exist.
        if (!test_support::RuntimeFonts::has(kDevanagariFont) || !test_support::RuntimeFonts::has(kThaiFont))
            GTEST_SKIP() << "the runtime tree's fonts are not built";
    }
    test_support::RuntimeFonts fonts;
};

TEST_F(TextShaperTest, ComplexScriptsShapeIntoTheFontsOwnGlyphsAndWidths) {
    for (const ScriptCase& c : kScriptCases) {
        SCOPED_TRACE(c.name);
        engine::ShapedRun run;
        ASSERT_TRUE(TextShaper::shape(c.text, c.face, run));
        // The test asks for a different count, not a smaller one: a conjunct merges code points
        // into fewer glyphs, while a split vowel yields more. The case without joins makes no
        // claim about the count.
        if (c.joins) {
            EXPECT_NE(run.glyphs.size(), codePoints(c.text));
        }
        float sum = 0;
        for (const engine::ShapedGlyph& g : run.glyphs) {
            // Glyph 0 is the font's "missing glyph" by OpenType convention, so finding it would
            // mean that the font lacks a part of the text.
            EXPECT_NE(g.glyph, 0u) << "the font draws every part";
            // The cluster is checked against the size in bytes, not against the number of code
            // points.
            EXPECT_LT(g.cluster, c.text.size());
            sum += g.advanceEm;
        }
        EXPECT_NEAR(run.widthEm, sum, 1e-4);
        // Size 1 makes the table's width an em value, directly comparable with widthEm.
        const float table = TextMetrics::lineWidth(c.text, 1);
        EXPECT_GT(std::fabs(run.widthEm - table), 0.05f) << "one advance per code point is not the shaped width";
        // Measuring takes the shaped width, at every size.
        EXPECT_NEAR(TextMetrics::lineWidth(c.text, 30, c.face), run.widthEm * 30, 1e-3);
        EXPECT_NEAR(TextMetrics::measure(c.text, 30, 0, c.face).width, run.widthEm * 30, 1e-3);
    }
}

TEST_F(TextShaperTest, ATextWidgetInAFoundFontIsAsWideAsItsShapedText) {
    for (const ScriptCase& c : kScriptCases) {
        SCOPED_TRACE(c.name);
        // Created without a font name, so the width taken next is the one from before the font and
        // script are set. The last check needs it to show that the setters measure the text again.
        engine::Text* text = engine::Text::create(c.text, "", 40);
        const float before = text->getContentSize().width;
        text->setFontName(c.face.font);
        text->setScript(c.face.script, c.face.language);
        // Width in ems; at the widget's font size of 40 the expected width is em * 40.
        float em = 0;
        ASSERT_TRUE(TextShaper::widthEm(c.text, c.face, em));
        EXPECT_NEAR(text->getContentSize().width, em * 40, 1e-3) << "the widget follows its font";
        EXPECT_NEAR(text->getVirtualRendererSize().width, em * 40, 1e-3);
        EXPECT_NE(before, text->getContentSize().width);
    }
}

TEST_F(TextShaperTest, FontsWithoutAReadableFileKeepTheAdvanceTable) {
    testsupport::TempDir dir;
    const std::string notAFont = dir.file("broken.ttf");
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the shaper opens the file.
    std::ofstream(notAFont) << "not a font at all";
    const std::string text = "\u0E19\u0E49\u0E33 Score 12";
    // Four ways to have no usable font: a path with no file, a file that is not a font, a bare
    // font name and an empty name.
    for (const std::string& font :
         {std::string("throughout/absent.ttf"), notAFont, std::string("Arial"), std::string()}) {
        SCOPED_TRACE(font);
        const TextFace face{font, "Thai", "th"};
        engine::ShapedRun run;
        EXPECT_FALSE(TextShaper::shape(text, face, run));
        EXPECT_TRUE(run.glyphs.empty());
        // Exact equality, since a face that cannot be shaped must take the same table path as a
        // call without a face.
        EXPECT_EQ(TextMetrics::lineWidth(text, 20, face), TextMetrics::lineWidth(text, 20));
        // With a limit of 50 the text may wrap, so the fallback must hold for line breaking as
        // well as for a single width.
        EXPECT_EQ(TextMetrics::measure(text, 20, 50, face), TextMetrics::measure(text, 20, 50));
        EXPECT_FALSE(TextShaper::hasGlyph(font, U'A'));
    }
}

TEST_F(TextShaperTest, GlyphCoverageIsTheFontsOwn) {
    struct Case {
        const char* font;
        char32_t codePoint;
        bool has;
    } cases[] = {
        {kThaiFont, U'\u0E01', true},       {kThaiFont, U'\u0915', false},  // Thai ko kai; Devanagari ka
        {kDevanagariFont, U'\u0915', true}, {kDevanagariFont, U'\u0E01', false},
        {kThaiFont, U'\U0010FFFF', false},  {kThaiFont, 0x110000, false},  // past Unicode
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextShaper::hasGlyph(c.font, c.codePoint), c.has)
            << c.font << " U+" << std::hex << static_cast<uint32_t>(c.codePoint);
}

// A usable script tag wins even over the letters of the text: "Score" asked as "Thai" stays
// "Thai". Without one the letters decide, and text without letters of a known script, such as "123
// !" or stray bytes, gives an empty tag.
TEST_F(TextShaperTest, TheScriptIsTheOneAskedForElseGuessedFromTheText) {
    struct Case {
        const char* text;
        const char* asked;
        const char* used;
    } cases[] = {
        {"\u0E19\u0E49\u0E33", "", "Thai"},
        {"12 \u0915\u094D\u0937", "", "Deva"},  // digits and blanks belong to no script
        {"Score", "", "Latn"},
        {"123 !", "", ""},
        {"Score", "Thai", "Thai"},
        {"\u0E19", "xx", "Thai"},  // not a script tag: guessed
        {"\xff\xfe", "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TextShaper::scriptFor(c.text, c.asked), c.used) << c.text;
}

TEST_F(TextShaperTest, CachesStayBoundedAndAnswerTheSame) {
    const TextFace face{kThaiFont, "Thai", "th"};
    float first = 0, again = 0;
    ASSERT_TRUE(TextShaper::widthEm("\u0E19\u0E49\u0E33", face, first));
    // Asks for more distinct strings than the cache may hold, so it must make room along the way.
    // The result of each call is not needed, only its effect on the cache.
    for (size_t i = 0; i < TextShaper::kMaxWidths + 10; ++i) {
        float em = 0;
        TextShaper::widthEm(std::to_string(i), face, em);
        // Checked after each call, so a cache that overshoots and is trimmed later would still
        // fail.
        ASSERT_LE(TextShaper::cachedWidths(), TextShaper::kMaxWidths);
    }
    ASSERT_TRUE(TextShaper::widthEm("\u0E19\u0E49\u0E33", face, again));
    // The first width may have been dropped by the loop. Whether it is kept or shaped again, the
    // answer must be identical to the last bit.
    EXPECT_EQ(first, again);
    EXPECT_LE(TextShaper::cachedFaces(), TextShaper::kMaxFaces);
}

// widthEm keeps the last font it found: each answer is still that of the font asked for,
// whatever was asked before and after the file lookups or the caches were dropped.
TEST_F(TextShaperTest, EachWidthIsThatOfTheFontAskedForWhateverCameBefore) {
    const std::string text = "Moves 1234";
    const TextFace thai{kThaiFont, "", ""};
    const TextFace hindi{kDevanagariFont, "", ""};
    const TextFace missing{"throughout/no_such_font.ttf", "", ""};
    float thaiWidth = 0, hindiWidth = 0;
    // Each reference width is taken right after clearing the caches, so neither can come from an
    // earlier answer.
    TextShaper::clearCaches();
    ASSERT_TRUE(TextShaper::widthEm(text, thai, thaiWidth));
    TextShaper::clearCaches();
    ASSERT_TRUE(TextShaper::widthEm(text, hindi, hindiWidth));
    // If both fonts gave the same width, an answer from the wrong font would go unnoticed below.
    ASSERT_NE(thaiWidth, hindiWidth);
    struct Ask {
        // A pointer, so that the loop can tell by address which face was asked for and pick the
        // matching reference width.
        const TextFace* face;
        std::function<void()> before;
    };
    const std::function<void()> nothing = [] {};
    // The order matters: the fonts alternate, a missing font sits between two requests for the
    // same one, and the file lookups and the caches are each dropped just before a repeated
    // request.
    const Ask asks[] = {
        {&thai, nothing},
        {&hindi, nothing},
        {&thai, nothing},
        {&missing, nothing},
        {&thai, nothing},
        {&hindi, [] { engine::FileUtils::instance().purgeCachedPaths(); }},
        {&hindi, [] { TextShaper::clearCaches(); }},
        {&thai, nothing},
    };
    for (const Ask& a : asks) {
        SCOPED_TRACE(a.face->font);
        a.before();
        // No real width is negative, so a call that reports success without writing a width cannot
        // pass by accident.
        float em = -1;
        const bool found = TextShaper::widthEm(text, *a.face, em);
        EXPECT_EQ(found, a.face != &missing);
        if (a.face == &thai) {
            EXPECT_EQ(em, thaiWidth);
        } else if (a.face == &hindi) {
            EXPECT_EQ(em, hindiWidth);
        }
    }
}

// Malformed bytes must still shape: success, at least one glyph and a finite, non-negative width.
TEST_F(TextShaperTest, MalformedTextShapesWithoutHarm) {
    const TextFace face{kThaiFont, "", "th"};
    for (const std::string& bytes :
         {std::string("\xe0\xb8"), std::string("\xff\xfe\xfd"), std::string("\xc0\x80\xed\xa0\x80"),
          std::string("a\0b", 3), std::string("\xe0\xb8\x99\xe0\xb9")}) {
        engine::ShapedRun run;
        ASSERT_TRUE(TextShaper::shape(bytes, face, run));
        EXPECT_FALSE(run.glyphs.empty());
        EXPECT_TRUE(std::isfinite(run.widthEm));
        EXPECT_GE(run.widthEm, 0);
        // The limit of 15 is below the font size of 20, so line breaking is tried on the same
        // bytes too.
        const engine::Size size = TextMetrics::measure(bytes, 20, 15, face);
        EXPECT_TRUE(std::isfinite(size.width) && size.height > 0);
    }
}

}  // namespace
