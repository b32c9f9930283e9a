// Text widgets measure through TextMetrics, so the numbers below are the ones the window's text
// drawing lays out too: "Play" at 50 points is P 0.603 + l 0.278 + a 0.613 + y 0.592 = 2.086 em
// wide and one 1.2 em line high.
#include <cmath>
#include <functional>

#include "engine/core/Renderer.h"
#include "engine/core/TextMetrics.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "tests/engine/ui/UiFixture.h"

namespace ui_test {
namespace {

using engine::Size;
using engine::Text;

class TextWidgetTest : public UiTest {
protected:
    static std::vector<engine::DrawCommand> drawn(engine::Node* node) {
        engine::Renderer renderer;
        renderer.enabled = true;
        node->visit(renderer, engine::AffineTransform::identity(), 255, engine::Color3B::white());
        return renderer.commands();
    }
};

TEST_F(TextWidgetTest, SizeIsTheMeasuredText) {
    struct Case {
        const char* text;
        float fontSize;
        Size size;
    };
    const Case cases[] = {
        {"Play", 50, Size(104.3f, 60)},
        {"Hi\nyou", 20, Size(36.76f, 48)},  // widest line "you" (0.592 + 0.612 + 0.634), two lines
        {"", 20, Size(0, 24)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Text* t = Text::create(c.text, "throughout/primitiveall_west.ttf", c.fontSize);
        EXPECT_NEAR(t->getContentSize().width, c.size.width, 1e-3);
        EXPECT_NEAR(t->getContentSize().height, c.size.height, 1e-3);
        EXPECT_EQ(t->getVirtualRendererSize(), t->getContentSize());
    }
}

TEST_F(TextWidgetTest, TheSameTextSetAgainKeepsTheSizeOfEveryChangeInBetween) {
    // Setting the text it already shows lays nothing out again; every change of font size or
    // area in between must still have been laid out.
    Text* t = Text::create("Play", "throughout/primitiveall_west.ttf", 50);
    const struct {
        const char* change;
        std::function<void()> apply;
    } changes[] = {
        {"font size", [t] { t->setFontSize(20); }},
        {"area", [t] { t->setTextAreaSize(Size(80, 40)); }},
        {"size from outside", [t] { t->setContentSize(Size(30, 0)); }},
        {"area cleared", [t] { t->setTextAreaSize(Size()); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        c.apply();
        const Size laidOut = t->getContentSize();
        t->setString("Play");
        EXPECT_EQ(t->getString(), "Play");
        EXPECT_EQ(t->getContentSize(), laidOut);
        t->setString("Pl");
        t->setString("Play");
        EXPECT_EQ(t->getContentSize(), laidOut) << "a text set back lays out as before";
        auto commands = drawn(t);
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].box(), laidOut);
    }
}

TEST_F(TextWidgetTest, FitToBoxScaleIsTheSameAsTheDrawnBox) {
    // The fitting rule panels use: scale = min(boxW / w, boxH / h) over the unscaled text.
    Text* t = Text::create("Play", "throughout/primitiveall_west.ttf", 50);
    Size s = t->getVirtualRendererSize();
    EXPECT_FLOAT_EQ(std::min(80 / s.width, 36 / s.height), 0.6f);
    t->setScale(0.6f);
    EXPECT_NEAR(t->getVirtualRendererSize().width, 104.3f, 1e-3);  // unscaled, whatever the node scale
    // The window's drawing gets this very box and size and fits its glyphs into it.
    auto commands = drawn(t);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, engine::DrawCommand::Kind::Text);
    EXPECT_EQ(commands[0].box(), t->getContentSize());
    EXPECT_EQ(commands[0].fontSize(), 50);
    EXPECT_EQ(engine::TextMetrics::measure(commands[0].text(), commands[0].fontSize(), commands[0].box().width),
              t->getVirtualRendererSize());
}

TEST_F(TextWidgetTest, TextAreaWrapsAndFixesTheSize) {
    Text* t = Text::create("one two three", "", 20);
    t->setContentSize(Size(100, 0));  // a size from outside is the text area
    EXPECT_EQ(t->getTextAreaSize(), Size(100, 0));
    EXPECT_EQ(t->getLineCount(), 2);  // "one two" (80.02) fits 100; "three" goes below
    EXPECT_FLOAT_EQ(t->getContentSize().width, 100);
    EXPECT_FLOAT_EQ(t->getContentSize().height, 48);
    EXPECT_NEAR(t->getVirtualRendererSize().width, 20 * (0.612f + 0.634f + 0.615f + 0.318f + 0.392f + 0.818f + 0.612f), 1e-3);
    t->setTextAreaSize(Size(300, 100));
    EXPECT_EQ(t->getContentSize(), Size(300, 100));
    EXPECT_EQ(t->getLineCount(), 1);
    t->setTextAreaSize(Size(-5, NAN));  // nonsense means no area
    EXPECT_EQ(t->getTextAreaSize(), Size(0, 0));
}

TEST_F(TextWidgetTest, ColorWithAlphaOutlineAndBadSizes) {
    Text* t = Text::create("Go", "", 30);
    t->setTextColor(engine::Color4B(255, 0, 0, 128));
    t->enableOutline(engine::Color4B(0, 0, 0, 255), 3);
    auto commands = drawn(t);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].color, engine::Color4B(255, 0, 0, 128));
    EXPECT_EQ(commands[0].outlineSize(), 3);
    for (float bad : {-1.0f, 0.0f, NAN, INFINITY}) {
        t->setFontSize(bad);
        EXPECT_EQ(t->getContentSize().width, 0);
        EXPECT_TRUE(drawn(t).empty());
    }
}

TEST_F(TextWidgetTest, BitmapFontTextTakesItsDescription) {
    engine::TextBMFont* coins = engine::TextBMFont::create("12,345", "widgets/coins.fnt");
    EXPECT_EQ(coins->getFontSize(), 40);
    EXPECT_EQ(coins->getFontName(), "throughout/primitiveall_west.ttf");
    EXPECT_EQ(coins->getTextColor(), engine::Color4B(255, 220, 90, 255));
    EXPECT_EQ(coins->getOutlineSize(), 2);
    EXPECT_EQ(coins->getContentSize(), engine::TextMetrics::measure("12,345", 40));
    // A missing or damaged description still shows the string, at the default size.
    for (const char* name : {"widgets/absent.fnt", "widgets/broken.fnt", ""}) {
        SCOPED_TRACE(name);
        engine::TextBMFont* t = engine::TextBMFont::create("7", name);
        EXPECT_EQ(t->getFontSize(), engine::BitmapFontDesc::kDefaultSize);
        EXPECT_EQ(t->getContentSize(), engine::TextMetrics::measure("7", engine::BitmapFontDesc::kDefaultSize));
        EXPECT_EQ(drawn(t).size(), 1u);
    }
    // Generic label code sees a Text.
    EXPECT_NE(dynamic_cast<Text*>(static_cast<engine::Node*>(coins)), nullptr);
}

TEST_F(TextWidgetTest, BitmapFontDescriptionNamesAndValues) {
    EXPECT_EQ(engine::BitmapFont::fileNameFor("zoo/coins.fnt"), "zoo/coins.font.json");
    EXPECT_EQ(engine::BitmapFont::fileNameFor("zoo/coins.font.json"), "zoo/coins.font.json");
    EXPECT_EQ(engine::BitmapFont::fileNameFor("coins"), "coins.font.json");
    EXPECT_EQ(engine::BitmapFont::fileNameFor(""), "");
    engine::BitmapFontDesc d;
    EXPECT_TRUE(engine::BitmapFont::parse(R"({"size": -4, "outlineSize": 1e9, "color": [300, -1, 7]})", d));
    EXPECT_EQ(d.size, engine::BitmapFontDesc::kDefaultSize);  // out of range: default kept
    EXPECT_EQ(d.outlineSize, 0);
    EXPECT_EQ(d.color, engine::Color4B(255, 0, 7, 255));
    EXPECT_FALSE(engine::BitmapFont::parse("[1, 2]", d));
    EXPECT_FALSE(engine::BitmapFont::parse(std::string(engine::BitmapFont::kMaxFileBytes + 1, ' '), d));
}

TEST_F(TextWidgetTest, AtlasLabelHasOneCellPerCharacter) {
    engine::TextAtlas* label = engine::TextAtlas::create("3/9", "widgets/digits.png", 35, 42, '0');
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_EQ(label->getContentSize(), Size(105, 42));
    auto commands = drawn(label);
    // '/' comes before '0' in the atlas: its cell stays blank.
    ASSERT_EQ(commands.size(), 2u);
    const engine::Vertex& bottomLeft3 = commands[0].vertices()[0];
    EXPECT_FLOAT_EQ(bottomLeft3.uv.x, 3 * 35 / 350.0f);
    EXPECT_FLOAT_EQ(bottomLeft3.pos.x, -52.5f);  // anchored at its centre
    const engine::Vertex& bottomLeft9 = commands[1].vertices()[0];
    EXPECT_FLOAT_EQ(bottomLeft9.uv.x, 9 * 35 / 350.0f);
    EXPECT_FLOAT_EQ(bottomLeft9.pos.x, -52.5f + 70);
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
}

TEST_F(TextWidgetTest, AtlasLabelWithoutItsImageStillReads) {
    engine::TextAtlas* label = engine::TextAtlas::create("42", "off/absent/digits.png", 35, 42, '0');
    EXPECT_EQ(label->getContentSize(), Size(70, 42));
    auto commands = drawn(label);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, engine::DrawCommand::Kind::Text);
    EXPECT_EQ(commands[0].text(), "42");
    EXPECT_EQ(commands[0].box(), Size(70, 42));
    engine::TextAtlas* bad = engine::TextAtlas::create("42", "widgets/digits.png", -1, NAN, '0');
    EXPECT_EQ(bad->getContentSize(), Size(0, 0));
    EXPECT_TRUE(drawn(bad).empty());
}

}  // namespace
}  // namespace ui_test
