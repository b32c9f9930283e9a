// The backend's text against the shared measure: the fallback face and the advance table
// agree, font names resolve as documented, and rendered lines are cached then freed.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/backend/sdl/SdlText.h"
#include "engine/core/TextMetrics.h"
#include "engine/services/FileUtils.h"
#include "tests/support/RuntimeFonts.h"

namespace {

// Draws through a software renderer into a 16x16 surface in memory, so these tests need no window.
// The size hardly matters: they look at font paths, texture sizes and cache counts, not at drawn
// pixels.
class SdlTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here leaves both pointers null and the test body unrun, but TearDown still
        // runs, which is why it checks each pointer.
        if (!std::filesystem::exists(engine::SdlText::kFallbackFont)) GTEST_SKIP() << "fallback font not installed";
        target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        // The renderer goes first because it draws into the surface and must not outlive it.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (target) SDL_FreeSurface(target);
    }
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(SdlTextTest, AdvanceTableMatchesTheFallbackFace) {
    std::string ascii;
    // The 95 printable ASCII characters, space to tilde. The loop ends at 127, which a signed char
    // can still hold, so the counter does not overflow.
    for (char c = 32; c < 127; ++c) ascii += c;
    ASSERT_EQ(TTF_Init(), 0);
    // At 1000 pixels the one-pixel tolerance below is a thousandth of the font size, so even a
    // small error in one table entry shows.
    TTF_Font* font = TTF_OpenFont(engine::SdlText::kFallbackFont, 1000);
    ASSERT_NE(font, nullptr);
    for (size_t i = 0; i < ascii.size(); ++i) {
        int minx, maxx, miny, maxy, advance;
        ASSERT_EQ(TTF_GlyphMetrics(font, static_cast<Uint16>(ascii[i]), &minx, &maxx, &miny, &maxy, &advance), 0);
        EXPECT_NEAR(engine::TextMetrics::lineWidth(ascii.substr(i, 1), 1000), advance, 1.0f) << "'" << ascii[i] << "'";
    }
    TTF_CloseFont(font);
    TTF_Quit();
}

TEST_F(SdlTextTest, FontNamesResolveToFoundFilesElseTheFallback) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("sdl_text_" + std::to_string(::getpid()));
    fs::create_directories(dir / "fonts");
    // The fallback face stands in as the found font, since it is known to be installed.
    // Overwriting lets a directory left by an earlier run be used again.
    fs::copy_file(engine::SdlText::kFallbackFont, dir / "fonts" / "Title.TTF", fs::copy_options::overwrite_existing);
    engine::FileUtils& files = engine::FileUtils::instance();
    const std::string oldRoot = files.getDefaultResourceRoot();
    files.setDefaultResourceRoot(dir.string());
    {
        // The inner block destroys the text object, and with it any font it holds open, before the
        // root is restored and the directory deleted. The made-up fallback path shows that
        // resolving returns the fallback without asking whether it exists.
        engine::SdlText text(renderer, "/nonexistent/fallback.ttf");
        EXPECT_EQ(text.resolveFont("fonts/Title.TTF"), files.fullPathForFilename("fonts/Title.TTF"));
        // Three ways to miss: a path with no file, a bare font name and an empty name. Each gives
        // the fallback path.
        EXPECT_EQ(text.resolveFont("fonts/absent.ttf"), "/nonexistent/fallback.ttf");
        EXPECT_EQ(text.resolveFont("Arial"), "/nonexistent/fallback.ttf");
        EXPECT_EQ(text.resolveFont(""), "/nonexistent/fallback.ttf");
        // A found font renders even though the fallback is missing; a missing one renders nothing.
        const auto* found = text.renderLine("Hi", "fonts/Title.TTF", 20, {255, 255, 255, 255}, {}, 0);
        ASSERT_NE(found, nullptr);
        EXPECT_NE(found->texture, nullptr);
        // Failure shows in the texture, not in the returned pointer: the line is there but holds
        // no texture, so a caller has to check both.
        const auto* missing = text.renderLine("Hi", "Arial", 20, {255, 255, 255, 255}, {}, 0);
        ASSERT_NE(missing, nullptr);
        EXPECT_EQ(missing->texture, nullptr);
    }
    files.setDefaultResourceRoot(oldRoot);
    // With an error code, a failed cleanup is ignored instead of throwing out of the test.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

TEST_F(SdlTextTest, RenderedLinesAreSharedAcrossColorsAndFreedWhenUnused) {
    engine::SdlText text(renderer);
    const auto* red = text.renderLine("Score", "", 24, {255, 0, 0, 255}, {}, 0);
    const auto* blue = text.renderLine("Score", "", 24, {0, 0, 255, 255}, {}, 0);
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red, blue) << "plain text is tinted by the vertex color, so one texture serves both";
    EXPECT_FALSE(red->colored);
    // An outline bakes its colors into the texture, so this line cannot share the plain one and is
    // marked as colored.
    const auto* outlined = text.renderLine("Score", "", 24, {255, 0, 0, 255}, {0, 0, 0, 255}, 2);
    ASSERT_NE(outlined, nullptr);
    EXPECT_NE(outlined, red);
    EXPECT_TRUE(outlined->colored);
    int w = 0, h = 0, ow = 0, oh = 0;
    SDL_QueryTexture(red->texture, nullptr, nullptr, &w, &h);
    SDL_QueryTexture(outlined->texture, nullptr, nullptr, &ow, &oh);
    // The outline of 2 adds two pixels on each side, so both width and height grow by 2 + 2 = 4.
    EXPECT_EQ(ow, w + 4);
    EXPECT_EQ(oh, h + 4);
    // Three calls made two entries: red and blue share one, the outlined line has its own.
    EXPECT_EQ(text.cachedLines(), 2u);

    // Each round asks for the plain line before ending the frame, so only the outlined line grows
    // old. Its pointer must not be used after this loop.
    for (int frame = 0; frame < 200; ++frame) {
        text.renderLine("Score", "", 24, {1, 2, 3, 255}, {}, 0);  // the plain line stays in use
        text.endFrame();
    }
    EXPECT_EQ(text.cachedLines(), 1u) << "the outlined line, unused for 200 frames, is freed";
    // Now nothing asks for the plain line either, so it ages out the same way and the cache ends
    // empty.
    for (int frame = 0; frame < 200; ++frame) text.endFrame();
    EXPECT_EQ(text.cachedLines(), 0u);
}

// Measuring and drawing are separate paths that must agree, or text laid out by its measure would
// not fit its texture. Scripts with combining marks test this hardest, because their width is not
// simply one advance per code point.
TEST_F(SdlTextTest, RenderedLinesAreAsWideAsTheirShapedMeasure) {
    test_support::RuntimeFonts fonts;
    struct Case {
        engine::TextFace face;
        std::string text;
    } cases[] = {
        {{"throughout/primitive29.ttf", "Deva", "hi"}, "\u0915\u094D\u0937\u0924\u094D\u0930\u093F\u092F"},
        {{"throughout/primitive29.ttf", "Deva", "hi"},
         "\u0938\u094D\u0924\u094D\u0930\u0940 \u0915\u0947 \u0932\u093F\u090F"},
        {{"throughout/primitive9.ttf", "Thai", "th"}, "\u0E19\u0E49\u0E33"},
        {{"throughout/primitive9.ttf", "Thai", "th"},
         "\u0E17\u0E35\u0E48\u0E19\u0E35\u0E48\u0E21\u0E35\u0E19\u0E49\u0E33"},
        {{"throughout/primitiveall_west.ttf", "", "de"}, "Sammle alle Sterne"},
        {{"throughout/primitive7.ttf", "Hani", "ja"}, "\u30B3\u30A4\u30F3\u3092\u96C6\u3081\u3088\u3046"},
    };
    engine::SdlText text(renderer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The skip leaves the whole test, not just this case: later cases are not run, while
        // checks already made still count.
        if (!test_support::RuntimeFonts::has(c.face.font)) GTEST_SKIP() << c.face.font << " is not built";
        for (int pixels : {24, 40}) {
            const auto* line = text.renderLine(c.text, c.face, pixels, {255, 255, 255, 255}, {}, 0);
            ASSERT_NE(line, nullptr);
            ASSERT_NE(line->texture, nullptr);
            int w = 0, h = 0;
            SDL_QueryTexture(line->texture, nullptr, nullptr, &w, &h);
            // A texture is a whole number of pixels wide while the measure is a fraction, so up to
            // two pixels of difference are accepted at either size.
            EXPECT_NEAR(static_cast<float>(w),
                        engine::TextMetrics::lineWidth(c.text, static_cast<float>(pixels), c.face), 2.0f)
                << "at " << pixels << " px";
        }
    }
}

}  // namespace
