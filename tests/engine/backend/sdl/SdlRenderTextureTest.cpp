// Render textures drawn by the SDL backend: what a picture was drawn from shows in the window
// and in headless screenshots, upright, where it was drawn, and transparent elsewhere.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "engine/core/Sprite.h"
#include "engine/effects/RenderTexture.h"
#include "tests/engine/backend/sdl/HeadlessSdlTest.h"

namespace {

using engine::Color4B;

class SdlRenderTextureTest : public test_support::HeadlessSdlTest {
protected:
    void SetUp() override { openHeadless(engine::Size(100, 100), 100, 100); }
    // The pixel under a design point (origin bottom-left), as (r, g, b).
    std::array<int, 3> at(int x, int y) const {
        const uint8_t* p = static_cast<const uint8_t*>(shot->pixels) + (99 - y) * shot->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
};

TEST_F(SdlRenderTextureTest, PictureShowsUprightWhereItWasDrawnAndClearElsewhere) {
    EXPECT_TRUE(engine::RenderTexture::hasRasterizer());
    auto* green = engine::LayerColor::create(Color4B(0, 255, 0, 255), 100, 100);
    scene()->addChild(green);
    // A red square in the lower left and a blue bar along the top, drawn off screen.
    auto* red = engine::LayerColor::create(Color4B(255, 0, 0, 255), 20, 20);
    red->setPosition(10, 10);
    auto* blue = engine::LayerColor::create(Color4B(0, 0, 255, 255), 100, 10);
    blue->setPosition(0, 90);
    engine::RenderTexture* picture = engine::RenderTexture::create(100, 100);
    ASSERT_NE(picture, nullptr);
    picture->beginWithClear(0, 0, 0, 0);
    picture->visitNode(red);
    picture->visitNode(blue);
    picture->end();

    engine::Sprite* copy = engine::Sprite::createWithTexture(picture->getTexture());
    copy->setFlippedY(true);
    copy->setPosition(50, 50);
    scene()->addChild(copy);
    frame();
    EXPECT_EQ(at(20, 20), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(at(50, 95), (std::array<int, 3>{0, 0, 255}));
    // Nothing was drawn here: the picture is transparent and the layer below shows.
    EXPECT_EQ(at(60, 50), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(at(50, 5), (std::array<int, 3>{0, 255, 0}));
}

TEST_F(SdlRenderTextureTest, ClosingTheBackendTakesItsRasterizerAway) {
    backend.close();
    EXPECT_FALSE(engine::RenderTexture::hasRasterizer());
}

}  // namespace
