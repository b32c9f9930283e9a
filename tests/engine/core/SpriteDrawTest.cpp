// What a sprite puts in the draw list for the frames an atlas can hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/core/SpriteFrame.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Vec2;

class SpriteDrawTest : public test_support::EngineTest {
protected:
    engine::Texture2D* texture(int width, int height) {
        return engine::Texture2D::createWithPixels(
            width, height, std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(width * height * 4), 0xff));
    }
    const std::vector<engine::DrawCommand>& drawn(engine::Node* node) {
        node->setAnchorPoint(Vec2(0, 0));
        scene()->addChild(node);
        engine::Renderer& renderer = director()->getRenderer();
        renderer.enabled = true;
        stepFrames(1);
        renderer.enabled = false;
        return renderer.commands();
    }
};

// A frame stored turned in its sheet draws upright in its trimmed place: the stored 24 x 8
// region becomes an 8 x 24 quad, shifted by the offset inside the 10 x 26 original.
TEST_F(SpriteDrawTest, ATurnedFrameDrawsUprightInsideItsOriginalSize) {
    engine::SpriteFrame* frame =
        engine::SpriteFrame::create(texture(64, 32), Rect(32, 0, 24, 8), true, Vec2(-1, 2), Size(10, 26));
    const std::vector<engine::DrawCommand>& commands = drawn(engine::Sprite::createWithSpriteFrame(frame));
    ASSERT_EQ(commands.size(), 1u);
    const engine::CommandVertices quad = commands[0].vertices();
    ASSERT_EQ(quad.size(), 6u);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, minU = 1e9f, maxU = -1e9f, minV = 1e9f, maxV = -1e9f;
    for (const engine::Vertex& v : quad) {
        minX = std::min(minX, v.pos.x), maxX = std::max(maxX, v.pos.x);
        minY = std::min(minY, v.pos.y), maxY = std::max(maxY, v.pos.y);
        minU = std::min(minU, v.uv.x), maxU = std::max(maxU, v.uv.x);
        minV = std::min(minV, v.uv.y), maxV = std::max(maxV, v.uv.y);
    }
    EXPECT_FLOAT_EQ(minX, 0);
    EXPECT_FLOAT_EQ(maxX, 8);
    EXPECT_FLOAT_EQ(minY, 3);
    EXPECT_FLOAT_EQ(maxY, 27);
    EXPECT_FLOAT_EQ(minU, 0.5f);
    EXPECT_FLOAT_EQ(maxU, 0.875f);
    EXPECT_FLOAT_EQ(minV, 0);
    EXPECT_FLOAT_EQ(maxV, 0.25f);
}

// A frame on an image without area has nothing to draw, and draws no stand-in either.
TEST_F(SpriteDrawTest, AFrameWithoutAreaDrawsNothing) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(engine::SpriteFrame::create(texture(0, 0), Rect()));
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(drawn(sprite).empty());
}

}  // namespace
