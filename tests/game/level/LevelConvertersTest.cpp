/*
 * Checks the readers that turn other level formats into the same static LevelDataStore record: row
 * JSON, bubble-list JSON, converter XML, a settings dictionary and card levels. The parse
 * functions take text directly, while the load and convert functions start from installed files.
 * The two converters also write level text to the writable folder, and the tests compare that text
 * with the record left in memory. Readers differ in how they derive scores, colors and booster
 * fills, so a value expected from one must not be assumed for another.
 */
#include "tests/game/level/LevelTestFixture.h"

namespace leveltest {
namespace {

using game::BubbleColors;
using game::LevelDataStore;

// Adds nothing to LevelTest; TEST_F takes the suite name from the class, so each test file has its
// own.
class LevelConvertersTest : public LevelTest {};

// The part before the bar picks the type, with underscores between its arguments; the part after
// it adds a layer. Where that layer lands depends on the cell: "1|0_0" puts 87 into the subtype,
// but "1_2|0_0" already has subtype 200, so 87 goes into overlays. "8_4_1|0_1" also uses overlays,
// its dataValue being 3. An empty or unknown token gives type 0, the same as the valid token "3",
// so the type alone does not reveal a bad token.
TEST_F(LevelConvertersTest, CellTokens) {
    const struct {
        const char* token;
        int type, sub, data, overlay;
    } cases[] = {
        {"0", 27, -1, -1, -1},       {"1", 1, -1, -1, -1},        {"3", 0, -1, -1, -1},
        {"5", 69, -1, -1, -1},       {"6", 0, -1, -1, -1},        {"2001", 6, -1, -1, -1},
        {"2002", 5, -1, -1, -1},     {"2003", 7, -1, -1, -1},     {"8_4_1", 1, -1, 3, -1},
        {"1|1_0_4", 1, -1, -1, 222}, {"13_2_0", 2, 130, -1, -1},  {"13_2_5", 2, 131, -1, -1},
        {"1_2", 2, 200, -1, -1},     {"2_1", 10, -1, -1, -1},     {"3_1", 201, -1, -1, -1},
        {"4_1", 11, -1, -1, -1},     {"5_1", 204, -1, -1, -1},    {"5_0", 205, -1, -1, -1},
        {"5_2", 2, -1, -1, -1},      {"6_1", 206, -1, -1, -1},    {"7_1", 63, -1, -1, -1},
        {"9_1", 207, -1, -1, -1},    {"10_1", 156, -1, -1, -1},   {"11_1", 208, -1, -1, -1},
        {"12_1", 1, 209, -1, -1},    {"14_1", 225, -1, -1, -1},   {"1001_1", 1, 51, -1, -1},
        {"1004_1_2", 203, -1, 2, -1}, {"1004_0_3", 202, -1, 0, -1}, {"1|0_0", 1, 87, -1, -1},
        {"1|0_1", 1, 86, -1, -1},    {"1|2", 1, -1, -1, 223},     {"4|3", 3, -1, -1, 224},
        {"1_2|0_0", 2, 200, -1, 87}, {"8_4_1|0_1", 1, -1, 3, 86}, {"8_4_1|1_2_1", 1, -1, 3, 210},
        {"2_1|1_1_0", 10, -1, -1, 211}, {"a_b_c_d|2", 10, -1, -1, -1}, {"1||2", 0, -1, -1, -1},
        {"", 0, -1, -1, -1},         {"x", 0, -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        game::BubbleData d = LevelDataStore::cellTokenToBubbleData(c.token);
        EXPECT_EQ(d.typeID, c.type);
        EXPECT_EQ(d.normalBubbleSubType, c.sub);
        EXPECT_EQ(d.dataValue, c.data);
        EXPECT_EQ(d.overlays, c.overlay);
        // No token in the table sets a random id, so the -1 default has to survive.
        EXPECT_EQ(d.randomBubbleId, -1);
    }
}

// Rows are keyed by number and counted from the other end: with a height of 3, row "1" lands on
// grid_y 1 and row "2" on 0. Row "0" is skipped for having ten tokens but still counts towards the
// height, and "7":7 is ignored because it is not a string.
TEST_F(LevelConvertersTest, RowJsonRows) {
    const std::string json = R"({"3":2,"1":{"2":27,"3":"4,1,3,5,2","1":{
        "0":"1,1,2,2,1,1,2,2,1,1",
        "1":"1,,2,2,0,1,2,5,1,1,3",
        "2":"2,2,1,1,2,2,1,1,2,2,1,1",
        "7":7}}})";
    ASSERT_TRUE(LevelDataStore::parseRowJsonLevel(12, json, "10/20/3300"));
    EXPECT_EQ(LevelDataStore::mode, 1);
    EXPECT_EQ(LevelDataStore::cx, 12);
    EXPECT_EQ(LevelDataStore::cy, 3);
    // Row "1" has eleven tokens, one of them empty, which leaves 10 cells; row "2" gives 12. The
    // token "0" does count as a cell.
    EXPECT_EQ(LevelDataStore::bubbleDatas.size(), 10u + 12u) << "row 0 has ten tokens and is skipped";
    EXPECT_EQ(LevelDataStore::bubbleDatas[0].grid_x, 0);
    EXPECT_EQ(LevelDataStore::bubbleDatas[0].grid_y, 1) << "rows are turned over";
    EXPECT_EQ(LevelDataStore::bubbleDatas[1].grid_x, 2) << "the empty token is no cell";
    EXPECT_EQ(LevelDataStore::bubbleDatas.back().grid_y, 0);
    EXPECT_EQ(colorNumbers(LevelDataStore::randomColors), (std::vector<int>{1, 2, 5, 4}));
    // The first two scores are fixed at 100 and 500, and just the third comes from the score text.
    // With "7" there is no third part, so the list below has only two entries.
    EXPECT_EQ(LevelDataStore::starScores, (std::vector<int>{100, 500, 3300}));
    EXPECT_EQ(LevelDataStore::bottomBubbleCounts, 27);
    EXPECT_EQ(colorNumbers(LevelDataStore::orderColors), (std::vector<int>{3, 1, 5, 2}));
    EXPECT_EQ(colorNumbers(LevelDataStore::tmpColors), (std::vector<int>{3, 1, 5, 2}));
    EXPECT_EQ(LevelDataStore::boosterFills, (std::array<float, 4>{20, 0, 7, 0}));

    ASSERT_TRUE(LevelDataStore::parseRowJsonLevel(4, R"({"3":3,"1":{"1":{"0":"1,1,1,1,1,1,1,1,1,1,1"}}})", "7"));
    // Mode is not copied straight from key "3": 2 became mode 1 above, while 3 stays 3.
    EXPECT_EQ(LevelDataStore::mode, 3);
    EXPECT_EQ(LevelDataStore::starScores, (std::vector<int>{100, 500}));
    EXPECT_EQ(LevelDataStore::boosterFills, (std::array<float, 4>{0, 0, 0, 0}));
    EXPECT_FALSE(LevelDataStore::parseRowJsonLevel(4, R"({"1":{"1":{"0":"1,1,1,1,1,1,1,1,1,1,1,1,1"}}})", ""))
        << "a thirteenth column is off the board";
}

// The converter combines two inputs, the level JSON and a separate score file, whose last number
// 2400 ends up as the third value of the ST line.
TEST_F(LevelConvertersTest, RowJsonConverterWritesLevelText) {
    installLevel("levels/level3.data", readFixture("row_level.json"));
    installPlain("QuorlanScore/level_3.txt", "1/2/2400");
    ASSERT_TRUE(LevelDataStore::convertRowJsonLevel(3));
    std::string written = writable_.read("levelsQuorlanUn/level3");
    // rfind with position 0 can match only at the very start, so this tests that the text begins
    // with the header in exactly this line order.
    EXPECT_EQ(written.rfind("M 2\nS 12/2\nL 0/15\nST 100/500/2400\nSL 0\nRC 1/2\nW 0\nOC 1/3\n", 0), 0u) << written;
    // The written text is a level of its own once scrambled.
    ASSERT_TRUE(LevelDataStore::parseLevelText(3, written));
    EXPECT_EQ(LevelDataStore::bubbleDatas.size(), 23u);
}

// The height follows from the cells: the highest y is 4, so cy is 5. The string "o" goes to the
// field o and leaves overlays at -1. A cell without a type is accepted, but one without x is
// refused.
TEST_F(LevelConvertersTest, BubbleListJson) {
    ASSERT_TRUE(LevelDataStore::parseBubbleListJsonLevel(
        11, R"({"bubbles":[{"x":1,"y":4,"tId":2,"dV":3,"nBST":51,"rBId":2,"d":"a","o":"b"},{"x":0,"y":0}],
               "stars":[10,20,30],"rB":19,"rSC":1,"bSC":0,"ySC":0.5,"gSC":-1,"puSC":2,"piSC":3})"));
    ASSERT_EQ(LevelDataStore::bubbleDatas.size(), 2u);
    const auto& d = LevelDataStore::bubbleDatas[0];
    EXPECT_EQ(d.grid_x, 1);
    EXPECT_EQ(d.grid_y, 4);
    EXPECT_EQ(d.typeID, 2);
    EXPECT_EQ(d.dataValue, 3);
    EXPECT_EQ(d.normalBubbleSubType, 51);
    EXPECT_EQ(d.randomBubbleId, 2);
    EXPECT_EQ(d.overlays, -1);
    EXPECT_EQ(d.d, "a");
    EXPECT_EQ(d.o, "b");
    EXPECT_EQ(LevelDataStore::cy, 5);
    EXPECT_EQ(LevelDataStore::starScores, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(LevelDataStore::bottomBubbleCounts, 19);
    // A color is included when its weight is above zero: red 1, yellow 0.5, purple 2 and pink 3
    // pass, while blue 0 and green -1 do not.
    EXPECT_EQ(colorNumbers(LevelDataStore::randomColors), (std::vector<int>{1, 2, 5, 6}));
    EXPECT_EQ(LevelDataStore::boosterFills, (std::array<float, 4>{20, 0, 7, 0}));
    // Columns run from 0 to 11, so x 12 fails the whole level instead of dropping one cell.
    EXPECT_FALSE(LevelDataStore::parseBubbleListJsonLevel(1, R"({"bubbles":[{"x":12,"y":0}]})"));
    EXPECT_FALSE(LevelDataStore::parseBubbleListJsonLevel(1, R"({"bubbles":[{"y":0}]})"));
}

// Just star3 counts for the scores: 901 gives 300, 600 and 901, and star1 is ignored. The chance
// lists are indexed by group, so red's second entry, 0.1, puts red into group 1 and blue's fourth,
// 0.2, puts blue into group 3.
TEST_F(LevelConvertersTest, XmlConverterSettings) {
    ASSERT_TRUE(LevelDataStore::parseXmlConverterLevel(
        8, R"(<level remainingBubble="26" star1="5" star3="901" redStartChance="0.2" blueStartChance="0"
                 yellowStartChance="1" pinkStartChance="0.1" horzFill="0.5"
                 randomRedChance="0.05,0.1,0.099,0,0,0,0,0,0,0,0,0,0,0.5,0.5"
                 randomBlueChance="0,0,0,0.2" randomIsGlobal="0,2,0,1,1,1,1,1,1,1,1,1,1,1"
                 forcedSecondBubble="69"><Bubble grid_x="3" grid_y="0" typeID="1"/></level>)"));
    EXPECT_EQ(LevelDataStore::mode, 2);
    EXPECT_EQ(LevelDataStore::bottomBubbleCounts, 26);
    EXPECT_EQ(LevelDataStore::starScores, (std::vector<int>{300, 600, 901}));
    EXPECT_EQ(colorNumbers(LevelDataStore::randomColors), (std::vector<int>{1, 2, 6}));
    EXPECT_TRUE(LevelDataStore::groupRandomColors[0].empty()) << "0.05 is below the threshold";
    EXPECT_EQ(colorNumbers(LevelDataStore::groupRandomColors[1]), (std::vector<int>{1}));
    EXPECT_EQ(colorNumbers(LevelDataStore::groupRandomColors[2]), (std::vector<int>{1})) << "0.099 is enough";
    EXPECT_EQ(colorNumbers(LevelDataStore::groupRandomColors[3]), (std::vector<int>{4}));
    EXPECT_FALSE(LevelDataStore::groupRandomIsGlobal[0]);
    // The source value is 2: any non-zero number reads as true.
    EXPECT_TRUE(LevelDataStore::groupRandomIsGlobal[1]);
    EXPECT_TRUE(LevelDataStore::groupRandomIsGlobal[12]);
    EXPECT_EQ(colorNumbers(LevelDataStore::orderColors), (std::vector<int>{4, 5})) << "absent first is blue";
    // Slot 2 is already filled at level 8 here and slot 1 holds 10, unlike the keyword reader,
    // which leaves both at 0 up to level 10.
    EXPECT_EQ(LevelDataStore::boosterFills, (std::array<float, 4>{20, 10, 7, 0}));
    EXPECT_EQ(LevelDataStore::startLine, 0);

    ASSERT_TRUE(LevelDataStore::parseXmlConverterLevel(1, R"(<l forcedFirstBubble="4"><Bubble grid_x="1" grid_y="0"/></l>)"));
    // The 4 in this list is the number of blue, supplied by the absent second bubble, not the code
    // 4 of the first, which adds no entry.
    EXPECT_EQ(colorNumbers(LevelDataStore::orderColors), (std::vector<int>{4})) << "4 maps to no color: nothing";
    EXPECT_EQ(LevelDataStore::starScores, (std::vector<int>{0, 0, 0}));
}

// The order of steps matters: the text is written from the unlowered rows, and the record changes
// afterwards. File and memory therefore differ by one row when the row count is even.
TEST_F(LevelConvertersTest, XmlConverterCellsAndItsTenColumnText) {
    installLevel("levels/level6.data", readFixture("xml_converter.xml"));
    ASSERT_TRUE(LevelDataStore::convertXmlLevel(6));
    // Ten rows are even: the text is written unshifted, then the record is lowered by one.
    EXPECT_EQ(LevelDataStore::startLine, 1);
    EXPECT_EQ(LevelDataStore::cy, 10);
    EXPECT_EQ(LevelDataStore::randomIds, (std::set<int>{0, 4}));
    std::string written = writable_.read("ZandorimNew10/level6");
    EXPECT_EQ(written.rfind("M 2\nS 10/10\n", 0), 0u) << written;
    EXPECT_NE(written.find("B 2/9/1/0/0/-1/-1\n"), std::string::npos);
    EXPECT_NE(written.find("B 0/0/2/0/0/-1/4\n"), std::string::npos);
    bool found = false;
    // The text has the type 1 cell at column 2, row 9, while the record has it at column 3, row 8:
    // one row lower, and one column further than in the ten-column text.
    for (const auto& cell : LevelDataStore::bubbleDatas)
        if (cell.grid_x == 3 && cell.typeID == 1) found = cell.grid_y == 8;
    EXPECT_TRUE(found);
    // The text still lists a cell at 0/0; lowering it would give row -1, so the record drops it.
    EXPECT_EQ(LevelDataStore::bubbleDatas.size(), 3u) << "the cell of row 0 moved off the board";
}

// Unlike the level readers, this one does not reset the record. It has to run after the level is
// parsed, since a level load clears what was set before it.
TEST_F(LevelConvertersTest, DictionarySettingsPatchTheLoadedLevel) {
    ASSERT_TRUE(LevelDataStore::parseKeywordLevel(9, "MODE 3\n1 1 1 1 1 1"));
    installPlain("levelData/level_9.xml", readFixture("level_settings.plist"));
    ASSERT_TRUE(LevelDataStore::loadPlistLevelSettings(9));
    EXPECT_EQ(LevelDataStore::bottomBubbleCounts, 33);
    EXPECT_EQ(LevelDataStore::starScores, (std::vector<int>{100, 200, 300}));
    EXPECT_EQ(LevelDataStore::boosterFills, (std::array<float, 4>{20, 0.5f, 0, 0})) << "padded to four slots";
    EXPECT_EQ(LevelDataStore::wildCost, 5000);
    EXPECT_EQ(LevelDataStore::mode, 3) << "the level itself stays";
    EXPECT_EQ(LevelDataStore::bubbles.size(), 1u);
    EXPECT_FALSE(LevelDataStore::loadPlistLevelSettings(10));
    EXPECT_FALSE(LevelDataStore::parsePlistLevelSettings("<plist><array/></plist>"));
    // Neither failed call, one for a file that does not exist and one for a root that is no
    // dictionary, changes the settings already loaded.
    EXPECT_EQ(LevelDataStore::bottomBubbleCounts, 33);
}

TEST_F(LevelConvertersTest, CardLevel) {
    // Seeds std::rand so that a run can be repeated with the same library. The sequence for a seed
    // differs between libraries, which is why the third card's t is checked below as a range, 0 to
    // 3, and not as an exact value.
    std::srand(4);
    installLevel("levels/level2.data", readFixture("card_level.json"));
    ASSERT_TRUE(LevelDataStore::loadCardLevel(2));
    EXPECT_EQ(LevelDataStore::bottomNum, 20);
    EXPECT_EQ(LevelDataStore::bottomCardRewardCoins, 10) << "empty list";
    EXPECT_EQ(LevelDataStore::cancelCost, (std::vector<int>{300, 600}));
    // Index 5 is past the two prices of the list, so the last one applies.
    EXPECT_EQ(LevelDataStore::undoPrice(5), 600);
    EXPECT_EQ(LevelDataStore::starScores, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(LevelDataStore::passRate, 62);
    EXPECT_EQ(LevelDataStore::wildCost, 1500);
    EXPECT_EQ(LevelDataStore::cardSendInterval, 2);
    ASSERT_EQ(LevelDataStore::cards.size(), 3u);
    const auto& a = LevelDataStore::cards[0];
    EXPECT_EQ(a.id, 7);
    EXPECT_EQ(a.special, 100);
    EXPECT_EQ(a.t, 2);
    EXPECT_EQ(a.fl, 0) << "kept only when at least 1";
    EXPECT_EQ(a.st, 4);
    EXPECT_EQ(a.o, (std::vector<int>{1, 2}));
    EXPECT_EQ(a.x, 120.0f);
    EXPECT_EQ(LevelDataStore::cards[1].special, 3);
    EXPECT_EQ(LevelDataStore::cards[2].special, -1);
    EXPECT_GE(LevelDataStore::cards[2].t, 0);
    EXPECT_LT(LevelDataStore::cards[2].t, 4);
}

}  // namespace
}  // namespace leveltest
