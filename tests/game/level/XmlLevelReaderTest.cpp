/*
 * Builds small level documents as strings, hands them to LevelDataStore::parseXmlLevel and checks
 * what that leaves in the store's static fields. Those fields are shared by the whole program, so
 * several tests parse twice in a row to show that a later level keeps nothing of an earlier one.
 * The order of the properties in a document matters, because lists laid over the cells act on the
 * cells read before them. Gem placing and one cell code involve chance, so these tests seed
 * std::srand and check counts or ranges instead of exact cells. The last test goes through
 * loadXmlLevel, which finds the document by its level number.
 */
#include <cstdlib>

#include "tests/game/level/LevelTestFixture.h"

namespace leveltest {
namespace {

using game::BubbleColors;
using game::BubbleConfigData;
using game::BubbleTopKind;
using game::LevelDataStore;

// Gives the kinds as plain numbers in the order they were added, so callers compare order as well
// as content. It also checks in passing that every top has the value -1. EXPECT is needed for
// that, because ASSERT cannot be used in a function that returns a value.
std::vector<int> topKinds(const BubbleConfigData& cell) {
    std::vector<int> kinds;
    for (const auto& top : cell.tops) {
        kinds.push_back(static_cast<int>(top.kind));
        EXPECT_EQ(top.value, -1);
    }
    return kinds;
}

// A level of `width` columns and `height` rows with the given properties.
std::string xmlLevel(const std::string& properties, int width = 3, int height = 2) {
    // Everything is pasted in without escaping, and the properties keep the order in which the
    // caller joins them.
    return "<level width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\">" + properties + "</level>";
}
std::string prop(const std::string& name, const std::string& value) {
    return "<property name=\"" + name + "\" value=\"" + value + "\"/>";
}
// The list properties, such as elements, seqs and helpers, carry their data as element text and
// not in a value attribute.
std::string textProp(const std::string& name, const std::string& text) {
    return "<property name=\"" + name + "\">" + text + "</property>";
}

class XmlLevelTest : public LevelTest {};

// Each row gives a code with the type, param, two color numbers and tops it must produce. A digit
// can shift the param, as in M1 to 0 and M4 to 3, while M alone gives 4. A second letter can add a
// color: CE is color 4 with color2 2, but in Cx the unknown letter is ignored. Tops are ordered,
// so @D must give 13 before 12. Codes that make no sense, such as ? or -x, become the empty type 0
// and are not an error.
TEST_F(XmlLevelTest, CellCodes) {
    const struct {
        const char* text;
        int type, param, color, color2;
        std::vector<int> tops;
    } cases[] = {
        {"0", 0, 0, 0, 0, {}},     {"", 0, 0, 0, 0, {}},        {"?", 0, 0, 0, 0, {}},
        {"+-", 19, 2, 0, 0, {}},   {"+1", 19, 0, 0, 0, {}},     {"+5", 21, 0, 0, 0, {}},
        {"+", 0, 0, 0, 0, {}},     {"-1", 19, 1, 0, 0, {}},     {"-x", 0, 0, 0, 0, {}},
        {"@D", 1, 0, 0, 0, {13, 12}}, {"@R", 20, 2, 0, 0, {}},  {"@2", 1, 0, 0, 0, {12, 1}},
        {"@", 1, 0, 0, 0, {12}},   {"@x", 1, 0, 0, 0, {12}},
        {"A", 1, 0, 1, 0, {}},     {"B", 1, 0, 3, 0, {}},       {"C", 1, 0, 4, 0, {}},
        {"D", 1, 0, 6, 0, {}},     {"E", 1, 0, 2, 0, {}},       {"A2", 1, 0, 1, 0, {1}},
        {"CE", 1, 0, 4, 2, {}},    {"Cx", 1, 0, 4, 0, {}},
        {"G", 4, 0, 0, 0, {}},     {"H", 7, 0, 0, 0, {}},       {"J", 17, 0, 0, 0, {}},
        {"K", 1, 0, 9, 0, {17}},   {"L", 11, 0, 0, 0, {}},
        {"M1", 12, 0, 0, 0, {}},   {"M4", 12, 3, 0, 0, {}},     {"M", 12, 4, 0, 0, {}},
        {"N", 14, 0, 0, 0, {}},    {"O", 18, 0, 0, 0, {}},      {"P", 2, 0, 0, 0, {}},
        {"Q", 58, 0, 0, 0, {}},    {"R1", 20, 0, 0, 0, {}},     {"R2", 20, 3, 0, 0, {}},
        {"R", 20, 0, 0, 0, {}},    {"T", 59, 0, 0, 0, {}},      {"V", 57, 0, 0, 0, {}},
        {"W", 55, 0, 0, 0, {}},    {"X", 16, 0, 0, 0, {}},      {"Y", 56, 0, 0, 0, {}},
        {"Z1", 60, 0, 0, 0, {}},   {"Z5", 64, 0, 0, 0, {}},     {"Z6", 66, 0, 0, 0, {}},
        {"Z8", 15, 0, 0, 0, {}},   {"Z9", 6, 0, 0, 0, {}},      {"Z", 6, 0, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        BubbleConfigData cell = LevelDataStore::parseCellCode(c.text);
        EXPECT_EQ(cell.type, c.type);
        EXPECT_EQ(cell.param, c.param);
        EXPECT_EQ(game::toInt(cell.color), c.color);
        EXPECT_EQ(game::toInt(cell.color2), c.color2);
        EXPECT_EQ(topKinds(cell), c.tops);
        // A code says nothing about position. Column and row stay 0 here and are filled in when
        // the elements list is read.
        EXPECT_EQ(cell.column, 0);
        EXPECT_EQ(cell.row, 0);
    }
    // The param of @M is only checked to lie in 0 to 3, because the numbers that follow a given
    // seed differ between C libraries.
    std::srand(5);
    int param = LevelDataStore::parseCellCode("@M").param;
    EXPECT_GE(param, 0);
    EXPECT_LT(param, 4);
}

// The part after the colon counts in different ways. boss:12 sets mode 7 and boss target 12, and
// plain boss leaves the target at 0. path:all is mode 1, yet path:5 falls back to mode 0. The
// number in baby:3 never reaches bossTarget.
TEST_F(XmlLevelTest, Targets) {
    const struct {
        const char* target;
        int mode, bossTarget;
    } cases[] = {{"baby:all", 2, 0}, {"baby:3", 2, 0}, {"boss", 7, 0}, {"boss:12", 7, 12}, {"bubble:all", 0, 0},
                 {"wheel:1", 6, 0}, {"path:all", 1, 0}, {"path:5", 0, 0}, {"bubble", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        ASSERT_TRUE(LevelDataStore::parseXmlLevel(1, xmlLevel(prop("target", c.target) + textProp("elements", "A;B;C"))));
        EXPECT_EQ(LevelDataStore::mode, c.mode);
        // All cases parse into the same store, so the bubble:all case right after boss:12 also
        // proves that the 12 is cleared.
        EXPECT_EQ(LevelDataStore::bossThrowSettings.bossTarget, c.bossTarget);
    }
}

TEST_F(XmlLevelTest, GemGoalOfBabyLevels) {
    // "baby:all" adds no gem; "baby:3" tops the counted gems up to three on plain color cells.
    ASSERT_TRUE(LevelDataStore::parseXmlLevel(1, xmlLevel(prop("target", "baby:all") + textProp("elements", "A;B;C;D;E;A"))));
    for (const auto& cell : LevelDataStore::bubbleCoinfigDatas) EXPECT_FALSE(cell.hasTop(BubbleTopKind::Gem));
    // Chance decides which cells receive the gems. The total must be 3 for any seed.
    std::srand(1);
    ASSERT_TRUE(LevelDataStore::parseXmlLevel(1, xmlLevel(prop("target", "baby:3") + textProp("elements", "A2;G;C;D;E;A"))));
    int gems = 0;
    for (const auto& cell : LevelDataStore::bubbleCoinfigDatas) gems += cell.hasTop(BubbleTopKind::Gem);
    EXPECT_EQ(gems, 3);
    EXPECT_FALSE(LevelDataStore::bubbleCoinfigDatas[1].hasTop(BubbleTopKind::Gem)) << "type 4 takes no gem";
    // A goal larger than the cells that can carry a gem ends when they are used up.
    ASSERT_TRUE(LevelDataStore::parseXmlLevel(1, xmlLevel(prop("target", "baby:50") + textProp("elements", "A;G;C;0;0;0"))));
    gems = 0;
    for (const auto& cell : LevelDataStore::bubbleCoinfigDatas) gems += cell.hasTop(BubbleTopKind::Gem);
    // Only A and C can carry a gem here. G is type 4 and the three 0 codes are empty cells, so a
    // goal of 50 ends at 2 instead of searching on forever.
    EXPECT_EQ(gems, 2);
}

// The two color lists treat unknown entries differently. In chance, X stays in the list as color
// 0, so A, D, X, E give 1, 6, 0, 2. In seqs, DD and F are dropped, so six entries leave the four
// colors 1, 5, 2, 3. The comma at the end of chance adds no entry.
TEST_F(XmlLevelTest, ColorListsAndChargeBars) {
    ASSERT_TRUE(LevelDataStore::parseXmlLevel(
        5, xmlLevel(prop("chance", "A:30,D:20,X:5,E:1,") + prop("partner", "C:1,CD:1") + textProp("seqs", "A;D;E;DD;F;B") +
                    textProp("elements", "A;B;C"))));
    EXPECT_EQ(colorNumbers(LevelDataStore::randomColors), (std::vector<int>{1, 6, 0, 2})) << "D is pink in chance";
    EXPECT_EQ(colorNumbers(LevelDataStore::orderColors), (std::vector<int>{1, 5, 2, 3})) << "and purple in seqs";
    EXPECT_EQ(colorNumbers(LevelDataStore::tmpColors), (std::vector<int>{1, 5, 2, 3}));
    EXPECT_EQ(LevelDataStore::boosterFills, (std::array<float, 4>{20, 10, 0, 0}));
    ASSERT_TRUE(LevelDataStore::parseXmlLevel(4, xmlLevel(prop("partner", "D:2") + textProp("elements", "A"))));
    // The 20 and 10 of the level before must be gone: D:2 fills the third slot with 7 and leaves
    // the others at 0.
    EXPECT_EQ(LevelDataStore::boosterFills, (std::array<float, 4>{0, 0, 7, 0}));
    // This level names no star scores, and the list then holds the thirds of 10000, rounded down.
    EXPECT_EQ(LevelDataStore::starScores, (std::vector<int>{3333, 6666, 10000}));
}

// Cells fill each row from the left before the next begins. At width 10, index 22 lands in column
// 22 % 10 = 2 and row 22 / 10 = 2. Three rows hold 30 cells, so a 31st would need row 3 and the
// whole parse fails.
TEST_F(XmlLevelTest, ElementsFillRowsOfTheWidth) {
    std::string elements;
    for (int i = 0; i < 30; ++i) elements += i ? ";A" : "A";
    ASSERT_TRUE(LevelDataStore::parseXmlLevel(1, xmlLevel(textProp("elements", elements + ";"), 10, 3)))
        << "the empty token after a trailing ';' is no cell";
    ASSERT_EQ(LevelDataStore::bubbleCoinfigDatas.size(), 30u);
    EXPECT_EQ(LevelDataStore::bubbleCoinfigDatas[22].column, 2);
    EXPECT_EQ(LevelDataStore::bubbleCoinfigDatas[22].row, 2);
    EXPECT_EQ(LevelDataStore::cx, 10);
    EXPECT_EQ(LevelDataStore::cy, 3);
    EXPECT_FALSE(LevelDataStore::parseXmlLevel(1, xmlLevel(textProp("elements", elements + ";A"), 10, 3)))
        << "a bubble past the last row";
}

// Entry n of an overlay list belongs to cell n, and an empty entry skips its cell. In
// h;hh;x;;h;h;h only cells 0, 4 and 5 get kind 11: hh and x are unknown, and the seventh entry has
// no cell. Tops pile up in the order of the properties, so moving one textProp changes the
// expected vectors.
TEST_F(XmlLevelTest, OverlayListsApplyToTheCellsReadSoFar) {
    ASSERT_TRUE(LevelDataStore::parseXmlLevel(
        1, xmlLevel(textProp("helpers", "h") + textProp("elements", "A1;B;C;D;E;A") + textProp("helpers", "h;hh;x;;h;h;h") +
                    textProp("frozens", "a;a") + textProp("switchs", "e;c;d") + textProp("chameleons", ";;;m") +
                    textProp("producers", "j;i") + textProp("unionCoverings", ";;n;o") + textProp("masks", ";;;;k") +
                    textProp("locks", ";;;;;g") + textProp("flyings", "f") + textProp("coverings", ";b") +
                    textProp("wings", ";;l") + textProp("dCoverings", ";;;p"), 3, 2)));
    const auto& cells = LevelDataStore::bubbleCoinfigDatas;
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(topKinds(cells[0]), (std::vector<int>{11, 3, 14, 16, 0})) << "the helpers before the elements had no cell";
    // The switchs letters also set the param: e gives 2, c gives 0 and d gives 1 on the first
    // three cells.
    EXPECT_EQ(cells[0].param, 2);
    EXPECT_EQ(topKinds(cells[1]), (std::vector<int>{3, 14, 15, 2}));
    EXPECT_EQ(cells[1].param, 0);
    EXPECT_EQ(topKinds(cells[2]), (std::vector<int>{14, 21, 19}));
    EXPECT_EQ(cells[2].param, 1);
    // Cell 3 is hit by m, o and p but gains just two tops, because one of the letters changes its
    // type to 25 instead.
    EXPECT_EQ(topKinds(cells[3]), (std::vector<int>{20, 22}));
    EXPECT_EQ(cells[3].type, 25);
    EXPECT_EQ(topKinds(cells[4]), (std::vector<int>{11, 18}));
    EXPECT_EQ(topKinds(cells[5]), (std::vector<int>{11, 5}));
}

// The board is 3 columns by 4 rows, 12 cells. Each pass but the last adds a copy of the first
// rows, and the last adds the whole board, so loop 2 with 3 passes gives 6 + 6 + 12 = 24 cells. cy
// is the height times the passes, 4 * 3 = 12, even though those cells end at row 7.
TEST_F(XmlLevelTest, LoopRepeatsTheFirstRows) {
    const struct {
        const char* loop;
        int rows;
        size_t cells;
    } cases[] = {
        {"<property name=\"loop\" value=\"2\" times=\"0\"/>", 12, 6 * 2 + 12},  // times below 1: 3
        {"<property name=\"loop\" value=\"1\" times=\"4\"/>", 4, 12},                  // loop 1: nothing
        {"<property name=\"loop\" value=\"4\" times=\"2\"/>", 8, 24},
        {"<property name=\"loop\" value=\"9\" times=\"2\"/>", 8, 24},                  // block capped at the board
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loop);
        ASSERT_TRUE(LevelDataStore::parseXmlLevel(1, xmlLevel(textProp("elements", "A;B;C;A;B;C;A;B;C;A;B;C") + c.loop, 3, 4)));
        EXPECT_EQ(LevelDataStore::cy, c.rows);
        EXPECT_EQ(LevelDataStore::bubbleCoinfigDatas.size(), c.cells);
        // cy may be larger than the rows in use, so it is tested as an upper bound only.
        for (const auto& cell : LevelDataStore::bubbleCoinfigDatas) EXPECT_LT(cell.row, LevelDataStore::cy);
    }
    // With loop 2 and 3 passes: rows 0-1 at 0-1 and 2-3, then the whole board from row 4.
    ASSERT_TRUE(LevelDataStore::parseXmlLevel(
        1, xmlLevel(textProp("elements", "A;B;C;D;E;A;B;C;D;E;A;B") + "<property name=\"loop\" value=\"2\"/>", 3, 4)));
    // Indices 0 to 5 are the first pass, 6 to 11 its copy two rows lower, and 12 to 23 the whole
    // board four rows lower. The letters repeat every five cells, so without the copy cell 6 would
    // be a B and the color check would fail.
    const auto& cells = LevelDataStore::bubbleCoinfigDatas;
    ASSERT_EQ(cells.size(), 24u);
    EXPECT_EQ(cells[6].row, 2);
    EXPECT_EQ(cells[6].color, cells[0].color);
    EXPECT_EQ(cells[12].row, 4);
    EXPECT_EQ(cells[23].row, 7);
}

// badBubble is written as a cell code, so C2 gives type 1, blue and top 1, just as it would in the
// elements list. The move property ends up in bottomBubbleCounts.
TEST_F(XmlLevelTest, BossThrowSettings) {
    ASSERT_TRUE(LevelDataStore::parseXmlLevel(1, xmlLevel(prop("target", "boss:9") + prop("bossAvgJumpRows", "3") +
                                                          prop("badBubbleCount", "2") + prop("badBubble", "C2") +
                                                          prop("move", "31") + textProp("elements", "A;V"))));
    const auto& boss = LevelDataStore::bossThrowSettings;
    EXPECT_EQ(boss.bossTarget, 9);
    EXPECT_EQ(boss.bossAvgJumpRows, 3);
    EXPECT_EQ(boss.badBubbleCount, 2);
    EXPECT_EQ(boss.badBubble.type, 1);
    EXPECT_EQ(boss.badBubble.color, BubbleColors::Blue);
    EXPECT_EQ(topKinds(boss.badBubble), (std::vector<int>{1}));
    EXPECT_EQ(LevelDataStore::bottomBubbleCounts, 31);
    // The next level has no boss block: nothing of this one remains.
    ASSERT_TRUE(LevelDataStore::parseXmlLevel(1, xmlLevel(textProp("elements", "A"))));
    EXPECT_EQ(LevelDataStore::bossThrowSettings.bossTarget, 0);
    EXPECT_EQ(LevelDataStore::bottomBubbleCounts, 0);
    EXPECT_EQ(LevelDataStore::mode, 0);
}

// The tag names are free: the root is r, and the elements list is taken from a tag called other
// because of its name attribute. The property x means nothing itself and only marks where reading
// begins.
TEST_F(XmlLevelTest, PropertiesStartAtTheFirstPropertyElement) {
    ASSERT_TRUE(LevelDataStore::parseXmlLevel(
        1, "<r width=\"2\" height=\"1\"><move value=\"9\"/><property name=\"x\"/><other name=\"elements\">A;B</other></r>"));
    EXPECT_EQ(LevelDataStore::bubbleCoinfigDatas.size(), 2u) << "any element after the first property counts";
    EXPECT_EQ(LevelDataStore::bottomBubbleCounts, 0) << "elements before it do not";
}

// The level number is appended to flash/milk to find the file, so 2001 reads flash/milk2001.
TEST_F(XmlLevelTest, LoadsTheFileOfTheLevelNumber) {
    installLevel("flash/milk2001", readFixture("xml_basic.xml"));
    // The seed comes before loading, since reading a level in mode 2 can place gems by chance.
    std::srand(3);
    ASSERT_TRUE(LevelDataStore::loadXmlLevel(2001));
    EXPECT_EQ(LevelDataStore::cx, 11);
    EXPECT_EQ(LevelDataStore::cy, 4);
    EXPECT_EQ(LevelDataStore::mode, 2);
    EXPECT_EQ(LevelDataStore::bottomBubbleCounts, 28);
    EXPECT_EQ(LevelDataStore::bubbleCoinfigDatas.size(), 44u);
    int gems = 0;
    for (const auto& cell : LevelDataStore::bubbleCoinfigDatas) gems += cell.hasTop(BubbleTopKind::Gem);
    EXPECT_EQ(gems, 4);
    EXPECT_EQ(colorNumbers(LevelDataStore::randomColors), (std::vector<int>{1, 3, 4, 2}));
    EXPECT_EQ(LevelDataStore::boosterFills, (std::array<float, 4>{20, 10, 7, 0}));
    // Nothing was installed for 2002, so the load has to report failure.
    EXPECT_FALSE(LevelDataStore::loadXmlLevel(2002));
}

}  // namespace
}  // namespace leveltest
