// Label sizes come from the shared text measure, and drawing hands the backend that box.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Label.h"
#include "engine/core/Scene.h"
#include "engine/core/TextMetrics.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Label;
using engine::TextMetrics;

class LabelTest : public test_support::EngineTest {};

// One label is taken through all the steps, so each size depends on the settings left by those
// before it.
TEST_F(LabelTest, ContentSizeFollowsTextFontAndDimensions) {
    Label* label = Label::create("Play now", "fonts/ui.ttf", 40);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), TextMetrics::measure("Play now", 40));
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));

    EXPECT_TRUE(label->setString("Play\nnow"));
    // A line is 48 high at font size 40, so two lines make 96.
    EXPECT_FLOAT_EQ(label->getContentSize().height, 2 * 48);
    EXPECT_FALSE(label->setString("Play\nnow")) << "the same text again is no change";

    // A width wraps and fixes the width; the height follows the lines until it is set too.
    label->setString("one two three four");
    // The extra 1 leaves room for "one two" to fit without rounding trouble, yet not for a third
    // word.
    label->setDimensions(TextMetrics::lineWidth("one two", 40) + 1, 0);
    EXPECT_EQ(label->getLineCount(), 3);  // "one two" / "three" / "four"
    EXPECT_FLOAT_EQ(label->getContentSize().width, TextMetrics::lineWidth("one two", 40) + 1);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 3 * 48);
    label->setDimensions(300, 30);
    // With both dimensions set the box no longer follows the text: even one line of 48 is taller
    // than 30.
    EXPECT_EQ(label->getContentSize(), engine::Size(300, 30));

    // A size given from outside becomes the box, and survives a text change.
    label->setContentSize(engine::Size(200, 100));
    label->setString("x");
    EXPECT_EQ(label->getContentSize(), engine::Size(200, 100));

    label->setFontSize(-3);
    // Zero means not set. This lifts the 200 x 100 box, which would otherwise hide that text of a
    // negative font size measures as empty.
    label->setDimensions(0, 0);
    EXPECT_EQ(label->getContentSize(), engine::Size());
}

TEST_F(LabelTest, DrawsOneTextCommandWithCascadedColorAndItsBox) {
    auto* parent = engine::Node::create();
    parent->setOpacity(128);
    parent->setColor(engine::Color3B(255, 0, 255));
    parent->setPosition(100, 200);
    Label* label = Label::create("Score", "fonts/ui.ttf", 30, engine::Size(200, 50), engine::TextHAlignment::Right,
                                 engine::TextVAlignment::Bottom);
    label->setTextColor(engine::Color4B(200, 100, 50, 255));
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
    label->setScript("Thai", "th");
    // With the corner as anchor the drawn origin is the parent's position, (100, 200); the default
    // centre anchor would shift it by half the box.
    label->setAnchorPoint(engine::Vec2(0, 0));
    parent->addChild(label);
    scene()->addChild(parent);
    auto* empty = Label::create("", "", 30);
    scene()->addChild(empty);

    engine::Renderer& renderer = director()->getRenderer();
    renderer.enabled = true;
    stepFrames(1);
    renderer.enabled = false;
    ASSERT_EQ(renderer.commands().size(), 1u) << "an empty label draws nothing";
    const engine::DrawCommand& cmd = renderer.commands()[0];
    EXPECT_EQ(cmd.kind, engine::DrawCommand::Kind::Text);
    EXPECT_EQ(cmd.text(), "Score");
    EXPECT_EQ(cmd.font(), "fonts/ui.ttf");
    EXPECT_EQ(cmd.face().script, "Thai") << "drawn in the script it was measured in";
    EXPECT_EQ(cmd.face().language, "th");
    EXPECT_FLOAT_EQ(cmd.fontSize(), 30);
    EXPECT_EQ(cmd.box(), engine::Size(200, 50));
    EXPECT_EQ(cmd.hAlign(), 2);
    EXPECT_EQ(cmd.vAlign(), 2);
    // The parent's tint multiplies each channel: green 100 * 0 / 255 is 0, red and blue are kept
    // by 255, and alpha 255 becomes 128. The outline below takes the same opacity.
    EXPECT_EQ(cmd.color, engine::Color4B(200, 0, 50, 128));
    EXPECT_EQ(cmd.outlineColor(), engine::Color4B(0, 0, 0, 128));
    EXPECT_EQ(cmd.outlineSize(), 2);
    EXPECT_FLOAT_EQ(cmd.transform().tx, 100);
    EXPECT_FLOAT_EQ(cmd.transform().ty, 200);
    // cmd refers into the renderer's command list, so the list is cleared only after the last
    // check.
    renderer.clear();
}

}  // namespace
