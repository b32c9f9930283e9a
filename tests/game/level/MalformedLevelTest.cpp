// Bad level bytes of every reader: each must report failure without crashing or hanging, and
// leave the level that was loaded before exactly as it was.
#include <cstdint>
#include <functional>

#include "tests/game/level/LevelTestFixture.h"

namespace leveltest {
namespace {

using game::LevelDataStore;
using game::LevelRecord;

// One row of the table that lets each test run the same bad input through every parser. The parse
// function hides the differing signatures and fixed level numbers, and returns the parser's own
// success flag.
struct Reader {
    const char* name;
    // Null means there is no fixture file; fixtureOf then uses kBubbleList.
    const char* fixture;
    std::function<bool(const std::string&)> parse;
    bool structured;  // a strict prefix of the fixture can never be a whole document
};

// The order matters: the tests further down pick readers by index, such as 0 for keyword, 3 for
// json and 7 for dictionary. Add new readers at the end, or those tests will feed their cases to
// the wrong parser.
const Reader kReaders[] = {
    {"keyword", "keyword_basic.txt", [](const std::string& t) { return LevelDataStore::parseKeywordLevel(5, t); }, false},
    {"text", "text_basic.txt", [](const std::string& t) { return LevelDataStore::parseLevelText(900, t); }, false},
    {"xml", "xml_basic.xml", [](const std::string& t) { return LevelDataStore::parseXmlLevel(2100, t); }, true},
    {"json", "json_basic.json", [](const std::string& t) { return LevelDataStore::parseJsonLevel(30, t); }, true},
    {"row json", "row_level.json", [](const std::string& t) { return LevelDataStore::parseRowJsonLevel(3, t, "1/2/3"); }, true},
    {"bubble list", nullptr, [](const std::string& t) { return LevelDataStore::parseBubbleListJsonLevel(3, t); }, true},
    {"xml converter", "xml_converter.xml", [](const std::string& t) { return LevelDataStore::parseXmlConverterLevel(3, t); }, true},
    {"dictionary", "level_settings.plist", [](const std::string& t) { return LevelDataStore::parsePlistLevelSettings(t); }, true},
    {"card", "card_level.json", [](const std::string& t) { return LevelDataStore::parseCardLevel(t); }, true},
};

// Begins with a brace like the JSON fixtures, because TruncatedFiles picks the closing character
// to look for from the first character.
const char* kBubbleList = R"({"bubbles":[{"x":1,"y":2,"tId":1},{"x":2,"y":2,"tId":3}],"stars":[1,2,3],"rB":9})";

std::string fixtureOf(const Reader& reader) { return reader.fixture ? readFixture(reader.fixture) : kBubbleList; }

// Deterministic noise, with some of the characters the formats care about mixed in.
std::string noise(uint32_t seed, size_t length) {
    static const char kAlphabet[] = " \n/;:,<>{}[]\"=0123456789ABCDEabcdeMSLBRW-@+";
    std::string text;
    for (size_t i = 0; i < length; ++i) {
        // Unsigned arithmetic wraps modulo 2^32 by definition, so a seed gives the same text on
        // every platform and a failing seed can be run again.
        seed = seed * 1664525u + 1013904223u;
        // The lowest bits of such a generator repeat after very few steps, so they are thrown away
        // before the value is used.
        uint32_t r = seed >> 8;
        // An odd r picks from the alphabet, where the - 1 leaves out the terminating zero. An even
        // r gives an arbitrary byte from higher bits, zero bytes and non-ASCII values included.
        text += (r & 1) ? kAlphabet[r % (sizeof kAlphabet - 1)] : static_cast<char>(r >> 9);
    }
    return text;
}

// Runs each bad input as load, parse, compare: a known level is put in the record, the reader must
// return false, and the whole record must still equal the copy taken before.
class MalformedLevelTest : public LevelTest {
protected:
    // A good level of another format, loaded before every bad one.
    void loadSentinel() {
        ASSERT_TRUE(LevelDataStore::parseKeywordLevel(77, "MODE 6\nLIMIT 0/41\nSTARS 0/0/999\n3 3 3 3 3 3 3\n"));
        // Set by hand after the parse and before the copy, so a reader that resets this field on
        // its way to failing is noticed too.
        LevelDataStore::cancelCost = {5, 6};
        sentinel_ = LevelDataStore::record();
    }
    // The reader fails and the record is the sentinel, unchanged.
    void expectRejected(const Reader& reader, const std::string& text, const std::string& what) {
        // Loaded anew for every input, so damage done by one case cannot make the following ones
        // fail as well.
        loadSentinel();
        EXPECT_FALSE(reader.parse(text)) << reader.name << ": " << what;
        // The return value alone is not enough: a reader could fill half the record and then
        // return false. Comparing the whole record catches that, and it is checked even when the
        // line above has failed.
        EXPECT_TRUE(LevelDataStore::record() == sentinel_) << reader.name << ": " << what << " changed the loaded level";
    }

    // Held by value, so whatever a reader does to the store cannot change the copy it is compared
    // with.
    LevelRecord sentinel_;
};

// Backs up the other tests: if a fixture did not load when whole, the rejection of its damaged
// forms would prove nothing.
TEST_F(MalformedLevelTest, EveryFixtureIsGoodToBeginWith) {
    for (const Reader& reader : kReaders) {
        loadSentinel();
        EXPECT_TRUE(reader.parse(fixtureOf(reader))) << reader.name;
    }
}

TEST_F(MalformedLevelTest, EmptyAndBlankInput) {
    // The text 0 is a complete JSON document, so the JSON readers cannot rely on a syntax error
    // there and must refuse it for not being a level.
    for (const Reader& reader : kReaders)
        for (const char* text : {"", "\n", "   ", "\r\n\r\n", "0"}) expectRejected(reader, text, std::string("'") + text + "'");
}

TEST_F(MalformedLevelTest, Nonsense) {
    for (const Reader& reader : kReaders) {
        // The lengths run from 16 + 37 = 53 to 16 + 40 * 37 = 1496 characters. The seed goes into
        // the message so that a failure can be repeated.
        for (uint32_t seed = 1; seed <= 40; ++seed) expectRejected(reader, noise(seed, 16 + seed * 37), "noise " + std::to_string(seed));
        // A real file read with the wrong key.
        std::string wrongKey = fixtureOf(reader);
        // The key runs from 0x55 to 0x5B and is never zero, so every byte changes. An opening
        // brace, 0x7B, becomes 0x2E, a full stop.
        for (size_t i = 0; i < wrongKey.size(); ++i) wrongKey[i] = static_cast<char>(wrongKey[i] ^ (0x55 + i % 7));
        expectRejected(reader, wrongKey, "wrong key");
    }
}

TEST_F(MalformedLevelTest, TruncatedFiles) {
    for (const Reader& reader : kReaders) {
        const std::string whole = fixtureOf(reader);
        // Finds where the outermost element or object ends. For the line formats the result means
        // nothing, and it is not used because they are not structured.
        const size_t lastClose = whole.find_last_of(whole.front() == '{' ? '}' : '>');
        for (size_t length = 0; length < whole.size(); ++length) {
            const std::string prefix = whole.substr(0, length);
            // A prefix of this length holds the indexes 0 to length - 1, so at length == lastClose
            // the final closer is still missing. If the closer is at index 8 and a newline
            // follows, lengths 0 to 8 must fail, while length 9 is a whole document and goes to
            // the looser check below.
            if (reader.structured && length <= lastClose) {
                expectRejected(reader, prefix, "cut at " + std::to_string(length));
                continue;
            }
            // A line format cut between lines is a smaller level; either way nothing is mixed.
            loadSentinel();
            // Success is accepted here, since the prefix may be a valid level. Only a failed parse
            // has to leave the sentinel in place.
            if (!reader.parse(prefix)) {
                EXPECT_TRUE(LevelDataStore::record() == sentinel_) << reader.name << " cut at " << length;
            }
        }
    }
}

TEST_F(MalformedLevelTest, KeywordSizes) {
    const Reader& reader = kReaders[0];
    // Forty cells of one digit and one space each; the loop puts a 1 at every even index and
    // leaves the spaces between them.
    std::string wide(40 * 2, ' ');
    for (size_t i = 0; i < wide.size(); i += 2) wide[i] = '1';
    std::string tall;
    for (int r = 0; r < 1025; ++r) tall += "1 1 1 1 1 1\n";
    // Settings lines alone do not make a level, and neither does an extra on an empty cell, as in
    // 0/3. One bad token fails the whole text instead of dropping just its row.
    const std::pair<std::string, const char*> cases[] = {
        {wide, "a row wider than any board"},
        {tall, "more rows than any board"},
        {"SIZE -1/5\n1 1 1 1 1 1", "negative size"},
        {"SIZE 12/99999\n1 1 1 1 1 1", "huge size"},
        {"0 0 0 0 0 0\n0/3 0 0 0 0 0", "a grid without a bubble"},
        {"MODE 1\nLIMIT 0/20\nSTARS 0/0/100", "no grid"},
        {"1 1 1 1 1 1\n1 1 x 1 1 1", "a row with a token that is no cell"},
        {"1 1 1 1 1 1\n1 1 1/2/3 1 1 1", "a cell with two extras"},
    };
    for (const auto& [text, what] : cases) expectRejected(reader, text, what);
}

TEST_F(MalformedLevelTest, TextSizesAndCells) {
    const Reader& reader = kReaders[1];
    // The first negative row count is raised again by the cell in row 0, so that text repeats the
    // S line after the cell to end with -1. Row 2147483647 is the largest int: adding 1 for the
    // row count would overflow, so the row has to be checked before the sum. S 12/2 is an even
    // count, which shifts the only cell from row 0 to -1.
    const std::pair<const char*, const char*> cases[] = {
        {"S 0/5\nB 0/0/1/0/0/-1/-1", "zero width"},
        {"S -12/5\nB 0/0/1/0/0/-1/-1", "negative width"},
        {"S 40/5\nB 0/0/1/0/0/-1/-1", "too wide"},
        {"S 12/-1\nB 0/0/1/0/0/-1/-1\nS 12/-1", "negative rows"},
        {"S 12/5000\nB 0/0/1/0/0/-1/-1", "too many rows"},
        {"B 12/0/1/0/0/-1/-1", "column past the board"},
        {"B -1/0/1/0/0/-1/-1", "negative column"},
        {"B 0/-2/1/0/0/-1/-1", "negative row"},
        {"B 0/2000000000/1/0/0/-1/-1", "row past any board"},
        {"B 0/2147483647/1/0/0/-1/-1", "row at the int limit"},
        {"SL 7\nB 0/0/1/0/0/-1/-1", "start line that is no parity"},
        {"S 12/2\nB 0/0/1/0/0/-1/-1", "its only cell shifted off the board"},
        {"M 1\nL 0/20\nST 0/0/300\nRC 1/2", "no cell"},
    };
    for (const auto& [text, what] : cases) expectRejected(reader, text, what);
    std::string many;
    // All copies name the same place in row 0, so the board stays one row high and only the number
    // of cells can be the reason to refuse.
    for (int i = 0; i < 40000; ++i) many += "B 0/0/1/0/0/-1/-1\n";
    expectRejected(reader, many, "more cells than any board");
}

TEST_F(MalformedLevelTest, XmlSizesAndCells) {
    const Reader& reader = kReaders[2];
    // Apart from the last two, these documents are well-formed XML, so the reader's own checks
    // have to refuse them. With width 2 and height 1 there is room for A and B, and C would start
    // a second row.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<l height="2"><property name="elements">A;B</property></l>)", "no width"},
        {R"(<l width="0" height="2"><property name="elements">A;B</property></l>)", "zero width"},
        {R"(<l width="-3" height="2"><property name="elements">A;B</property></l>)", "negative width"},
        {R"(<l width="33" height="2"><property name="elements">A;B</property></l>)", "too wide"},
        {R"(<l width="2" height="-1"><property name="elements">A;B</property></l>)", "negative height"},
        {R"(<l width="2" height="5000"><property name="elements">A;B</property></l>)", "too high"},
        {R"(<l width="2" height="1"><property name="elements">A;B;C</property></l>)", "a bubble past the board"},
        {R"(<l width="2" height="1"><property name="elements">0;0</property></l>)", "no bubble"},
        {R"(<l width="2" height="1"><property name="move" value="5"/></l>)", "no elements"},
        {R"(<l width="2" height="4"><property name="elements">A;B</property><property name="loop" value="2" times="100000"/></l>)", "huge repetition"},
        {R"(<l width="2" height="600"><property name="elements">A;B</property><property name="loop" value="2" times="2"/></l>)", "repetition past the bounds"},
        {R"(<?xml version="1.0"?>)", "no root"},
        {R"(<l width="2" height="1"><property name="elements">A;B</property>)", "unclosed root"},
    };
    for (const auto& [text, what] : cases) expectRejected(reader, text, what);
}

TEST_F(MalformedLevelTest, JsonMissingKeysAndCells) {
    const Reader& reader = kReaders[3];
    // A good cell at column 0, row 0. Cases that test something else use it, so that they are not
    // refused merely for having no bubble.
    const std::string cell = R"({"p":[0,0],"b":[{"id":0,"p":{"c":1}}]})";
    auto level = [&](const std::string& members) { return "{" + members + "}"; };
    const std::string all = R"("q":5,"gm":0,"gl":0,"c":2,"g":[)" + cell + R"(],"sl":[0,0,90])";
    // Proves that the shared members load as they are, so a rejected variant is refused for the
    // one thing changed in it.
    ASSERT_TRUE(LevelDataStore::parseJsonLevel(1, level(all)));
    // Numbers must be real JSON numbers: the string "5" is not converted for q. With gm 0 a level
    // needs no gmp, but with gm 3 it needs gmp with bl, rct and rp, and each is left out in turn.
    // Route points are held to the board as cells are.
    const std::pair<std::string, const char*> cases[] = {
        {level(R"("gm":0,"gl":0,"c":2,"g":[)" + cell + R"(],"sl":[0,0,90])"), "no q"},
        {level(R"("q":5,"gl":0,"c":2,"g":[)" + cell + R"(],"sl":[0,0,90])"), "no gm"},
        {level(R"("q":5,"gm":0,"c":2,"g":[)" + cell + R"(],"sl":[0,0,90])"), "no gl"},
        {level(R"("q":5,"gm":0,"gl":0,"g":[)" + cell + R"(],"sl":[0,0,90])"), "no c"},
        {level(R"("q":5,"gm":0,"gl":0,"c":2,"sl":[0,0,90])"), "no g"},
        {level(R"("q":5,"gm":0,"gl":0,"c":2,"g":[)" + cell + "]"), "no sl"},
        {level(R"("q":5,"gm":0,"gl":0,"c":2,"g":[)" + cell + R"(],"sl":[0,90])"), "sl of two"},
        {level(R"("q":5,"gm":0,"gl":0,"c":2,"g":[)" + cell + R"(],"sl":[0,"a",90])"), "sl not numbers"},
        {level(R"("q":"5","gm":0,"gl":0,"c":2,"g":[)" + cell + R"(],"sl":[0,0,90])"), "q a string"},
        {level(R"("q":5,"gm":0,"gl":0,"c":2,"g":{},"sl":[0,0,90])"), "g no array"},
        {level(R"("q":5,"gm":0,"gl":0,"c":2,"g":[],"sl":[0,0,90])"), "no cells"},
        {level(R"("q":5,"gm":0,"gl":0,"c":2,"g":[{"p":[0],"b":[]}],"sl":[0,0,90])"), "p of one"},
        {level(R"("q":5,"gm":0,"gl":0,"c":2,"g":[{"b":[{"id":3}]}],"sl":[0,0,90])"), "no p"},
        {level(R"("q":5,"gm":0,"gl":0,"c":2,"g":[{"p":[0,0]}],"sl":[0,0,90])"), "no b"},
        {level(R"("q":5,"gm":0,"gl":0,"c":2,"g":[{"p":[11,0],"b":[{"id":3}]}],"sl":[0,0,90])"), "column 11"},
        {level(R"("q":5,"gm":0,"gl":0,"c":2,"g":[{"p":[0,-1],"b":[{"id":3}]}],"sl":[0,0,90])"), "row -1"},
        {level(R"("q":5,"gm":0,"gl":0,"c":2,"g":[{"p":[0,99999],"b":[{"id":3}]}],"sl":[0,0,90])"), "row past any board"},
        {level(R"("q":5,"gm":0,"gl":0,"c":2,"g":[{"p":[0,0],"b":[{"id":99}]}],"sl":[0,0,90])"), "no bubble"},
        {level(all + R"(,"gmp":{"cd":{"repeat":100000}})"), "huge repeat"},
        {level(R"("q":5,"gm":0,"gl":0,"c":2,"gmp":{"cd":{"repeat":600}},"g":[)" + cell +
               R"(,{"p":[0,1],"b":[{"id":3}]}],"sl":[0,0,90])"),
         "repeat past the bounds"},
        {"[" + level(all) + "]", "root no object"},
        {level(R"("q":5,"gm":3,"gl":0,"c":2,"g":[)" + cell + R"(],"sl":[0,0,90])"), "boss level without gmp"},
        {level(R"("q":5,"gm":3,"gl":0,"c":2,"gmp":{"rct":{},"rp":[]},"g":[)" + cell + R"(],"sl":[0,0,90])"), "no bl"},
        {level(R"("q":5,"gm":3,"gl":0,"c":2,"gmp":{"bl":3,"rp":[]},"g":[)" + cell + R"(],"sl":[0,0,90])"), "no rct"},
        {level(R"("q":5,"gm":3,"gl":0,"c":2,"gmp":{"bl":3,"rct":{}},"g":[)" + cell + R"(],"sl":[0,0,90])"), "no rp"},
        {level(R"("q":5,"gm":3,"gl":0,"c":2,"gmp":{"bl":3,"rct":{},"rp":[[[0,0],[11,3]]]},"g":[)" + cell + R"(],"sl":[0,0,90])"),
         "route point off the board"},
        {level(R"("q":5,"gm":3,"gl":0,"c":2,"gmp":{"bl":3,"rct":{},"rp":[[[0,40]]]},"g":[)" + cell + R"(],"sl":[0,0,90])"),
         "route start below the board"},
        {level(R"("q":5,"gm":3,"gl":0,"c":2,"gmp":{"bl":3,"rct":{},"rp":[[[0,2000000000]]],"cd":{"repeat":2}},"g":[)" + cell +
               R"(],"sl":[0,0,90])"),
         "route start past any board, then repeated"},
    };
    for (const auto& [text, what] : cases) expectRejected(reader, text, what);
}

TEST_F(MalformedLevelTest, ConverterRequiredParts) {
    // The number is an index into kReaders: 4 row json, 5 bubble list, 6 xml converter, 7
    // dictionary, 8 card.
    const std::pair<int, std::string> cases[] = {
        {4, R"({"2":{"1":{}}})"},                                       // row JSON without its level
        {4, R"({"1":{"2":5}})"},                                        // ... without rows
        {4, R"({"1":{"1":{"0":"1,1,1"}}})"},                            // ... with only short rows
        {5, R"({"rB":3})"},                                             // bubble list without bubbles
        {5, R"({"bubbles":[{"x":-1,"y":0}]})"},                         // ... off the board
        {6, R"(<level remainingBubble="3"/>)"},                         // XML converter without a cell
        {6, R"(<level><Bubble grid_x="0" grid_y="-4"/></level>)"},      // ... below the board
        {6, R"(<level><Bubble grid_x="12" grid_y="0"/></level>)"},      // ... past the columns
        {7, R"(<plist><dict><key>a</key></dict></plist>)"},             // dictionary key without value
        {7, R"(<plist><dict><string>a</string></dict></plist>)"},       // dictionary value without key
        {7, R"(<plist><dict><key>a</key><widget/></dict></plist>)"},    // unknown value kind
        {8, R"({"bottomNum":3})"},                                      // card level without cards
    };
    // The text serves as its own description, so a failure message shows the exact input.
    for (const auto& [index, text] : cases) expectRejected(kReaders[index], text, text);
    std::string deep;
    // Ninety arrays are opened and ninety closed, so the nesting is balanced and depth is the only
    // thing wrong. A reader that recursed without a limit would let the input decide how much
    // stack it uses.
    for (int i = 0; i < 90; ++i) deep += "<array>";
    for (int i = 0; i < 90; ++i) deep += "</array>";
    expectRejected(kReaders[7], "<plist><dict><key>a</key>" + deep + "</dict></plist>", "nesting too deep");
}

TEST_F(MalformedLevelTest, MissingFilesFailThroughEveryLoader) {
    // The temporary resource root has no files in this test, so every loader has to fail on its
    // missing file, before there is anything to parse. The lambdas bring loaders with different
    // names and level numbers under one signature.
    const std::function<bool()> loaders[] = {
        [] { return LevelDataStore::loadKeywordLevel(1); },        [] { return LevelDataStore::loadTextLevel(900); },
        [] { return LevelDataStore::loadCoverTextLevel(2); },      [] { return LevelDataStore::loadJsonLevel(3); },
        [] { return LevelDataStore::loadXmlLevel(2001); },         [] { return LevelDataStore::convertRowJsonLevel(1); },
        [] { return LevelDataStore::loadBubbleListJsonLevel(1); }, [] { return LevelDataStore::convertXmlLevel(1); },
        [] { return LevelDataStore::loadPlistLevelSettings(1); },  [] { return LevelDataStore::loadCardLevel(1); },
    };
    for (size_t i = 0; i < std::size(loaders); ++i) {
        loadSentinel();
        EXPECT_FALSE(loaders[i]()) << i;
        EXPECT_TRUE(LevelDataStore::record() == sentinel_) << i;
    }
    // Looks at the name the ten-column writer uses for level 1, the number given to both convert
    // functions above. Checked once after the loop, it covers the two together.
    EXPECT_TRUE(writable_.read("ZandorimNew10/level1").empty()) << "nothing written for a failed conversion";
}

}  // namespace
}  // namespace leveltest
