/*
 * Checks how SkeletonData::parse reads a JSON description into animations, skins and a size. Two
 * outcomes are kept apart: text that is no JSON object, or is nested too deeply, makes parse
 * return false, while an object with unusable fields still succeeds and gets a default for each of
 * them. The table test compares whole vectors, so the order of the entries counts as well as their
 * content.
 */
#include "engine/skeleton/SkeletonData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::SkeletonData;

// Writes each animation as "name=duration", with the duration cut, not rounded, to four
// characters: 0.25 becomes "0.250000" and then "0.25".
std::vector<std::string> names(const SkeletonData& data) {
    std::vector<std::string> out;
    for (const auto& a : data.animations) out.push_back(a.name + "=" + std::to_string(a.duration).substr(0, 4));
    return out;
}

TEST(SkeletonDataTest, TextThatIsNoObjectIsRefusedWithDefaults) {
    for (const char* text : {"", "not json", "[1, 2]", "\"idle\"", "{\"animations\": [", "nul"}) {
        SCOPED_TRACE(text);
        SkeletonData data;
        // Left over from an earlier use, as it were: parse must empty the output even when it
        // refuses the text.
        data.skins.push_back("stale");
        EXPECT_FALSE(SkeletonData::parse(text, data));
        EXPECT_TRUE(data.animations.empty());
        EXPECT_TRUE(data.skins.empty());
        EXPECT_EQ(data.size, engine::Size(SkeletonData::kDefaultWidth, SkeletonData::kDefaultHeight));
    }
}

TEST(SkeletonDataTest, FieldsOfTheWrongKindFallBackOneByOne) {
    struct Case {
        const char* label;
        const char* json;
        std::vector<std::string> animations;
        std::vector<std::string> skins;
        engine::Size size;
    };
    const engine::Size fallback(SkeletonData::kDefaultWidth, SkeletonData::kDefaultHeight);
    // In the long animations case, eight entries leave four. The number, the empty name and the
    // bare string are skipped; -1, "x" and 1e12 each become the default of 1 second; the second
    // "a" is dropped, so its 3 does not replace the first one's 1.00.
    const Case cases[] = {
        {"empty object", "{}", {}, {}, fallback},
        {"size of text", R"({"size": "big"})", {}, {}, fallback},
        {"size with a zero side", R"({"size": [0, 10]})", {}, {}, fallback},
        {"size beyond reason", R"({"size": [1e9, 10]})", {}, {}, fallback},
        {"size with three sides", R"({"size": [1, 2, 3]})", {}, {}, fallback},
        {"good size", R"({"size": [30.5, 40]})", {}, {}, engine::Size(30.5f, 40)},
        {"bad entries skipped, bad durations defaulted, first name wins",
         R"({"animations": [{"name": 5}, {"name": ""}, "idle", {"name": "a", "duration": -1},
                           {"name": "b", "duration": "x"}, {"name": "a", "duration": 3},
                           {"name": "c", "duration": 1e12}, {"name": "d", "duration": 0.25}]})",
         {"a=1.00", "b=1.00", "c=1.00", "d=0.25"}, {}, fallback},
        {"file default applies to described entries without a length",
         R"({"defaultDuration": 2, "animations": [{"name": "a"}]})", {"a=2.00"}, {}, fallback},
        {"broken file default keeps ours", R"({"defaultDuration": -2, "animations": [{"name": "a"}]})", {"a=1.00"},
         {}, fallback},
        {"skins: strings only, once each", R"({"skins": [1, "", "red", null, "red", "blue"]})", {}, {"red", "blue"},
         fallback},
        {"lists of the wrong kind", R"({"animations": {"idle": 1}, "skins": "red"})", {}, {}, fallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SkeletonData data;
        // A field of the wrong kind is no failure: parse refuses only the text as a whole.
        ASSERT_TRUE(SkeletonData::parse(c.json, data));
        EXPECT_EQ(names(data), c.animations);
        EXPECT_EQ(data.skins, c.skins);
        EXPECT_EQ(data.size, c.size);
    }
}

TEST(SkeletonDataTest, DeepNestingIsRefusedWithoutCrashing) {
    // The brackets balance, so this is well-formed JSON and the refusal is due to its depth of
    // over 5000. A parser that recursed once per level without a limit could run out of stack.
    std::string deep = "{\"animations\": " + std::string(5000, '[') + std::string(5000, ']') + "}";
    SkeletonData data;
    EXPECT_FALSE(SkeletonData::parse(deep, data));
}

}  // namespace
