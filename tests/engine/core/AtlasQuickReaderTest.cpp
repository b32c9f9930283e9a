// The plain-shape atlas reader must read exactly what the general JSON reader reads, and leave
// every other text to it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Atlas.h"
#include "engine/core/AtlasQuickReader.h"

namespace {

// Field by field, with the sign of zero: a negative zero offset must stay negative.
void expectSameAtlas(const engine::AtlasDesc& quick, const engine::AtlasDesc& general, const std::string& what) {
    EXPECT_EQ(quick.image, general.image) << what;
    ASSERT_EQ(quick.frames.size(), general.frames.size()) << what;
    for (size_t i = 0; i < quick.frames.size(); ++i) {
        const engine::AtlasFrame& a = quick.frames[i];
        const engine::AtlasFrame& b = general.frames[i];
        SCOPED_TRACE(what + " frame " + b.name);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.rect, b.rect);
        EXPECT_EQ(a.rotated, b.rotated);
        EXPECT_EQ(a.offset, b.offset);
        EXPECT_EQ(std::signbit(a.offset.x), std::signbit(b.offset.x));
        EXPECT_EQ(a.sourceSize, b.sourceSize);
    }
}

TEST(AtlasQuickReaderTest, ReadsThePlainShapeAsTheGeneralReaderDoes) {
    const std::vector<std::string> texts = {
        // The art tool's layout, tabs and all.
        "{\n\t\"image\":\t\"sheet.png\",\n\t\"frames\":\t{\n\t\t\"a.png\":\t{\n\t\t\t\"rect\":\t[2, 2, 720, 120],\n"
        "\t\t\t\"rotated\":\tfalse,\n\t\t\t\"offset\":\t[0, 0],\n\t\t\t\"sourceSize\":\t[720, 120]\n\t\t}\n\t}\n}\n",
        // Keys in another order, a rotated frame, negative and negative-zero offsets, no image.
        R"({"frames":{"b":{"sourceSize":[9,8],"offset":[-0,-3],"rotated":true,"rect":[1,2,3,4]}}})",
        // Frames the general reader skips: a bad rect, a short one, an empty name, none at all.
        R"({"image":"s.png","frames":{"bad":{"rect":[0,0,0,4]},"short":{"rect":[1,1,1]},"":{"rect":[1,1,1,1]},
            "none":{},"ok":{"rect":[0,0,5,5],"offset":[1],"sourceSize":[0,7]}}})",
        // A name twice: both are read, in order (the later replaces the earlier in the cache).
        R"({"frames":{"x":{"rect":[0,0,1,1]},"x":{"rect":[0,0,2,2]}}})",
        // Numbers past the million are refused, extra numbers are ignored.
        R"({"frames":{"far":{"rect":[0,0,2000000,1]},"more":{"rect":[1,2,3,4,5],"offset":[6,7,8]}}})",
        R"({"frames":{}})",
    };
    for (const std::string& text : texts) {
        engine::AtlasDesc quick, general;
        std::string error;
        ASSERT_TRUE(engine::readPlainAtlas(text, quick)) << text;
        ASSERT_TRUE(engine::parseAtlasJson(text, general, error)) << text;
        expectSameAtlas(quick, general, text);
    }
}

TEST(AtlasQuickReaderTest, LeavesEverythingElseToTheGeneralReader) {
    const std::vector<std::string> texts = {
        R"({"frames":{"a":{"rect":[0.5,0,4,4]}}})",          // a fraction
        R"({"frames":{"a":{"rect":[1e1,0,4,4]}}})",          // an exponent
        R"({"frames":{"a\"b":{"rect":[0,0,4,4]}}})",         // an escape in a name
        R"({"frames":{"a":{"rect":[0,0,4,4],"pivot":[0]}}})",  // a key of another kind
        R"({"frames":{"a":{"rect":[0,0,4,4],"rect":[0,0,8,8]}}})",  // a key twice in a frame
        R"({"frames":{"a":{"rect":[0,0,4,4]}},"frames":{}})",  // a key twice at the top
        R"({"frames":{"a":{"rect":[0,0,4,4],"rotated":1}}})",  // not true or false
        R"({"frames":{"a":{"rect":[0,0,4,4]}}} trailing)",    // bytes after the object
        R"({"frames":{"a":{"rect":[0,0,1234567890,4]}}})",    // more digits than the tool writes
        R"({"frames":{"a":{"rect":[0,0,4,4]}})",              // cut short
        R"({"image":"s.png"})",                               // no frames
        "\xEF\xBB\xBF{\"frames\":{}}",                        // a byte-order mark
        std::string("{\"frames\":{\"a\0\":{\"rect\":[0,0,4,4]}}}", 36),  // a NUL in a name
        "",
        "[]",
    };
    for (const std::string& text : texts) {
        engine::AtlasDesc quick, viaParse, general;
        std::string parseError, generalError;
        EXPECT_FALSE(engine::readPlainAtlas(text, quick)) << text;
        // parseAtlas then answers exactly as the general reader does, reason included.
        const bool parsed = engine::parseAtlas(text, viaParse, parseError);
        EXPECT_EQ(parsed, engine::parseAtlasJson(text, general, generalError)) << text;
        EXPECT_EQ(parseError, generalError) << text;
        expectSameAtlas(viaParse, general, text);
    }
}

// Every atlas the art tool wrote for the game is of the plain shape and reads the same.
TEST(AtlasQuickReaderTest, TheGamesAtlasesAreReadQuicklyAndTheSame) {
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(GAME_RUNTIME_DIR) + "/art")) {
        const std::string path = entry.path().string();
        if (path.size() < 11 || path.compare(path.size() - 11, 11, ".atlas.json") != 0) continue;
        std::ifstream file(path, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        engine::AtlasDesc quick, general;
        std::string error;
        ASSERT_TRUE(engine::readPlainAtlas(bytes.str(), quick)) << path;
        ASSERT_TRUE(engine::parseAtlasJson(bytes.str(), general, error)) << path;
        EXPECT_FALSE(quick.frames.empty()) << path;
        expectSameAtlas(quick, general, path);
        ++read;
    }
    EXPECT_GT(read, 0);
}

}  // namespace
