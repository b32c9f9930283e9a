// The engine's dictionary-file reader, as the level settings converter uses it.
#include <gtest/gtest.h>

#include "engine/services/PropertyList.h"

namespace {

using engine::PlistValue;
using engine::PropertyList;

// The fallback arguments are picked to differ from the expected results where that tells
// something. The f key asks for asBool(true) and must still get false, so the stored value wins
// over the fallback. The empty string is no number, so asInteger(7) gives back 7.
TEST(PropertyListTest, ReadsEveryValueKind) {
    PropertyList::ValueMap map;
    ASSERT_TRUE(PropertyList::parseDictionary(R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>s</key><string>a &amp; b</string>
        <key>i</key><integer>-42</integer>
        <key>r</key><real>2.5</real>
        <key>t</key><true/>
        <key>f</key><false/>
        <key>list</key><array><integer>1</integer><string>x</string></array>
        <key>inner</key><dict><key>k</key><string>v</string></dict>
        <key>empty</key><string/>
        </dict></plist>)", map));
    EXPECT_EQ(map["s"].asString(), "a & b");
    // The type is checked beside the number, so a value kept as text and converted on reading
    // would not pass.
    EXPECT_EQ(map["i"].type, PlistValue::Type::Integer);
    EXPECT_EQ(map["i"].asInteger(), -42);
    EXPECT_DOUBLE_EQ(map["r"].asReal(), 2.5);
    EXPECT_TRUE(map["t"].asBool());
    EXPECT_FALSE(map["f"].asBool(true));
    // This has to be an ASSERT, since the next line indexes element 1.
    ASSERT_EQ(map["list"].array.size(), 2u);
    EXPECT_EQ(map["list"].array[1].asString(), "x");
    EXPECT_EQ(map["list"].asString(), "") << "containers have no text";
    EXPECT_EQ(map["inner"].dict["k"].asString(), "v");
    EXPECT_EQ(map["empty"].asString(), "");
    EXPECT_EQ(map["empty"].asInteger(7), 7);
}

// parse accepts a bare value of a different kind, while parseDictionary wants exactly one top
// value and wants it to be a dictionary. Failure is reported through the return value alone.
TEST(PropertyListTest, TopValueWithoutWrapperAndWrongShapes) {
    PlistValue value;
    ASSERT_TRUE(PropertyList::parse("<array><true/></array>", value));
    EXPECT_EQ(value.type, PlistValue::Type::Array);
    PropertyList::ValueMap map;
    EXPECT_FALSE(PropertyList::parseDictionary("<plist><array/></plist>", map)) << "not a dictionary";
    EXPECT_FALSE(PropertyList::parseDictionary("<plist><dict/><dict/></plist>", map)) << "two top values";
    EXPECT_FALSE(PropertyList::parseDictionary("<plist></plist>", map)) << "no top value";
    EXPECT_FALSE(PropertyList::parseDictionary("<plist><dict><key>a</key>", map)) << "cut short";
    EXPECT_FALSE(PropertyList::readDictionaryFile("no/such/file.plist", map));
}

}  // namespace
