// What a skeleton puts in the draw list: its slots' pictures, in draw order, where the bones put
// them, in the slots' colours and blends, from the skin that is set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EngineLog.h"
#include "tests/engine/skeleton/SkeletonFixture.h"

namespace {

using test_support::quadCentre;
using test_support::SkeletonTest;

// Registers the pictures the chest uses, all 40 by 20. That size differs from the sizes written in
// the description, so a test can tell whether a quad took its size from the picture or from the
// attachment: the lid names no size and is drawn 40 by 20, the body asks for 180 by 110.
class SkeletonDrawTest : public SkeletonTest {
protected:
    void SetUp() override {
        SkeletonTest::SetUp();
        for (const char* name : {"t/body.png", "t/lid.png", "t/lid_open.png", "t/glow.png", "t/body_gold.png"})
            picture(name, 40, 20);
    }
};

// A chest: the lid hinges on the body's left edge and opens upwards.
const char* const kChest = R"({
  "size": [200, 160],
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": -10},
    {"name": "lid", "parent": "body", "x": -50, "y": 30}
  ],
  "slots": [
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "lid", "bone": "lid", "attachment": "lid_closed", "color": "#FF000080"},
    {"name": "glow", "bone": "root", "attachment": "glow", "color": "#FFFFFF00", "blend": "additive"}
  ],
  "skins": {
    "default": {
      "body": {"body": {"image": "t/body.png", "width": 180, "height": 110}},
      "lid": {"lid_closed": {"image": "t/lid.png", "x": 50, "y": 10},
              "lid_open": {"image": "t/lid_open.png", "x": 50, "y": 20, "rotation": 90}},
      "glow": {"glow": {"image": "t/glow.png", "scaleX": 2}}
    },
    "gold": {"body": {"body": {"image": "t/body_gold.png", "width": 90, "height": 50}}}
  },
  "animations": [
    {"name": "open", "duration": 1,
     "bones": {"lid": {"rotate": [[0, 0], [0.5, 90]]}},
     "slots": {"lid": {"attachment": [[0, "lid_closed"], [0.5, "lid_open"], [0.75, null]]},
               "glow": {"color": [[0, "#FFFFFF00"], [0.5, "#FFFFFFFF"]]}}}
  ]
})";

// One drawn command reduced to what the tests compare: x and y are the centre of the quad, width
// and height those of the upright box around its corners. The texture is a path, or the command's
// text when it has no texture.
struct Quad {
    std::string texture;
    float x, y, width, height;
};

// Takes the box from the vertices as drawn, after all bone and node transforms. A quarter turn
// therefore swaps width and height, a half turn leaves them as they were, and an angle in between
// gives a box larger than the picture.
std::vector<Quad> quads(const std::vector<engine::DrawCommand>& commands) {
    std::vector<Quad> out;
    for (const engine::DrawCommand& c : commands) {
        // The bounds start inverted, so the first vertex replaces all four; coordinates must stay
        // within 1e9 for that to hold.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const engine::Vertex& v : c.vertices()) {
            minX = std::min(minX, v.pos.x), maxX = std::max(maxX, v.pos.x);
            minY = std::min(minY, v.pos.y), maxY = std::max(maxY, v.pos.y);
        }
        const engine::Vec2 centre = quadCentre(c);
        out.push_back({c.texture ? c.texture->path() : c.text(), centre.x, centre.y, maxX - minX, maxY - minY});
    }
    return out;
}

// Compares number, centres and sizes, to within a hundredth for rounding in the rotations. When
// the counts differ, the ASSERT leaves this helper before the loop can index past the shorter
// list.
void expectQuads(const std::vector<Quad>& actual, const std::vector<Quad>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-2);
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-2);
        EXPECT_NEAR(actual[i].width, expected[i].width, 1e-2);
        EXPECT_NEAR(actual[i].height, expected[i].height, 1e-2);
    }
}

// Follows the lid through its parents. The node at (300, 400) and the body bone's y of -10 give
// (300, 390); the hinge at (-50, 30) from there is (250, 420); the picture's offset of (50, 10)
// puts its centre at (300, 430).
TEST_F(SkeletonDrawTest, SlotsDrawInOrderWhereTheirBonesAndAttachmentsPutThem) {
    engine::SkeletonNode* node = skeleton(kChest);
    node->setPosition(300, 400);
    const std::vector<engine::DrawCommand>& setup = drawFrame();
    // The glow is fully transparent in the setup pose: nothing drawn for it.
    expectQuads(quads(setup), {{"body", 300, 390, 180, 110}, {"lid", 300, 430, 40, 20}});
    // Colours in the description are written red, green, blue, alpha: the final 80 in "#FF000080"
    // is an alpha of 128.
    EXPECT_EQ(setup[1].vertices()[0].color, engine::Color4B(255, 0, 0, 128));
    EXPECT_EQ(setup[0].blend, engine::BlendMode::Alpha);

    node->setAnimation(0, "open", false);
    // At 60 frames a second this is about 0.517 s, past the keys at 0.5, and the last rotation key
    // holds at 90 degrees. The open lid's offset (50, 20) turned by 90 is (-20, 50), which from
    // the hinge at (250, 420) gives (230, 470).
    stepFrames(31);
    // Just past half a second: the lid turned 90 degrees about its hinge, shown open (itself turned
    // 90 more, so lying flat again, upside down), and the glow lit, twice as wide.
    const std::vector<engine::DrawCommand>& open = drawFrame();
    expectQuads(quads(open), {{"body", 300, 390, 180, 110}, {"lid_open", 230, 470, 40, 20}, {"glow", 300, 400, 80, 20}});
    EXPECT_EQ(open[2].blend, engine::BlendMode::Additive);
    EXPECT_EQ(open[2].vertices()[0].color.a, 255);

    // 31 + 14 = 45 frames, or 0.75 s. The null key takes the lid's picture away, which leaves the
    // body and the glow.
    stepFrames(14);
    EXPECT_EQ(drawFrame().size(), 2u);  // the lid keyed to nothing from 0.75 s
}

TEST_F(SkeletonDrawTest, NodeScaleColourAndOpacityCascadeIntoTheSlots) {
    engine::SkeletonNode* node = skeleton(kChest, 0.5f);
    node->setColor(engine::Color3B(128, 255, 255));
    node->setOpacity(128);
    node->setScale(2);  // the node's own scale undoes the skeleton's
    const std::vector<engine::DrawCommand>& drawn = drawFrame();
    expectQuads(quads(drawn), {{"body", 0, -10, 180, 110}, {"lid", 0, 30, 40, 20}});
    // Each channel is the product of node and slot over 255: red 128 * 255 / 255 = 128, green and
    // blue 255 * 0 = 0, alpha 128 * 128 / 255 = 64. The red is not multiplied by the alpha.
    EXPECT_EQ(drawn[1].vertices()[0].color, engine::Color4B(128, 0, 0, 64));
}

TEST_F(SkeletonDrawTest, ASkinReplacesItsAttachmentsAndDefaultFillsTheRest) {
    struct Case {
        const char* skin;
        bool described;
        float bodyWidth;
    };
    // An empty name selects the default skin and counts as described. An unknown name makes
    // setSkin return false, yet the skeleton still draws, with the default body of 180.
    for (const Case& c : {Case{"gold", true, 90}, Case{"", true, 180}, Case{"rust", false, 180}}) {
        SCOPED_TRACE(c.skin);
        engine::SkeletonNode* node = skeleton(kChest);
        EXPECT_EQ(node->setSkin(c.skin), c.described);
        const std::vector<Quad> drawn = quads(drawFrame());
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_NEAR(drawn[0].width, c.bodyWidth, 1e-3);
        EXPECT_NEAR(drawn[1].width, 40, 1e-3);  // the lid only "default" has
        // Without this the next case would draw two chests, and the count of two quads would fail.
        node->removeFromParent();
    }
}

TEST_F(SkeletonDrawTest, AMissingPictureDrawsItsLabelledStandInAndIsLogged) {
    // The log is shared by the whole process, so earlier messages are cleared before its content
    // is checked.
    engine::EngineLog::instance().clear();
    engine::SkeletonNode* node = skeleton(R"({
      "bones": [{"name": "root", "x": 5}],
      "slots": [{"name": "a", "bone": "root", "attachment": "a"}, {"name": "b", "bone": "root", "attachment": "b"}],
      "skins": {"default": {"a": {"a": {"image": "t/nowhere.png"}},
                            "b": {"b": {"image": "t/also_nowhere.png", "width": 10, "height": 30}}}}
    })");
    const std::vector<engine::DrawCommand>& drawn = drawFrame();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].kind, engine::DrawCommand::Kind::Placeholder);
    EXPECT_EQ(drawn[0].text(), "t/nowhere.png");
    EXPECT_EQ(drawn[1].box(), engine::Size(10, 30));
    EXPECT_FLOAT_EQ(drawn[1].transform().tx, 0);
    EXPECT_FLOAT_EQ(drawn[1].transform().ty, -15);
    EXPECT_TRUE(engine::EngineLog::instance().contains("t/nowhere.png"));
    (void)node;
}

}  // namespace
