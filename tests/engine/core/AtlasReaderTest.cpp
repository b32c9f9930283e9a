// The atlas reader must answer exactly as the cJSON reader the game read atlases with before
// (kept for text that is not UTF-8) does, for the art tool's atlases and for every odd text
// that reader declines or reads loosely.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Atlas.h"
#include "engine/core/AtlasLooseReader.h"

namespace {

// Field by field, with the sign of zero: a negative zero offset must stay negative.
void expectSameAtlas(const engine::AtlasDesc& read, const engine::AtlasDesc& reference, const std::string& what) {
    EXPECT_EQ(read.image, reference.image) << what;
    ASSERT_EQ(read.frames.size(), reference.frames.size()) << what;
    for (size_t i = 0; i < read.frames.size(); ++i) {
        const engine::AtlasFrame& a = read.frames[i];
        const engine::AtlasFrame& b = reference.frames[i];
        SCOPED_TRACE(what + " frame " + b.name);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.rect, b.rect);
        EXPECT_EQ(a.rotated, b.rotated);
        EXPECT_EQ(a.offset, b.offset);
        EXPECT_EQ(std::signbit(a.offset.x), std::signbit(b.offset.x));
        EXPECT_EQ(std::signbit(a.offset.y), std::signbit(b.offset.y));
        EXPECT_EQ(a.sourceSize, b.sourceSize);
    }
}

void expectSameAnswer(const std::string& text, const std::string& what) {
    engine::AtlasDesc read, reference;
    std::string readError, referenceError;
    const bool parsed = engine::parseAtlas(text, read, readError);
    EXPECT_EQ(parsed, engine::readAtlasLoosely(text, reference, referenceError)) << what;
    EXPECT_EQ(readError, referenceError) << what;
    expectSameAtlas(read, reference, what);
}

TEST(AtlasReaderTest, ReadsTheArtToolsShapeAsTheCJsonReaderDid) {
    const std::vector<std::string> texts = {
        // The art tool's layout, tabs and all.
        "{\n\t\"image\":\t\"sheet.png\",\n\t\"frames\":\t{\n\t\t\"a.png\":\t{\n\t\t\t\"rect\":\t[2, 2, 720, 120],\n"
        "\t\t\t\"rotated\":\tfalse,\n\t\t\t\"offset\":\t[0, 0],\n\t\t\t\"sourceSize\":\t[720, 120]\n\t\t}\n\t}\n}\n",
        // Keys in another order, a rotated frame, negative and negative-zero offsets, no image.
        R"({"frames":{"b":{"sourceSize":[9,8],"offset":[-0,-3],"rotated":true,"rect":[1,2,3,4]}}})",
        R"({"frames":{"b":{"offset":[-0.0,-0e0],"rect":[1,2,3,4]}}})",
        R"({"frames":{"b-0":{"offset":[-00,-.0],"rect":[1,2,3,4]},"c":{"offset":[-0.,-1e-400],"rect":[1,2,3,4]}}})",
        R"({"frames":{"b":{"offset":[-0,1.5e-0],"rect":[1,2,3E-0,4]}}})",  // minus in an exponent
        // Frames skipped: a bad rect, a short one, an empty name, none at all.
        R"({"image":"s.png","frames":{"bad":{"rect":[0,0,0,4]},"short":{"rect":[1,1,1]},"":{"rect":[1,1,1,1]},
            "none":{},"ok":{"rect":[0,0,5,5],"offset":[1],"sourceSize":[0,7]}}})",
        // A name twice: both are read, in order (the later replaces the earlier in the cache).
        R"({"frames":{"x":{"rect":[0,0,1,1]},"x":{"rect":[0,0,2,2]}}})",
        // Numbers past the million are refused, extra numbers are ignored.
        R"({"frames":{"far":{"rect":[0,0,2000000,1]},"more":{"rect":[1,2,3,4,5],"offset":[6,7,8]}}})",
        R"({"frames":{}})",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        engine::AtlasDesc read;
        std::string error;
        ASSERT_TRUE(engine::parseAtlas(text, read, error));
        expectSameAnswer(text, text);
    }
}

TEST(AtlasReaderTest, AnswersOddTextsAsTheCJsonReaderDid) {
    const std::vector<std::string> texts = {
        R"({"frames":{"a":{"rect":[0.5,0,4,4]}}})",                 // a fraction
        R"({"frames":{"a":{"rect":[1e1,0,4.25e0,4]}}})",            // exponents
        R"({"frames":{"a\"b\u00e9\n":{"rect":[0,0,4,4]}}})",        // escapes in a name
        R"({"frames":{"a":{"rect":[0,0,4,4],"pivot":[0]}}})",       // a key of another kind
        R"({"frames":{"a":{"rect":[0,0,4,4],"rect":[0,0,8,8]}}})",  // a key twice in a frame
        R"({"frames":{"a":{"rect":[0,0,4,4]}},"frames":{}})",       // a key twice at the top
        R"({"image":"a.png","image":"b.png","frames":{}})",
        R"({"frames":{"a":{"rect":[0,0,4,4],"rotated":1}}})",            // not true or false
        R"({"frames":{"a":{"rect":[0,0,4,"4"]},"b":[1],"c":null}})",     // no numbers, no objects
        R"({"frames":{"a":{"rect":[0,0,4,4]}}} trailing)",               // bytes after the object
        R"({"frames":{"a":{"rect":[0,0,1234567890,4]}}})",               // more digits than the tool writes
        R"({"frames":{"a":{"rect":[0,0,4,4],"offset":[1e400,0]}}})",     // beyond a double
        R"({"frames":{"a":{"rect":[0,0,99999999999999999999999,4]}}})",  // beyond 64 bits
        R"({"frames":{"a":{"rect":[01,1.,4,4]}}})",                      // numbers strtod reads loosely
        R"({"frames":{"a":{"rect":[0,0,4,4]}})",                         // cut short
        R"({"frames":{"a":{"rect":[0,0,4,4],}}})",                       // a comma too many
        R"({"image":"s.png"})",                                          // no frames
        R"({"image":7,"frames":[]})",
        "\xEF\xBB\xBF{\"frames\":{}}",  // a byte-order mark
        " \xEF\xBB\xBF{\"frames\":{}}",
        "{\"frames\":{\"\xFF\xC3\":{\"rect\":[0,0,4,4]}}}",                          // no UTF-8
        R"({"frames":{"\ud800":{"rect":[0,0,4,4]},"\udc00x":{"rect":[0,0,4,4]}}})",  // lone surrogates
        R"({"frames":{"\ud83d\ude00":{"rect":[0,0,4,4]}}})",
        R"({"frames":{"a":{"rect":[-0e,0,4,4]}}})",
        R"({"frames":{"a":{"rect":[0,0,4,4],"offset":[-,0]}}})",
        "{\"frames\":{\"a\tb\":{\"rect\":[0,0,4,4]}}}",  // a raw tab in a name
        // Names are C strings: cut at a zero, so a frame may lose its name or a key match.
        R"({"image":"s.png\u0000x","frames":{"a\u0000b":{"rect\u0000z":[0,0,4,4]},"\u0000c":{"rect":[0,0,4,4]}}})",
        std::string("{\"frames\":{\"a\0\":{\"rect\":[0,0,4,4]}}}", 36),  // a raw NUL in a name
        R"({"frames":{"\ueSie":7}})",                                    // a broken escape strict JSON refuses
        std::string(400, '[') + std::string(400, ']'),                   // deep, but no object
        "",
        "[]",
        "null",
    };
    for (const std::string& text : texts) expectSameAnswer(text, text);
    // Nesting about as deep as has ever been read, within and just past the limit.
    for (size_t depth = 995; depth <= 1001; ++depth) {
        const std::string text =
            R"({"frames":{"a":{"rect":[0,0,4,4]},"b":)" + std::string(depth, '[') + std::string(depth, ']') + "}}";
        expectSameAnswer(text, "nested " + std::to_string(depth));
    }
}

// Every atlas the art tool wrote for the game reads the same.
TEST(AtlasReaderTest, TheGamesAtlasesReadAsTheCJsonReaderReadThem) {
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(GAME_RUNTIME_DIR) + "/art")) {
        const std::string path = entry.path().string();
        if (path.size() < 11 || path.compare(path.size() - 11, 11, ".atlas.json") != 0) continue;
        std::ifstream file(path, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        engine::AtlasDesc atlas;
        std::string error;
        ASSERT_TRUE(engine::parseAtlas(bytes.str(), atlas, error)) << path;
        EXPECT_FALSE(atlas.frames.empty()) << path;
        expectSameAnswer(bytes.str(), path);
        ++read;
    }
    EXPECT_GT(read, 0);
}

}  // namespace
