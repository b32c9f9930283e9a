/*
 * Checks that RenderTexture records the nodes visited between begin and end, and turns them into a
 * texture when a rasterizer is set. Without one the commands are still kept, while the pixels hold
 * just the clear color. The recorded picture is in image order and the texture holds its rows
 * bottom first, so the sprite showing it is flipped. The rasterizer is static and shared by all
 * render textures, so the fixture takes it away after each test.
 */
#include "engine/effects/RenderTexture.h"

#include <gtest/gtest.h>

#include "engine/core/Sprite.h"
#include "tests/engine/effects/EffectsFixture.h"

namespace {

using engine::RenderTexture;
using engine::Sprite;

class RenderTextureTest : public effects_test::EffectsTest {
protected:
    // The rasterizers set below capture locals of their test by reference; one left in place would
    // be called by a later test after those locals are gone.
    void TearDown() override {
        RenderTexture::setRasterizer(nullptr);
        EffectsTest::TearDown();
    }
    // A red 40 x 20 sprite at (20, 10) inside a parent far away, and a blue 16 x 16 one.
    void makeTargets() {
        // The offset of (500, 500) would show up in the vertices if a parent's transform were
        // applied to the picture.
        engine::Node* far = engine::Node::create();
        far->setPosition(500, 500);
        scene()->addChild(far);
        red = Sprite::create("images/red_40x20.png");
        red->setPosition(20, 10);
        far->addChild(red);
        blue = Sprite::create("images/blue_16x16.png");
        blue->setPosition(50, 20);
        blue->setScale(0.5f);
        scene()->addChild(blue);
        ASSERT_FALSE(red->isMissing());
        ASSERT_FALSE(blue->isMissing());
    }
    Sprite* red = nullptr;
    Sprite* blue = nullptr;
};

TEST_F(RenderTextureTest, TwoSpritesMakeASpriteOfTheTexturesSize) {
    makeTargets();
    RenderTexture* rt = RenderTexture::create(64, 32);
    ASSERT_NE(rt, nullptr);
    rt->begin();
    rt->visitNode(red);
    rt->visitNode(blue);
    rt->end();

    Sprite* copy = rt->getSprite();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getContentSize(), engine::Size(64, 32));
    EXPECT_TRUE(copy->isFlippedY());
    EXPECT_EQ(rt->getTexture()->width(), 64);
    EXPECT_EQ(rt->getTexture()->height(), 32);
    EXPECT_EQ(rt->getTexture()->pixels()->size(), 64u * 32 * 4);
    Sprite* made = Sprite::createWithTexture(rt->getTexture());
    EXPECT_EQ(made->getContentSize(), engine::Size(64, 32));

    // Each target drew from the picture's origin with its own transform only.
    const auto& commands = rt->getCommands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].texture.get(), red->getTexture());
    // Red is 40 x 20 and centred on (20, 10), so it spans (0, 0) to (40, 20). Blue is 16 x 16 at
    // half scale, 8 x 8 around (50, 20), so it spans (46, 16) to (54, 24). Vertices 0 and 5 are
    // opposite corners of the quad.
    EXPECT_EQ(commands[0].vertices()[0].pos, engine::Vec2(0, 0));
    EXPECT_EQ(commands[0].vertices()[5].pos, engine::Vec2(40, 20));
    EXPECT_EQ(commands[1].texture.get(), blue->getTexture());
    EXPECT_EQ(commands[1].vertices()[0].pos, engine::Vec2(46, 16));
    EXPECT_EQ(commands[1].vertices()[5].pos, engine::Vec2(54, 24));
}

TEST_F(RenderTextureTest, RasterizerDrawsInImageOrderIntoABottomFirstTexture) {
    makeTargets();
    int calls = 0;
    size_t commandsSeen = 0;
    RenderTexture::setRasterizer([&](const std::vector<engine::DrawCommand>& commands, int w, int h,
                                     std::vector<uint8_t>& rgba) {
        ++calls;
        commandsSeen = commands.size();
        ASSERT_EQ(rgba.size(), static_cast<size_t>(w) * h * 4);
        for (int x = 0; x < w; ++x) rgba[static_cast<size_t>(x) * 4] = 255;  // the image's top row
    });
    RenderTexture* rt = RenderTexture::create(8, 4);
    // The version must rise with the new pixels, as it is what tells a reader of the texture that
    // they changed.
    unsigned before = rt->getTexture()->version();
    rt->beginWithClear(0, 0, 0, 1);
    rt->visitNode(red);
    rt->end();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(commandsSeen, 1u);
    EXPECT_GT(rt->getTexture()->version(), before);
    const std::vector<uint8_t>& px = *rt->getTexture()->pixels();
    // With 8 pixels a row and 4 bytes a pixel, the last of the 4 rows starts at byte 96.
    EXPECT_EQ(px[(3 * 8) * 4], 255);  // the top of the picture is the texture's last row
    EXPECT_EQ(px[0], 0);
    EXPECT_EQ(px[3], 255);            // the clear color's alpha
}

TEST_F(RenderTextureTest, CollectsOnlyBetweenBeginAndEnd) {
    makeTargets();
    int calls = 0;
    RenderTexture::setRasterizer([&](const std::vector<engine::DrawCommand>&, int, int, std::vector<uint8_t>&) {
        ++calls;
    });
    RenderTexture* rt = RenderTexture::create(16, 16);
    // Outside a begin, neither the visit nor the end may record anything or call the rasterizer.
    rt->visitNode(red);
    rt->end();
    EXPECT_TRUE(rt->getCommands().empty());
    rt->begin();
    rt->visitNode(red);
    rt->visitNode(nullptr);
    rt->end();
    rt->begin();  // a new picture's commands replace the last ones
    rt->visitNode(blue);
    rt->end();
    ASSERT_EQ(rt->getCommands().size(), 1u);
    EXPECT_EQ(rt->getCommands()[0].texture.get(), blue->getTexture());
    // Three calls of end but only two with a begin before them; the null node adds nothing either.
    EXPECT_EQ(calls, 2);
}

TEST_F(RenderTextureTest, HeadlessPixelsStayAsCleared) {
    RenderTexture* rt = RenderTexture::create(4, 4);
    rt->clear(1, 0, 0, 0.5f);
    // A plain begin keeps the earlier clear, unlike beginWithClear.
    rt->begin();
    rt->visitNode(Sprite::create("images/red_40x20.png"));
    rt->end();
    const std::vector<uint8_t>& px = *rt->getTexture()->pixels();
    for (size_t i = 0; i < px.size(); i += 4) {
        ASSERT_EQ(px[i], 255);
        ASSERT_EQ(px[i + 1], 0);
        // 0.5 x 255 is 127.5, rounded up.
        ASSERT_EQ(px[i + 3], 128);
    }
}

TEST_F(RenderTextureTest, SizesOutsideTheLimitsGiveNull) {
    // Each side is tried at zero and just past the limit, with the other side valid, so each check
    // is tested by itself.
    const int sizes[][2] = {{0, 10}, {10, 0}, {-1, 5}, {RenderTexture::kMaxSide + 1, 1}, {1, RenderTexture::kMaxSide + 1}};
    for (const auto& s : sizes) EXPECT_EQ(RenderTexture::create(s[0], s[1]), nullptr) << s[0] << " x " << s[1];
    EXPECT_NE(RenderTexture::create(1, 1), nullptr);
}

TEST_F(RenderTextureTest, OnScreenItShowsItsPictureCentred) {
    RenderTexture* rt = RenderTexture::create(64, 32);
    rt->setPosition(360, 640);
    scene()->addChild(rt);
    engine::Renderer renderer;
    renderer.enabled = true;
    scene()->visit(renderer, engine::AffineTransform::identity(), 255, engine::Color3B::white());
    ASSERT_EQ(renderer.commands().size(), 1u);
    const engine::DrawCommand& cmd = renderer.commands()[0];
    EXPECT_EQ(cmd.texture.get(), rt->getTexture());
    // Half of 64 x 32 taken from (360, 640) gives (328, 624).
    EXPECT_EQ(cmd.vertices()[0].pos, engine::Vec2(328, 624));
    EXPECT_EQ(cmd.vertices()[0].uv, engine::Vec2(0, 0));  // flipped: bottom-left samples the first row
}

}  // namespace
