// Draws small scenes through the SDL backend's offscreen software renderer and checks pixels.
// No display is used: the tests run with DISPLAY unset.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlText.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/core/Director.h"
#include "engine/core/EngineLog.h"
#include "engine/core/Label.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/core/View.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/backend/sdl/HeadlessSdlTest.h"
#include "tests/support/RuntimeFonts.h"

namespace {

using engine::Color4B;

// Channels are ints, not bytes, so they can be subtracted and summed without wrapping.
struct Rgb {
    int r, g, b;
};

// The tolerance applies to each channel by itself: with 3, a grey of 76 accepts 73 to 79 in all
// three.
bool near(Rgb a, Rgb b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Lets a failed check print the pixel it read, as in (255,0,0).
std::ostream& operator<<(std::ostream& os, Rgb c) { return os << "(" << c.r << "," << c.g << "," << c.b << ")"; }

// A test opens a target, adds nodes to scene(), calls frame() and then reads the resulting shot
// through at(). Reading before the first frame has no picture to look at.
class SdlRenderTest : public test_support::HeadlessSdlTest {
protected:
    // A 100 x 100 design on a target of `w` x `h` pixels.
    void open(int w = 100, int h = 100) { openHeadless(engine::Size(100, 100), w, h); }
    void TearDown() override {
        HeadlessSdlTest::TearDown();
        // The cache is one instance for the whole process, and tests that write the quadrant PNG
        // reuse the same path, so a texture left here could reach a later test.
        engine::TextureCache::instance().removeAll();
        std::error_code ec;
        // An empty dir means the test wrote no files. The error_code overload keeps a failed
        // removal from throwing out of TearDown.
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    // The pixel under a design point (origin bottom-left) on a 100 x 100 design.
    Rgb at(float x, float y) const {
        // Truncation picks the pixel that contains the point: on a 400 x 400 target, (30.2, 50)
        // gives column 120 and row 200.
        int px = static_cast<int>(x * static_cast<float>(shot->w) / 100);
        int py = static_cast<int>((100 - y) * static_cast<float>(shot->h) / 100);
        // The far edges fall one pixel outside: y = 0 on a target 100 high gives row 100, which
        // becomes 99. Negative results are not clamped, so points must stay within 0..100.
        px = std::min(px, shot->w - 1);
        py = std::min(py, shot->h - 1);
        // Rows are stepped by pitch, in bytes, because a surface may pad them beyond four bytes a
        // pixel.
        const uint8_t* p = static_cast<const uint8_t*>(shot->pixels) + py * shot->pitch + px * 4;
        return {p[0], p[1], p[2]};
    }

    // A PNG of 2 x 2 pixels: top row red, blue; bottom row green, white.
    std::string writeQuadrantPng() {
        // The process id keeps test processes running at the same time out of each other's files,
        // and setting dir is what makes TearDown delete the folder.
        dir = std::filesystem::temp_directory_path() / ("sdl_render_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // RGBA32 means the bytes lie in the order r, g, b, a on any machine, so the array below
        // can be copied as it is.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
        const uint8_t px[16] = {255, 0, 0, 255, 0, 0, 255, 255, 0, 255, 0, 255, 255, 255, 255, 255};
        // Each row is 2 pixels of 4 bytes, copied by itself because the surface's pitch may be
        // more than 8.
        for (int y = 0; y < 2; ++y) std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, px + y * 8, 8);
        std::string path = (dir / "quadrants.png").string();
        // The ASSERT macros return without a value and cannot be used in a function that returns a
        // string.
        EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
        return path;
    }

    std::filesystem::path dir;
};

const Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

TEST_F(SdlRenderTest, ColorLayerCoversItsRectangleStretchedToTheTarget) {
    // A target twice as wide as tall: exact fit stretches x only.
    open(200, 100);
    // The layer covers 10..50 on both axes, which is columns 20..100 and rows 50..90 of the
    // target.
    auto* layer = engine::LayerColor::create(Color4B(255, 0, 0, 255), 40, 40);
    layer->setPosition(10, 10);
    scene()->addChild(layer);
    frame();
    EXPECT_EQ(shot->w, 200);
    EXPECT_TRUE(near(at(30, 30), kRed)) << at(30, 30);
    EXPECT_TRUE(near(at(12, 48), kRed)) << at(12, 48);
    EXPECT_TRUE(near(at(5, 30), kBlack)) << at(5, 30);
    // Were y mirrored, the layer would cover 50..90 and this point would be red.
    EXPECT_TRUE(near(at(30, 55), kBlack)) << "the layer's top is at y = 50, not mirrored: " << at(30, 55);
    EXPECT_TRUE(near(at(55, 30), kBlack)) << at(55, 30);

    // A view the game installs later (its frame the design size) is fitted to the target too.
    auto* gameView = engine::View::createWithRect("game", engine::Rect(0, 0, 100, 100));
    gameView->setDesignResolutionSize(100, 100, engine::ResolutionPolicy::ExactFit);
    // The new view starts with a frame of 100 x 100. Drawing must bring it to the target's 200 x
    // 100, or the layer would no longer reach the points checked below.
    director()->setOpenGLView(gameView);
    frame();
    EXPECT_EQ(gameView->getFrameSize(), engine::Size(200, 100));
    EXPECT_TRUE(near(at(45, 45), kRed)) << at(45, 45);
    EXPECT_TRUE(near(at(55, 30), kBlack)) << at(55, 30);
}

TEST_F(SdlRenderTest, RotationIsClockwiseAboutTheParent) {
    open();
    auto* pivot = engine::Node::create();
    pivot->setPosition(50, 50);
    pivot->setRotation(45);
    auto* bar = engine::LayerColor::create(Color4B(0, 255, 0, 255), 60, 8);
    // The bar is 60 x 8, so this offset puts its middle on the pivot and the rotation turns it
    // about its own centre.
    bar->setPosition(-30, -4);
    pivot->addChild(bar);
    scene()->addChild(pivot);
    frame();
    // +x turned 45 degrees clockwise points down-right.
    EXPECT_TRUE(near(at(65, 35), kGreen)) << at(65, 35);
    EXPECT_TRUE(near(at(35, 65), kGreen)) << at(35, 65);
    // A counter-clockwise turn would have put the bar here.
    EXPECT_TRUE(near(at(65, 65), kBlack)) << at(65, 65);
    EXPECT_TRUE(near(at(75, 50), kBlack)) << "not drawn unrotated: " << at(75, 50);
}

// The four texels differ in colour, so three corners are enough to tell any mix of flips and
// quarter turns apart. The flip applies to the picture before the turn: flipping y makes the left
// column green over red, and a clockwise quarter then brings red to the top left and green to the
// top right.
TEST_F(SdlRenderTest, SpriteImageOrientationUnderFlipsAndMirroringScale) {
    open();
    const std::string png = writeQuadrantPng();
    struct Case {
        const char* name;
        bool flipX, flipY;
        float scaleX, scaleY;
        Rgb topLeft, topRight, bottomLeft;
        float rotation = 0;
    } cases[] = {
        {"plain", false, false, 20, 20, kRed, kBlue, kGreen},
        {"flip x", true, false, 20, 20, kBlue, kRed, kWhite},
        {"flip y", false, true, 20, 20, kGreen, kWhite, kRed},
        {"negative scale x", false, false, -20, 20, kBlue, kRed, kWhite},
        {"flip x and negative scale x", true, false, -20, 20, kRed, kBlue, kGreen},
        // Upright on the screen but the picture turned on it: not a plain copy of its texels.
        {"turned a quarter clockwise", false, false, 20, 20, kGreen, kRed, kWhite, 90},
        {"turned a quarter and flipped y", false, true, 20, 20, kRed, kGreen, kBlue, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Otherwise the sprites of earlier cases would still be drawn beneath this one.
        scene()->removeAllChildren();
        auto* sprite = engine::Sprite::create(png);
        ASSERT_NE(sprite, nullptr);
        // A sprite is created even when its file is not found, so a non-null pointer alone does
        // not show that the PNG loaded.
        ASSERT_FALSE(sprite->isMissing());
        sprite->setPosition(50, 50);  // anchor at the centre: covers 30..70 on both axes
        sprite->setScale(c.scaleX, c.scaleY);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        sprite->setRotation(c.rotation);
        scene()->addChild(sprite);
        frame();
        EXPECT_TRUE(near(at(40, 60), c.topLeft)) << at(40, 60);
        EXPECT_TRUE(near(at(60, 60), c.topRight)) << at(60, 60);
        EXPECT_TRUE(near(at(40, 40), c.bottomLeft)) << at(40, 40);
        // A negative scale mirrors the picture in place and must not move or widen it past x = 30.
        EXPECT_TRUE(near(at(25, 50), kBlack)) << at(25, 50);
    }
}

TEST_F(SdlRenderTest, AdditiveBlendAndGreyScaleEffect) {
    open();
    auto pixels = std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{255, 255, 255, 255});
    auto* white = engine::Texture2D::createWithPixels(1, 1, pixels);
    scene()->addChild(engine::LayerColor::create(Color4B(255, 0, 0, 255), 100, 100));

    auto* glow = engine::Sprite::createWithTexture(white);
    // A texture of one pixel scaled by 30 is a square of 30 points, here x 10..40 and y 35..65.
    glow->setScale(30);
    glow->setPosition(25, 50);
    glow->setColor(engine::Color3B(0, 255, 0));
    // Adding the green tint to the red layer gives yellow, while normal blending would leave plain
    // green.
    glow->setBlendMode(engine::BlendMode::Additive);
    scene()->addChild(glow);

    auto redPixels = std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{255, 0, 0, 255});
    auto* grey = engine::Sprite::createWithTexture(engine::Texture2D::createWithPixels(1, 1, redPixels));
    grey->setScale(30);
    grey->setPosition(75, 50);
    grey->setEffects({engine::FragmentEffect::GreyScale});
    scene()->addChild(grey);

    // The tint is part of what turns grey, as a disabled button's color would be.
    auto* tinted = engine::Sprite::createWithTexture(white);
    tinted->setScale(10);
    tinted->setPosition(75, 90);
    tinted->setColor(engine::Color3B(0, 0, 255));
    // The order shows in the result: tint first gives 0.114 * 255, about 29 in each channel, while
    // the effect first would leave white and then tint it pure blue.
    tinted->setEffects({engine::FragmentEffect::GreyScale});
    scene()->addChild(tinted);
    frame();
    EXPECT_TRUE(near(at(25, 50), Rgb{255, 255, 0})) << "red plus green: " << at(25, 50);
    EXPECT_TRUE(near(at(75, 50), Rgb{76, 76, 76}, 3)) << "luma of pure red: " << at(75, 50);
    EXPECT_TRUE(near(at(75, 90), Rgb{29, 29, 29}, 3)) << "luma of pure blue: " << at(75, 90);
    EXPECT_TRUE(near(at(50, 90), kRed)) << at(50, 90);
}

// The renderer goes by the texture's version and not by its bytes, so code that edits a shared
// pixel buffer has to call markPixelsChanged before the change is drawn.
TEST_F(SdlRenderTest, InMemoryPixelsAreUploadedAgainWhenTheirVersionChanges) {
    open();
    auto pixels = std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{255, 0, 0, 255});
    auto* texture = engine::Texture2D::createWithPixels(1, 1, pixels);
    auto* sprite = engine::Sprite::createWithTexture(texture);
    sprite->setScale(40);
    sprite->setPosition(50, 50);
    scene()->addChild(sprite);
    frame();
    EXPECT_TRUE(near(at(50, 50), kRed)) << at(50, 50);

    (*pixels)[0] = 0;
    (*pixels)[2] = 255;
    frame();
    EXPECT_TRUE(near(at(50, 50), kRed)) << "unchanged version keeps the cached upload";
    texture->markPixelsChanged();
    frame();
    EXPECT_TRUE(near(at(50, 50), kBlue)) << at(50, 50);
}

TEST_F(SdlRenderTest, ShortPixelBufferDrawsNothingInsteadOfReadingPastIt) {
    open();
    auto pixels = std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{255, 0, 0, 255});
    // An 8 x 8 texture needs 256 bytes and the buffer holds 4. At scale 4 the sprite would cover
    // 34..66, so the pixel checked below would show anything that was drawn.
    auto* sprite = engine::Sprite::createWithTexture(engine::Texture2D::createWithPixels(8, 8, pixels));
    sprite->setPosition(50, 50);
    sprite->setScale(4);
    scene()->addChild(sprite);
    frame();
    EXPECT_TRUE(near(at(50, 50), kBlack)) << at(50, 50);
}

// No target is opened, since loadPixels is called directly on the texture.
TEST_F(SdlRenderTest, ImageOverTheSizeCapIsRefusedBeforeDecoding) {
    const std::string path = writeQuadrantPng();
    engine::Texture2D* texture = engine::TextureCache::instance().addImage(path);
    ASSERT_NE(texture, nullptr);
    // The caller owns the returned surface and has to free it. This first load shows that the
    // picture is accepted before its file is swapped.
    SDL_Surface* pixels = engine::SdlTextureCache::loadPixels(*texture);
    ASSERT_NE(pixels, nullptr);
    SDL_FreeSurface(pixels);
    // The file is replaced after it was sized: its header now claims one pixel over the cap.
    const auto be32 = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
    // PNG stores sizes with the high byte first: 4097 is written as the bytes 0, 0, 16, 1. The
    // explicit string lengths below keep the zero bytes that a plain literal would be cut at.
    const uint32_t side = engine::kMaxImageSide + 1;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        << std::string("\x89PNG\r\n\x1a\n", 8) << be32(13) << "IHDR" << be32(side) << be32(side)
        << std::string("\x08\x06\x00\x00\x00", 5) << be32(0);
    // Clearing the log makes sure the message found below comes from the second load.
    engine::EngineLog::instance().clear();
    EXPECT_EQ(engine::SdlTextureCache::loadPixels(*texture), nullptr);
    // The file ends after its header, so decoding it would fail as well. Only the message proves
    // that the size was the reason for the null.
    EXPECT_TRUE(engine::EngineLog::instance().contains("asset picture " + path + ": 4097 x 4097 pixels is over the cap"));
}

TEST_F(SdlRenderTest, MissingArtShowsATintedOutlinedBox) {
    open(400, 400);
    auto* sprite = engine::Sprite::create("art/nowhere/bubble_red.png");
    ASSERT_NE(sprite, nullptr);
    ASSERT_TRUE(sprite->isMissing());
    sprite->setPosition(50, 50);
    // The placeholder box is 40 points about the anchor: 30..70 here.
    scene()->addChild(sprite);
    frame();
    // With four pixels a point, x = 30.2 is column 120, the first column of the box, where the
    // outline lies.
    Rgb fill = at(35, 35), edge = at(30.2f, 50), outside = at(20, 50);
    EXPECT_FALSE(near(fill, kBlack, 30)) << fill;
    EXPECT_LT(edge.r + edge.g + edge.b, fill.r + fill.g + fill.b) << "the outline is darker than the fill";
    EXPECT_TRUE(near(outside, kBlack)) << outside;
}

TEST_F(SdlRenderTest, TextDrawsInsideItsMeasuredBox) {
    // The label names a font that does not exist, so the test depends on the fallback being there.
    if (!std::filesystem::exists(engine::SdlText::kFallbackFont)) GTEST_SKIP() << "fallback font not installed";
    open(200, 200);
    auto* label = engine::Label::create("HHHH", "no-such-font.ttf", 20);
    label->setTextColor(Color4B(255, 255, 255, 255));
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setPosition(10, 10);
    scene()->addChild(label);
    frame();
    const engine::Size box = label->getContentSize();
    int lit = 0, litOutside = 0;
    // Half a point is one pixel on this target, so the scan does not step over thin strokes.
    for (float y = 0; y < 100; y += 0.5f) {
        for (float x = 0; x < 100; x += 0.5f) {
            Rgb c = at(x, y);
            // Background and faint smoothed edges are left out, and only clearly lit pixels count
            // as text.
            if (c.r + c.g + c.b < 200) continue;
            // The box starts at (10, 10) and gets one point of slack on each side for smoothing
            // and rounding.
            bool inside = x >= 9 && x <= 11 + box.width && y >= 9 && y <= 11 + box.height;
            (inside ? lit : litOutside)++;
        }
    }
    // Without this check, a label that draws nothing would pass the one below.
    EXPECT_GT(lit, 50);
    EXPECT_EQ(litOutside, 0);
}

TEST_F(SdlRenderTest, ScrollViewContentShowsOnlyInsideItsWindow) {
    open(200, 200);
    // A window from (20, 20) to (60, 80), scrolled to the bottom: content points are window points.
    auto* list = engine::ScrollView::create();
    list->setContentSize(engine::Size(40, 60));
    list->setInnerContainerSize(engine::Size(40, 120));
    // A visible bar could cover some of the pixels checked near the right edge.
    list->setScrollBarWidth(0);
    list->setPosition(20, 20);
    list->jumpToBottom();
    scene()->addChild(list);
    // Across the right and bottom edges: a red square over (40, 10) to (80, 30).
    auto* square = engine::LayerColor::create(Color4B(255, 0, 0, 255), 40, 20);
    square->setPosition(20, -10);
    list->addChild(square);
    // Across the right edge, drawn grey by its effect: (50, 40) to (70, 60).
    auto white = std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{255, 255, 255, 255});
    auto* grey = engine::Sprite::createWithTexture(engine::Texture2D::createWithPixels(1, 1, white));
    grey->setScale(20);
    // The centre lands at (60, 50), right on the window's edge, so the left half must show and the
    // right half must be cut.
    grey->setPosition(40, 30);
    grey->setColor(engine::Color3B(0, 0, 255));
    grey->setEffects({engine::FragmentEffect::GreyScale});
    list->addChild(grey);
    // Without the font the label is still added, but the checks on its text are left out.
    const bool withText = std::filesystem::exists(engine::SdlText::kFallbackFont);
    auto* label = engine::Label::create("HHHHHH", "no-such-font.ttf", 12);
    label->setTextColor(Color4B(255, 255, 255, 255));
    label->setAnchorPoint(engine::Vec2(0, 0));
    // The text starts at (30, 65) in the design, above both shapes.
    label->setPosition(10, 45);
    list->addChild(label);
    // Drawn after the list and outside its window: whole.
    scene()->addChild(engine::LayerColor::create(Color4B(0, 255, 0, 255), 10, 10));
    scene()->getChildren().back()->setPosition(85, 25);
    frame();

    EXPECT_TRUE(near(at(50, 25), kRed)) << at(50, 25);
    EXPECT_TRUE(near(at(70, 25), kBlack)) << "cut at the right edge: " << at(70, 25);
    EXPECT_TRUE(near(at(50, 15), kBlack)) << "cut at the bottom edge: " << at(50, 15);
    // This is column 119 and row 159. The window fills columns 40..119 and rows 40..159, so a clip
    // one pixel too small fails here.
    EXPECT_TRUE(near(at(59.5f, 20.5f), kRed)) << "the window's last pixels: " << at(59.5f, 20.5f);
    EXPECT_TRUE(near(at(55, 50), Rgb{29, 29, 29}, 3)) << at(55, 50);
    EXPECT_TRUE(near(at(65, 50), kBlack)) << at(65, 50);
    // A clip left on after the list would hide this layer, which lies wholly outside the window.
    EXPECT_TRUE(near(at(90, 30), kGreen)) << "the clip ends with the list: " << at(90, 30);
    if (!withText) return;
    ASSERT_GT(label->getContentSize().width, 40) << "the text reaches past the window";
    int litInside = 0, litOutside = 0;
    // These rows hold only text: the red square ends at y = 30, and the grey's channels sum to
    // about 87, under the 200 that counts as lit.
    for (float y = 60; y < 80; y += 0.5f)
        for (float x = 20; x < 100; x += 0.5f)
            if (const Rgb c = at(x, y); c.r + c.g + c.b >= 200) (x < 60 ? litInside : litOutside)++;
    EXPECT_GT(litInside, 20);
    EXPECT_EQ(litOutside, 0);
}

// A label of a runtime font drawn at (10, 40), size 12, on a 400 x 400 target: its measured box
// and the bounds of its ink.
struct DrawnText {
    engine::Size box;
    // The bounds start inside out, so the first lit pixel sets all four. If nothing is drawn, left
    // stays above right and bottom above top, which the tests check before using them.
    float left = 100, right = 0, bottom = 100, top = 0;
};

struct FontCase {
    const char* font;
    const char* script;
    std::string text;
};

constexpr float kInkFontSize = 12;

// Draws one label per case and measures the ink it leaves, so that tests can compare it with the
// box the label reports.
class SdlTextInkTest : public SdlRenderTest {
protected:
    // False when the font is not built.
    bool draw(const FontCase& c, DrawnText& out) {
        // Returns before anything is opened or drawn, leaving out untouched, so the caller has to
        // skip on false.
        if (!test_support::RuntimeFonts::has(c.font)) return false;
        open(400, 400);
        auto* label = engine::Label::create(c.text, c.font, kInkFontSize);
        label->setScript(c.script, "");
        label->setTextColor(Color4B(255, 255, 255, 255));
        label->setAnchorPoint(engine::Vec2(0, 0));
        label->setPosition(10, 40);
        scene()->addChild(label);
        frame();
        out.box = label->getContentSize();
        // A quarter point is one pixel on the 400-pixel target. The scan starts 20 points below
        // the label so that ink hanging under its box is found too.
        for (float y = 20; y < 80; y += 0.25f)
            for (float x = 0; x < 100; x += 0.25f) {
                const Rgb px = at(x, y);
                if (px.r + px.g + px.b < 200) continue;
                out.left = std::min(out.left, x);
                out.right = std::max(out.right, x);
                out.bottom = std::min(out.bottom, y);
                out.top = std::max(out.top, y);
            }
        return true;
    }
    test_support::RuntimeFonts fonts;
};

TEST_F(SdlTextInkTest, TextInAFoundFontIsDrawnAtItsMeasuredWidth) {
    const FontCase cases[] = {
        {"throughout/primitiveall_west.ttf", "", "HHHH"},
        {"throughout/primitive29.ttf", "Deva", "\u0915\u094D\u0937\u0924\u094D\u0930\u093F\u092F"},
        {"throughout/primitive9.ttf", "Thai", "\u0E19\u0E49\u0E33\u0E14\u0E37\u0E48\u0E21"},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.text);
        DrawnText ink;
        // One font that is not built ends the whole test as skipped, including the cases after it.
        if (!draw(c, ink)) GTEST_SKIP() << c.font << " is not built";
        ASSERT_LT(ink.left, ink.right) << "something is drawn";
        // The ink spans the measured advances, less the side bearings: not scaled down into
        // the line box's height.
        EXPECT_NEAR(ink.right - ink.left, ink.box.width, 0.12f * ink.box.width)
            << "ink " << ink.left << ".." << ink.right;
        EXPECT_NEAR(ink.left, 10, 0.1f * ink.box.width);
    }
}

TEST_F(SdlTextInkTest, TextInkSitsInTheMiddleOfItsLineBoxInEveryScript) {
    const FontCase cases[] = {
        {"throughout/primitiveall_west.ttf", "", "HHHH"},
        // Vowel signs over the headline reach far above a Latin capital.
        {"throughout/primitive29.ttf", "Deva", "\u0938\u0947\u091F\u093F\u0902\u0917\u094D\u0938"},
        {"throughout/primitive28.ttf", "Tibt", "\u0F5A\u0F62\u0F0B\u0F66\u0F7C\u0F44\u0F0B"},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.text);
        DrawnText ink;
        if (!draw(c, ink)) GTEST_SKIP() << c.font << " is not built";
        ASSERT_LT(ink.bottom, ink.top) << "something is drawn";
        // The label's box starts at y = 40, so its middle is 40 plus half its height. The
        // tolerance is 0.15 * 12 = 1.8 points for every script.
        EXPECT_NEAR((ink.top + ink.bottom) / 2, 40 + ink.box.height / 2, 0.15f * kInkFontSize)
            << "ink " << ink.bottom << ".." << ink.top;
    }
}

TEST_F(SdlRenderTest, ScreenshotIsAPngOfTheTarget) {
    // Unequal sides make a swapped width and height fail the size checks.
    open(50, 80);
    scene()->addChild(engine::LayerColor::create(Color4B(0, 0, 255, 255), 100, 100));
    frame();
    dir = std::filesystem::temp_directory_path() / ("sdl_shot_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(backend.saveScreenshot(path));
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 50);
    EXPECT_EQ(png->h, 80);
    // IMG_Load picks a pixel format to suit the file, so the picture is converted before its bytes
    // are read as r, g, b.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    // Column 25 of row 40 is the middle of the 50 x 80 picture.
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + 40 * rgba->pitch + 25 * 4;
    EXPECT_TRUE(near(Rgb{p[0], p[1], p[2]}, kBlue));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
    // A folder that does not exist has to be reported as false.
    EXPECT_FALSE(backend.saveScreenshot((dir / "no" / "such" / "folder.png").string()));
}

}  // namespace
