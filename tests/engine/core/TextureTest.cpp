#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/EngineLog.h"
#include "engine/core/Texture.h"
#include "engine/services/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

std::string be32(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// The signature and the size chunk are all the header reader looks at.
std::string pngHeader(uint32_t width, uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(width) + be32(height) +
           std::string("\x08\x06\x00\x00\x00", 5);
}

// Start of image, then a baseline frame header (height before width, two bytes each).
std::string jpegHeader(uint16_t width, uint16_t height) {
    return std::string("\xFF\xD8\xFF\xC0\x00\x11\x08", 7) + char(height >> 8) + char(height) + char(width >> 8) +
           char(width) + std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
}

TEST(ImageHeaderTest, SizesUpToTheCapAreAcceptedAndLargerOnesRefused) {
    const uint32_t cap = engine::kMaxImageSide;
    struct Case {
        const char* name;
        std::string bytes;
        bool accepted;
    } cases[] = {
        {"tiny png", pngHeader(3, 2), true},
        {"png at the cap", pngHeader(cap, cap), true},
        {"png one wider than the cap", pngHeader(cap + 1, 1), false},
        {"png one taller than the cap", pngHeader(1, cap + 1), false},
        {"png claiming 100000 a side", pngHeader(100000, 100000), false},
        {"png claiming the largest size", pngHeader(0xFFFFFFFFu, 0xFFFFFFFFu), false},
        {"tiny jpeg", jpegHeader(2, 2), true},
        {"jpeg at the cap", jpegHeader(uint16_t(cap), uint16_t(cap)), true},
        {"jpeg claiming 65535 a side", jpegHeader(65535, 65535), false},
        {"truncated png", pngHeader(3, 2).substr(0, 20), false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Size size;
        EXPECT_EQ(engine::checkImageHeader(c.bytes, size).empty(), c.accepted);
    }
}

// Textures are autoreleased: the engine fixture drains them.
class ImageCacheTest : public test_support::EngineTest {};

TEST_F(ImageCacheTest, RefusesAndLogsImagesItCannotSizeOrThatAreOverTheCap) {
    testsupport::TempDir dir("image-cap");
    ASSERT_TRUE(dir.write("small.png", pngHeader(3, 2)));
    ASSERT_TRUE(dir.write("huge.png", pngHeader(100000, 100000)));
    ASSERT_TRUE(dir.write("words.png", "not an image"));
    engine::EngineLog::instance().clear();
    engine::TextureCache& cache = engine::TextureCache::instance();
    cache.removeAll();

    engine::Texture2D* small = cache.addImage(dir.file("small.png"));
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->contentSize(), engine::Size(3, 2));
    EXPECT_EQ(cache.addImage(dir.file("huge.png")), nullptr);
    EXPECT_EQ(cache.addImage(dir.file("words.png")), nullptr);
    EXPECT_EQ(cache.addImage(dir.file("absent.png")), nullptr);
    // Asked for every frame, a refused picture is still reported once.
    EXPECT_EQ(cache.addImage(dir.file("huge.png")), nullptr);

    const auto& log = engine::EngineLog::instance();
    EXPECT_TRUE(log.contains("asset picture " + dir.file("huge.png") + ": 100000 x 100000 pixels is over the cap"));
    EXPECT_TRUE(log.contains("asset picture " + dir.file("words.png") + ": not a PNG or JPEG image"));
    EXPECT_TRUE(log.contains("asset picture " + dir.file("absent.png") + ": missing"));
    EXPECT_EQ(log.lines().size(), 3u);
    cache.removeAll();
}

// Only a picture's head is read to size it; one whose size lies further in is still sized, from
// the whole file, and a short file is sized from what it has.
TEST_F(ImageCacheTest, SizesPicturesWhoseHeaderLiesPastTheHeadFromTheWholeFile) {
    testsupport::TempDir dir("image-head");
    // A JPEG with an application segment (as cameras write) longer than the head before its
    // frame header.
    const size_t metadata = engine::kImageHeadBytes + 2000;
    const std::string app1 = std::string("\xFF\xE1", 2) + char((metadata + 2) >> 8) + char((metadata + 2) & 0xFF) +
                             std::string(metadata, 'm');
    const std::string jpeg = jpegHeader(37, 21);
    struct Case {
        const char* file;
        std::string bytes;
        engine::Size size;
    } cases[] = {
        {"late.jpg", jpeg.substr(0, 2) + app1 + jpeg.substr(2), engine::Size(37, 21)},
        {"short.png", pngHeader(5, 9), engine::Size(5, 9)},
        {"padded.png", pngHeader(11, 3) + std::string(3 * engine::kImageHeadBytes, 'p'), engine::Size(11, 3)},
    };
    engine::TextureCache& cache = engine::TextureCache::instance();
    cache.removeAll();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(dir.write(c.file, c.bytes));
        engine::Texture2D* texture = cache.addImage(dir.file(c.file));
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->contentSize(), c.size);
    }
    cache.removeAll();
}

// A picture asked for by every mote of a trail is looked for once while it is missing, and
// found once the game writes it.
TEST_F(ImageCacheTest, RemembersAMissingPictureUntilTheGameWritesIt) {
    testsupport::TempDir dir("image-miss");
    engine::FileUtils& files = engine::FileUtils::instance();
    const std::string savedWritable = files.getWritablePath();
    files.setWritablePath(dir.path());
    engine::EngineLog::instance().clear();
    engine::TextureCache& cache = engine::TextureCache::instance();
    cache.removeAll();

    EXPECT_EQ(cache.addImage("trail/mote.png"), nullptr);
    const uint64_t probes = files.probeCount();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(cache.addImage("trail/mote.png"), nullptr);
    EXPECT_EQ(files.probeCount(), probes);
    EXPECT_EQ(engine::EngineLog::instance().lines().size(), 1u);

    ASSERT_TRUE(files.writeStringToFile(pngHeader(4, 4), "trail/mote.png"));
    engine::Texture2D* mote = cache.addImage("trail/mote.png");
    files.setWritablePath(savedWritable);
    ASSERT_NE(mote, nullptr);
    EXPECT_EQ(mote->contentSize(), engine::Size(4, 4));
    cache.removeAll();
}

}  // namespace
