// Pictures cut into pieces (nine-slice panels and buttons, atlas frames laid side by side) must
// draw as one surface at any scale: no line of the background may show between two pieces.
// Drawn headless through the SDL backend's software renderer, as the runner's screenshots are.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/NineSlice.h"
#include "engine/core/Sprite.h"
#include "tests/engine/backend/sdl/HeadlessSdlTest.h"

namespace {

using engine::Color4B;
using engine::Rect;
using engine::Size;
using engine::Vec2;

constexpr float kDesign = 200;
// The scales a piece is seen at: the smaller phones' screens, a panel's pop-in and its bounce.
constexpr float kScales[] = {0.625f, 0.75f, 0.9f, 1.0f, 1.1f, 1.37f};
// Off the pixel grid, as layouts and animations put pictures.
const Vec2 kOrigin(13.37f, 21.71f);

// An RGBA picture of `w` x `h` pixels, transparent where `paint` leaves it.
struct Picture {
    int w, h;
    std::shared_ptr<std::vector<uint8_t>> rgba;
    Picture(int width, int height)
        : w(width),
          h(height),
          rgba(std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(width * height) * 4, 0)) {}
    void paint(int x0, int y0, int x1, int y1, Color4B c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                uint8_t* p = rgba->data() + (static_cast<size_t>(y) * w + x) * 4;
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
    }
    engine::Texture2D* texture() const { return engine::Texture2D::createWithPixels(w, h, rgba); }
};

// Bright, different colours for the pieces, so a seam (the black background) is darker than both.
const Color4B kPieceColors[] = {
    {255, 214, 90, 255}, {130, 226, 255, 255}, {250, 245, 210, 255}, {255, 160, 200, 255}, {170, 255, 150, 255}};

class SdlSeamTest : public test_support::HeadlessSdlTest {
protected:
    // A square design drawn onto `pixels` x `pixels`: 150 is the 0.75 of a 540 x 960 screen.
    void open(int pixels) {
        openHeadless(Size(kDesign, kDesign), pixels, pixels);
        pixelsPerPoint = static_cast<float>(pixels) / kDesign;
    }
    int luma(int x, int y) const {
        x = std::clamp(x, 0, shot->w - 1);
        y = std::clamp(y, 0, shot->h - 1);
        const uint8_t* p = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
        return (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000;
    }
    // Design points (origin bottom-left) to target pixels (origin top-left).
    float pixelX(float x) const { return x * pixelsPerPoint; }
    float pixelY(float y) const { return (kDesign - y) * pixelsPerPoint; }

    // Walks every cut line of a picture drawn over the design rectangle `area`, cut at the design
    // positions `xs` and `ys` (inner cuts only), and describes each pixel next to a cut that is
    // darker than the pieces on both sides of it. Empty when the picture has no seam.
    std::string seams(const Rect& area, const std::vector<float>& xs, const std::vector<float>& ys) const {
        std::ostringstream found;
        const int left = static_cast<int>(std::ceil(pixelX(area.getMinX()))) + 2;
        const int right = static_cast<int>(std::floor(pixelX(area.getMaxX()))) - 3;
        const int top = static_cast<int>(std::ceil(pixelY(area.getMaxY()))) + 2;
        const int bottom = static_cast<int>(std::floor(pixelY(area.getMinY()))) - 3;
        int count = 0;
        auto check = [&](int x, int y, int sideA, int sideB, const char* axis, float cut) {
            const int darker = std::min(sideA, sideB);
            if (luma(x, y) + 8 >= darker) return;
            if (count++ < 4)
                found << axis << " cut " << cut << ": pixel " << x << "," << y << " luma " << luma(x, y) << " beside "
                      << sideA << " and " << sideB << "; ";
        };
        for (float cut : xs) {
            const int c = static_cast<int>(std::lround(pixelX(cut)));
            for (int y = top; y <= bottom; ++y)
                for (int x = c - 1; x <= c; ++x) check(x, y, luma(c - 4, y), luma(c + 3, y), "x", cut);
        }
        for (float cut : ys) {
            const int c = static_cast<int>(std::lround(pixelY(cut)));
            for (int x = left; x <= right; ++x)
                for (int y = c - 1; y <= c; ++y) check(x, y, luma(x, c - 4), luma(x, c + 3), "y", cut);
        }
        if (count > 4) found << "and " << count - 4 << " more";
        return found.str();
    }

    float pixelsPerPoint = 1;
};

TEST_F(SdlSeamTest, NineSlicePiecesJoinWithoutALineAtAnyScale) {
    // A 64 x 64 picture cut 20 pixels in from every side, each of its nine pieces in a colour.
    constexpr int kSide = 64, kInset = 20;
    Picture picture(kSide, kSide);
    const int cuts[] = {0, kInset, kSide - kInset, kSide};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            picture.paint(cuts[column], cuts[row], cuts[column + 1], cuts[row + 1],
                          kPieceColors[(row * 3 + column) % 5]);
    engine::RefPtr<engine::Texture2D> texture(picture.texture());

    struct Case {
        const char* what;
        int pixels;  // the target's side for the 200-point design
        Size size;   // the picture's layout size
    };
    const Case cases[] = {
        {"a panel on a 720-wide screen", 200, {110.3f, 70.6f}},
        {"a panel on a 540-wide screen", 150, {110.3f, 70.6f}},
        {"a panel on a 450-wide screen", 125, {110.3f, 70.6f}},
        {"a plate narrower than its two corners", 150, {30.4f, 70.6f}},
    };
    for (const Case& c : cases) {
        open(c.pixels);
        for (float scale : kScales) {
            SCOPED_TRACE(std::string(c.what) + " at scale " + std::to_string(scale));
            scene()->removeAllChildren();
            engine::NineSliceSprite* sprite = engine::NineSliceSprite::create();
            sprite->setSpriteFrame(engine::SpriteFrame::create(texture.get(), Rect(0, 0, kSide, kSide)));
            sprite->setCapInsets({kInset, kInset, kInset, kInset});
            sprite->setContentSize(c.size);
            sprite->setAnchorPoint(Vec2());
            sprite->setPosition(kOrigin);
            sprite->setScale(scale);
            scene()->addChild(sprite);
            ASSERT_TRUE(sprite->drawsSliced());
            frame();
            // Where the pieces meet in design points: the corners shrink together when the
            // picture is smaller than two of them.
            auto inner = [&](float length) {
                const float corner = std::min<float>(kInset, length / 2);
                return std::vector<float>{corner * scale, (length - corner) * scale};
            };
            std::vector<float> xs = inner(c.size.width), ys = inner(c.size.height);
            for (float& x : xs) x += kOrigin.x;
            for (float& y : ys) y += kOrigin.y;
            const Rect area(kOrigin, Size(c.size.width * scale, c.size.height * scale));
            EXPECT_EQ(seams(area, xs, ys), "");
        }
    }
}

TEST_F(SdlSeamTest, AtlasFramesLaidSideBySideJoinWithoutALine) {
    // Two 40 x 36 frames packed with two transparent pixels around each, as the art tool packs
    // them, on a sheet whose width is no power of two.
    constexpr int kPad = 2, kW = 40, kH = 36;
    Picture sheet(2 * (kW + 2 * kPad) + 7, kH + 2 * kPad);
    const Rect frames[] = {Rect(kPad, kPad, kW, kH), Rect(kW + 3 * kPad, kPad, kW, kH)};
    for (int i = 0; i < 2; ++i) {
        const Rect& f = frames[i];
        sheet.paint(static_cast<int>(f.getMinX()), static_cast<int>(f.getMinY()), static_cast<int>(f.getMaxX()),
                    static_cast<int>(f.getMaxY()), kPieceColors[i]);
    }
    engine::RefPtr<engine::Texture2D> texture(sheet.texture());

    open(150);
    for (float scale : kScales) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        scene()->removeAllChildren();
        // A 2 x 2 floor of tiles, the frames alternating, each tile placed where its
        // neighbour ends, as a strip or a skeleton's parts are.
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column) {
                auto* tile = engine::Sprite::createWithSpriteFrame(
                    engine::SpriteFrame::create(texture.get(), frames[(row + column) % 2]));
                tile->setAnchorPoint(Vec2());
                tile->setScale(scale);
                tile->setPosition(kOrigin.x + static_cast<float>(column) * kW * scale,
                                  kOrigin.y + static_cast<float>(row) * kH * scale);
                scene()->addChild(tile);
            }
        frame();
        const Rect area(kOrigin, Size(2 * kW * scale, 2 * kH * scale));
        EXPECT_EQ(seams(area, {kOrigin.x + kW * scale}, {kOrigin.y + kH * scale}), "");
    }
}

}  // namespace
