/*
 * Checks how a table row or a given string ends up in a Text widget: its words, its font and the
 * scale that fits it to a box. The box comes either from the "width*height" custom property of the
 * layout node or from an explicit argument. Expected scales are worked out again from the widget's
 * own unscaled size, so the tests do not depend on exact font measures. The current language is
 * shared state that picks the column, the font and the scaling limits, so it is set before the
 * text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/EngineLog.h"
#include "engine/layout/LayoutNodeInfo.h"
#include "engine/ui/Text.h"
#include "game/base/Localization.h"
#include "tests/game/app/AppTestFixture.h"

namespace {

class LocalizedTextTest : public app_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Row 3 is empty in language 0. Row 4 has text in column 4 alone, so a test has to switch
        // to language 4 to see it.
        writeTable("fast/expensive.csv",
                   {{"Lives"}, {"one#two"}, {"a b c d e f g"}, {""}, {"", "", "", "", "\xE4\xB8\xAD\xE6\x96\x87"}});
        game::loadMainTable();
    }
    // A text whose layout reserved a box given as the custom property.
    static engine::Text* boxedText(const std::string& custom) {
        engine::Text* text = engine::Text::create();
        text->setUserObject(engine::LayoutNodeInfo::create(custom, ""));
        return text;
    }
    // The scale a correct fit gives: the smaller of the width and height ratios, held at the cap.
    // A text of 50 x 30 in a box of 40 x 100 has ratios 0.8 and 3.3, so 0.8 wins. heightFactor
    // stretches the height ratio alone. Call it after the text is set, since it reads the current
    // size.
    static float fit(const engine::Text* text, float w, float h, float cap, float heightFactor = 1) {
        const engine::Size size = text->getVirtualRendererSize();
        return std::min(std::min(w / size.width, h / size.height * heightFactor), cap);
    }
};

TEST_F(LocalizedTextTest, ARowSetsTextFontAndScaleFromTheCustomBox) {
    engine::Text* text = boxedText("40*100");
    game::setLocalizedText(text, 0);
    EXPECT_EQ(text->getString(), "Lives");
    EXPECT_EQ(text->getFontName(), "throughout/primitiveall_west.ttf");
    EXPECT_FLOAT_EQ(text->getScale(), fit(text, 40, 100, 1.05f));
    // Makes sure the box really shrinks the text; otherwise the check above could be met by the
    // cap alone.
    EXPECT_LT(text->getScale(), 1.0f);

    game::setLocalizedText(text, 1);
    EXPECT_EQ(text->getString(), "one\ntwo");
}

TEST_F(LocalizedTextTest, AFitNeverEnlargesBeyondTheCap) {
    engine::Text* text = boxedText("5000*5000");
    game::setLocalizedText(text, 0);
    EXPECT_FLOAT_EQ(text->getScale(), 1.05f);
    game::fitTextToBox(text, {9000, 9000});
    EXPECT_FLOAT_EQ(text->getScale(), 1.05f);

    // The tall script may grow further and counts its height ratio 1.3 times.
    game::setLanguage(29);
    game::setLocalizedText(text, std::string("Lives"));
    EXPECT_FLOAT_EQ(text->getScale(), 1.3f);
    // The width ratio is about 20 here, so the height decides, and the factor 1.3 on it becomes
    // visible in the result.
    engine::Text* flat = boxedText("1000*30");
    game::setLocalizedText(flat, std::string("Lives"));
    EXPECT_FLOAT_EQ(flat->getScale(), fit(flat, 1000, 30, 1.3f, 1.3f));
}

// A text squeezed below a readable size is logged, once per text and box, with its language.
TEST_F(LocalizedTextTest, ATextTooLongForItsBoxIsLoggedOnce) {
    struct Case {
        const char* custom;
        int row;
        int language;
        const char* logged;  // as the line quotes it; null when the text fits
    };
    // "Lives" is about 50 x 30 at its size: a box of 40 x 100 takes 0.8 of it, 20 x 100 0.4.
    const Case cases[] = {{"40*100", 0, 0, nullptr},       {"20*100", 0, 0, "\"Lives\""},
                          {"400*10", 0, 0, "\"Lives\""},   {"5000*5000", 0, 0, nullptr},
                          {"20*100", 1, 0, "\"one#two\""}, {"10*100", 4, 4, "\"\xE4\xB8\xAD\xE6\x96\x87\""},
                          {"31*400", 0, 0, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.custom);
        engine::EngineLog::instance().clear();
        game::setLanguage(c.language);
        // Every round makes a new widget, so a single log line shows that repeats are recognised
        // by text and box and not by widget.
        for (int again = 0; again < 3; ++again) game::setLocalizedText(boxedText(c.custom), c.row);
        engine::Text* sized = boxedText(c.custom);
        game::setLocalizedText(sized, c.row);
        // Ties the table to the measured scale. If the font measures change, this stops the case
        // here instead of failing on the log lines below.
        ASSERT_EQ(sized->getScale() < 0.6f, c.logged != nullptr) << "scale " << sized->getScale();
        int lines = 0;
        for (const std::string& line : engine::EngineLog::instance().lines()) {
            // The log may hold lines of other origin; those are passed over and not counted.
            if (line.find("text too long for its box") == std::string::npos) continue;
            ++lines;
            EXPECT_NE(line.find(c.logged ? c.logged : ""), std::string::npos) << line;
            EXPECT_NE(line.find("language " + std::to_string(c.language)), std::string::npos) << line;
            EXPECT_NE(line.find(c.custom), std::string::npos) << line;
        }
        EXPECT_EQ(lines, c.logged ? 1 : 0);
    }
    // A box given by the code is held to the same minimum.
    engine::EngineLog::instance().clear();
    game::setLanguage(0);
    engine::Text* text = engine::Text::create();
    game::setLocalizedText(text, 0, engine::Vec2(12, 100));
    // Gives about 12 / 50 = 0.24. The widget has no layout node, so the box in the message comes
    // from the argument.
    EXPECT_TRUE(engine::EngineLog::instance().contains("text too long for its box 12*100"));
}

TEST_F(LocalizedTextTest, TextsWithoutAUsableBoxKeepTheirScale) {
    // Covers a missing part, a part that is no number, and a width of zero or less. The scale of
    // 0.7 set beforehand differs from the default 1, so an untouched scale can be told from a
    // reset one.
    for (const char* custom : {"", "12", "120", "120*", "*40", "a*b", "0*40", "-5*40", "speed*2"}) {
        SCOPED_TRACE(custom);
        engine::Text* text = boxedText(custom);
        text->setScale(0.7f);
        game::setLocalizedText(text, 0);
        EXPECT_FLOAT_EQ(text->getScale(), 0.7f);
    }
    // An empty text has no size to scale from (no division by zero).
    engine::Text* empty = boxedText("100*40");
    empty->setScale(0.5f);
    game::setLocalizedText(empty, 3);
    EXPECT_FLOAT_EQ(empty->getScale(), 0.5f);
    game::fitTextToBox(empty, {100, 40});
    EXPECT_FLOAT_EQ(empty->getScale(), 0.5f);
    // A text not from a layout, and no text at all.
    engine::Text* plain = engine::Text::create();
    game::setLocalizedText(plain, 0);
    EXPECT_FLOAT_EQ(plain->getScale(), 1.0f);
    // Null widgets must be accepted by all three calls; getting past them is the whole check.
    game::setLocalizedText(nullptr, 0);
    game::setLocalizedText(nullptr, std::string("x"), 2);
    game::fitTextToBox(nullptr, {1, 1});
}

TEST_F(LocalizedTextTest, LinesAndExplicitBoxes) {
    engine::Text* text = engine::Text::create();
    // An int as third argument is a number of lines, an engine::Vec2 is a box. Seven words over
    // three lines are dealt out as 3, 2 and 2, and each line keeps its trailing blank.
    game::setLocalizedText(text, 2, 3);
    EXPECT_EQ(text->getString(), "a b c \nd e \nf g");
    EXPECT_EQ(text->getLineCount(), 3);
    game::setLocalizedText(text, std::string("x y"), 2);
    EXPECT_EQ(text->getString(), "x \ny");

    game::setLocalizedText(text, 0, engine::Vec2(30, 200));
    EXPECT_EQ(text->getString(), "Lives");
    EXPECT_FLOAT_EQ(text->getScale(), fit(text, 30, 200, 1.05f));
    game::setLocalizedText(text, std::string("Lives and more"), engine::Vec2(30, 200));
    // The widget still carries the scale of the previous fit. The result matches only if the new
    // scale is worked out from the unscaled size and replaces the old one.
    EXPECT_FLOAT_EQ(text->getScale(), fit(text, 30, 200, 1.05f));
}

TEST_F(LocalizedTextTest, NonAsciiTextGetsTheFontOfItsLanguage) {
    engine::Text* text = engine::Text::create();
    game::setLanguage(4);
    game::setLocalizedText(text, 4);
    EXPECT_EQ(text->getString(), "\xE4\xB8\xAD\xE6\x96\x87");
    EXPECT_EQ(text->getFontName(), "throughout/primitive4.ttf");
    // The font is chosen anew for each text: plain ASCII goes back to the shared font although the
    // language is still 4.
    game::setLocalizedText(text, std::string("1,500"));
    EXPECT_EQ(text->getFontName(), "throughout/primitiveall_west.ttf");
}

}  // namespace
