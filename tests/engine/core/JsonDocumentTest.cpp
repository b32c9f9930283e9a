#include "engine/core/JsonDocument.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <string>

namespace {

using engine::JsonDocument;
using engine::JsonValue;

// Numbers are read as ints the way the readers always have: cut toward zero and held to the
// int range, whether the text is an integer, a huge integer or a fraction.
TEST(JsonDocumentTest, NumbersBecomeIntsCutTowardZeroAndHeldToTheIntRange) {
    struct Case {
        const char* text;
        int expected;
    } cases[] = {
        {"7", 7},
        {"-3", -3},
        {"2.9", 2},
        {"-2.9", -2},
        {"1e2", 100},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483649", INT_MIN},
        {"9223372036854775807", INT_MAX},
        {"18446744073709551615", INT_MAX},
        {"-9223372036854775808", INT_MIN},
        {"1e300", INT_MAX},
        {"-1e300", INT_MIN},
    };
    for (const Case& c : cases) {
        JsonDocument document;
        ASSERT_TRUE(document.parse(std::string("[") + c.text + "]")) << c.text;
        int value = 0;
        EXPECT_TRUE(document.root().at(0).readInt(value)) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
}

TEST(JsonDocumentTest, ValuesThatAreNotThereAnswerFalseAndLeaveTheOutputAlone) {
    JsonDocument document;
    ASSERT_TRUE(document.parse(R"({"n":5,"s":"text","list":[1,2],"obj":{"k":true}})"));
    JsonValue root = document.root();
    int value = 42;
    for (JsonValue missing : {root["none"], root["n"]["k"], root["list"].at(2), root["s"].at(0), root["none"]["a"]["b"],
                              root["obj"]["k"]["x"]}) {
        EXPECT_FALSE(missing.present());
        EXPECT_FALSE(missing.isObject() || missing.isArray() || missing.isNumber() || missing.isString() ||
                     missing.isBool());
        EXPECT_FALSE(missing.readInt(value));
        EXPECT_EQ(missing.intOr(-1), -1);
        EXPECT_TRUE(missing.string().empty());
        EXPECT_FALSE(missing.items().begin() != missing.items().end());
        EXPECT_FALSE(missing.fields().begin() != missing.fields().end());
    }
    EXPECT_EQ(value, 42);
    // A value of another kind is no number, string or container either.
    EXPECT_FALSE(root["s"].readInt(value));
    EXPECT_TRUE(root["n"].string().empty());
    EXPECT_FALSE(root["n"].items().begin() != root["n"].items().end());
    EXPECT_FALSE(root["list"].fields().begin() != root["list"].fields().end());
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(root["obj"]["k"].isTrue());
    EXPECT_FALSE(root["n"].isTrue());
}

// A name given twice reads as its first member, whether looked up alone or with others.
TEST(JsonDocumentTest, TheFirstMemberOfANameWins) {
    JsonDocument document;
    ASSERT_TRUE(document.parse(R"({"a":1,"b":2,"a":3,"B":4})"));
    EXPECT_EQ(document.root()["a"].integer(), 1);
    const auto [a, b, c] = document.root().members(std::array<std::string_view, 3>{"a", "b", "c"});
    EXPECT_EQ(a.integer(), 1);
    EXPECT_EQ(b.integer(), 2);  // names compare exactly: "B" is another member
    EXPECT_FALSE(c.present());
    const auto none = document.root()["a"].members(std::array<std::string_view, 1>{"a"});
    EXPECT_FALSE(none[0].present());

    // Names in any case compare ASCII letters alone without case, and only up to a zero.
    using Names = JsonValue::Names;
    ASSERT_TRUE(document.parse(R"({"Ab\u0000x":1,"@":2,"ab":3,"abc":4,"a":5})"));
    EXPECT_EQ(document.root().member("aB", Names::AnyCase).integer(), 1);
    EXPECT_EQ(document.root().member("AB", Names::Exact).integer(), 0);
    EXPECT_EQ(document.root().member("ABC", Names::AnyCase).integer(), 4);
    EXPECT_FALSE(document.root().member("`", Names::AnyCase).present());
    EXPECT_EQ(document.root().member("@", Names::AnyCase).integer(), 2);
    EXPECT_EQ(document.root().member("A", Names::AnyCase).integer(), 5);
}

TEST(JsonDocumentTest, TextThatIsNotOneJsonValueDoesNotParse) {
    for (const char* text :
         {"", "   ", "{", "[1,]", "{\"a\":}", "{} {}", "{}x", "nul", "[1 2]", "{\"a\":1,}", "\"open"}) {
        JsonDocument document;
        EXPECT_FALSE(document.parse(text)) << text;
        EXPECT_FALSE(document.root().present()) << text;
    }
    JsonDocument document;
    ASSERT_TRUE(document.parse(" \n{\"a\":1}\t\r\n"));
    EXPECT_FALSE(document.parse("{\"a\":"));
    EXPECT_FALSE(document.root().present());
}

// Documents keep their parsers between uses; one alive while another parses keeps its values,
// and a short document read after a long one sees none of the long one's bytes.
TEST(JsonDocumentTest, DocumentsAliveTogetherKeepTheirOwnValues) {
    std::string longText = "[";
    for (int i = 0; i < 2000; ++i) longText += std::to_string(i) + ",";
    longText += "\"end\"]";
    {
        JsonDocument outer;
        ASSERT_TRUE(outer.parse(longText));
        for (int round = 0; round < 3; ++round) {
            JsonDocument inner;
            ASSERT_TRUE(inner.parse("{\"round\":" + std::to_string(round) + "}"));
            EXPECT_EQ(inner.root()["round"].integer(), round);
        }
        EXPECT_EQ(outer.root().at(1999).integer(), 1999);
        EXPECT_EQ(outer.root().at(2000).string(), "end");
    }
    auto documents = std::make_unique<JsonDocument[]>(6);
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(documents[i].parse("[" + std::to_string(i) + "]"));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(documents[i].root().at(0).integer(), i);
    documents.reset();
    JsonDocument shortOne;
    EXPECT_FALSE(shortOne.parse("[1,"));
    ASSERT_TRUE(shortOne.parse("[1]"));
    EXPECT_FALSE(shortOne.root().at(1).present());
}

// Files have always been read with these allowances beyond strict JSON; only the files the
// strict parser refuses are read a second time with them.
TEST(JsonDocumentTest, FilesBeyondStrictJsonReadAsTheyAlwaysHave) {
    struct Case {
        std::string text;
        double number;
        int integer;
    } cases[] = {
        {"[1e999]", HUGE_VAL, INT_MAX},
        {"[-1e999]", -HUGE_VAL, INT_MIN},
        {"[99999999999999999999999]", 1e23, INT_MAX},
        {"[-99999999999999999999999]", -1e23, INT_MIN},
        {"[01]", 1, 1},
        {"[1.]", 1, 1},
        {"[-.5]", -0.5, 0},
        {"[1e-999]", 0, 0},
        {std::string("\x01[7]\x02", 5), 7, 7},
        {std::string("[\x00 3]", 5), 3, 3},
        {"[1e999, \"1e999 \\\" 01\"]", HUGE_VAL, INT_MAX},
    };
    for (const Case& c : cases) {
        JsonDocument document;
        ASSERT_TRUE(document.parse(c.text)) << c.text;
        EXPECT_EQ(document.root().at(0).number(), c.number) << c.text;
        EXPECT_EQ(document.root().at(0).integer(), c.integer) << c.text;
    }
    JsonDocument document;
    ASSERT_TRUE(document.parse("[1e999, \"1e999 \\\" 01\", \"a\tb\nc\"]"));
    EXPECT_EQ(document.root().at(1).string(), "1e999 \" 01");  // strings are left as they are
    EXPECT_EQ(document.root().at(2).string(), "a\tb\nc");      // raw control bytes kept
    for (const char* refused : {"[1.2.3]", "[--1]", "[1e]", "[.5]", "[+1]", "[0x10]"})
        EXPECT_FALSE(document.parse(refused)) << refused;
}

TEST(JsonDocumentTest, TextAfterTheValueIsRefusedOrIgnoredAsAsked) {
    using After = JsonDocument::After;
    struct Case {
        const char* text;
        bool readWhenIgnored;
        bool textAfterValue;
    } cases[] = {
        {"[1] junk", true, true}, {"[1]}", true, true},     {"[1][2]", true, true},
        {"[1]  \n", true, false}, {"[1,] x", false, false}, {"[1", false, false},
    };
    for (const Case& c : cases) {
        JsonDocument document;
        EXPECT_EQ(document.parse(c.text, After::Anything), c.readWhenIgnored) << c.text;
        if (c.readWhenIgnored) {
            EXPECT_EQ(document.root().at(0).integer(), 1) << c.text;
        }
        EXPECT_EQ(document.parse(c.text, After::Space), c.readWhenIgnored && !c.textAfterValue) << c.text;
        EXPECT_EQ(document.textAfterValue(), c.textAfterValue) << c.text;
    }
}

TEST(JsonDocumentTest, AThousandNestedValuesParseAndOneMoreDoesNot) {
    JsonDocument document;
    EXPECT_TRUE(document.parse(std::string(1000, '[') + std::string(1000, ']')));
    EXPECT_FALSE(document.parse(std::string(1001, '[') + std::string(1001, ']')));
}

}  // namespace
