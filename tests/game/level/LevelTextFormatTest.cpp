/*
 * Checks the line-based level text in both directions: parsing it into the static record of
 * LevelDataStore, and writing that record back as a string or as files. A test parses text or sets
 * record fields directly, then looks at the same static fields or at files under the temporary
 * folders. Many expected rows follow from the start line rule: an even row count without an SL
 * line lowers every grid_y by one and drops the cells of row 0. Text without a remaining cell
 * fails to load, which is why even the tests of settings lines carry a B line.
 */
#include "tests/game/level/LevelTestFixture.h"

namespace leveltest {
namespace {

using game::BubbleData;
using game::LevelDataStore;

// Takes the parts in the order of a B line. The defaults match the common tail 0/0/-1/-1, so
// cell(3, 4, 1) stands for B 3/4/1/0/0/-1/-1.
BubbleData cell(int x, int y, int type, int sub = 0, int data = 0, int overlay = -1, int group = -1) {
    BubbleData d;
    d.grid_x = x;
    d.grid_y = y;
    d.typeID = type;
    d.normalBubbleSubType = sub;
    d.dataValue = data;
    d.overlays = overlay;
    d.randomBubbleId = group;
    return d;
}

// Gives one plain cell in column 1 for each row from 0 to rows - 1, so a row lost to the shift
// shows up as exactly one cell fewer.
std::string rowsOf(int rows) {
    std::string text;
    for (int y = 0; y < rows; ++y) text += "B 1/" + std::to_string(y) + "/1/0/0/-1/-1\n";
    return text;
}

class LevelTextTest : public LevelTest {};

TEST_F(LevelTextTest, CellLines) {
    // Row 5 makes cy 5 + 1 = 6, which is even, so rows 5 and 2 are stored as 4 and 1. The line of
    // six parts is skipped without failing the load, and the eighth part of the last line, 99, is
    // ignored.
    ASSERT_TRUE(LevelDataStore::parseLevelText(1, "B 3/5/1/0/0/-1/-1\nB 3/5/1/0/0/-1\nB 4/2/70/51/9/87/3/99\n"));
    ASSERT_EQ(LevelDataStore::bubbleDatas.size(), 2u) << "six parts are no cell";
    EXPECT_EQ(LevelDataStore::cy, 6) << "raised by the highest row";
    EXPECT_EQ(LevelDataStore::cx, 12);
    EXPECT_EQ(LevelDataStore::startLine, 1) << "six rows are even";
    EXPECT_EQ(LevelDataStore::bubbleDatas[0], cell(3, 4, 1, 0, 0, -1, -1)) << "so every row is one lower";
    EXPECT_EQ(LevelDataStore::bubbleDatas[1], cell(4, 1, 70, 51, 9, 87, 3));
}

// A line's key ends at its first space and its value at the next; a cell needs seven parts.
TEST_F(LevelTextTest, KeysAndValuesAreCutAtSpacesWhereverTheLineEnds) {
    const struct {
        const char* label;
        const char* text;
        size_t cells;
    } cases[] = {
        {"words after the value", "B 4/5/1/0/0/-1/-1\nB 3/5/1/0/0/-1/-1 and more\n", 2},
        {"two spaces leave an empty value", "B  4/5/1/0/0/-1/-1\nB 3/5/1/0/0/-1/-1\n", 1},
        {"no newline after the last line", "B 4/5/1/0/0/-1/-1\nB 3/5/1/0/0/-1/-1", 2},
        {"a key alone", "B\nB 3/5/1/0/0/-1/-1\n\n", 1},
        {"a value with a trailing space", "B 3/5/1/0/0/-1/-1 \n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(LevelDataStore::parseLevelText(1, c.text));
        EXPECT_EQ(LevelDataStore::bubbleDatas.size(), c.cells);
        // The 3/5 cell is the last or only one kept in every case, so back() finds it whatever
        // happened to the line before it.
        EXPECT_EQ(LevelDataStore::bubbleDatas.back(), cell(3, 4, 1, 0, 0, -1, -1)) << "one row lower: six rows";
    }
}

TEST_F(LevelTextTest, StartLineRule) {
    // An SL line overrides the parity rule both ways: 0 keeps all ten rows, while 1 shifts nine
    // rows and leaves eight. The last SL wins, and an S line after it does not bring the parity
    // rule back.
    const struct {
        std::string text;
        int startLine;
        int lowestRow;  // grid_y of the first cell after the rule
        size_t cells;
    } cases[] = {
        {"S 12/9\n" + rowsOf(9), 0, 0, 9},
        // Even rows shift every row down; the stored row 0 falls off the board.
        {"S 12/10\n" + rowsOf(10), 1, 0, 9},
        {"S 12/10\nSL 0\n" + rowsOf(10), 0, 0, 10},
        {"S 12/9\nSL 1\n" + rowsOf(9), 1, 0, 8},
        {"SL 1\nSL 0\nS 12/10\n" + rowsOf(10), 0, 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 16));
        ASSERT_TRUE(LevelDataStore::parseLevelText(1, c.text));
        EXPECT_EQ(LevelDataStore::startLine, c.startLine);
        ASSERT_EQ(LevelDataStore::bubbleDatas.size(), c.cells);
        EXPECT_EQ(LevelDataStore::bubbleDatas[0].grid_y, c.lowestRow);
    }
}

TEST_F(LevelTextTest, SettingLines) {
    // R13 lies past the last group, 12, and is ignored without failing the load. The cell in row 0
    // does not lower the seven rows given by the S line.
    ASSERT_TRUE(LevelDataStore::parseLevelText(1,
        "M 3\nS 10/7\nL 0/33\nST 1/2/301\nRC 1/2/4\nOC 4/4/1\nR0 1/2\nR12 5\nR13 6\nRG 1/0/1\nW 2\nB 0/0/1/0/0/-1/-1\n"));
    EXPECT_EQ(LevelDataStore::mode, 3);
    EXPECT_EQ(LevelDataStore::cx, 10);
    EXPECT_EQ(LevelDataStore::cy, 7);
    EXPECT_EQ(LevelDataStore::bottomBubbleCounts, 33);
    // Only the third star value is taken from the line. The others become one and two thirds of
    // it, rounded down: 301 gives 100 and 200, not the written 1 and 2.
    EXPECT_EQ(LevelDataStore::starScores, (std::vector<int>{100, 200, 301}));
    EXPECT_EQ(colorNumbers(LevelDataStore::randomColors), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(colorNumbers(LevelDataStore::orderColors), (std::vector<int>{4, 4, 1}));
    // One OC line fills both orderColors and tmpColors, duplicates and order kept.
    EXPECT_EQ(colorNumbers(LevelDataStore::tmpColors), (std::vector<int>{4, 4, 1}));
    EXPECT_EQ(colorNumbers(LevelDataStore::groupRandomColors[0]), (std::vector<int>{1, 2}));
    EXPECT_EQ(colorNumbers(LevelDataStore::groupRandomColors[12]), (std::vector<int>{5}));
    EXPECT_EQ(LevelDataStore::groupRandomIsGlobal, (std::array<bool, 13>{true, false, true}));
    EXPECT_EQ(LevelDataStore::boosterFills[1], 0) << "only W 1 switches slot 1";
}

TEST_F(LevelTextTest, GlobalGroupsTakeAtMostThirteenValues) {
    // The line holds more values than the array has places; the surplus must be dropped rather
    // than written past its end.
    ASSERT_TRUE(LevelDataStore::parseLevelText(1, "RG 1/1/1/1/1/1/1/1/1/1/1/1/1/1/1\nB 0/0/1/0/0/-1/-1\n"));
    for (bool global : LevelDataStore::groupRandomIsGlobal) EXPECT_TRUE(global);
}

TEST_F(LevelTextTest, ChargeBars) {
    // Slot 0 is filled at level 5 but not at 4, and slot 2 at level 8 but not at 7, whatever W
    // says. Slot 1 needs W 1, and a later W 0 does not empty it again.
    const struct {
        int level;
        const char* w;
        std::array<float, 4> fills;
    } cases[] = {{4, "W 0", {0, 0, 0, 0}}, {5, "W 1", {20, 10, 0, 0}}, {8, "W 2", {20, 0, 7, 0}}, {7, "W 1\nW 0", {20, 10, 0, 0}}};
    for (const auto& c : cases) {
        ASSERT_TRUE(LevelDataStore::parseLevelText(c.level, std::string(c.w) + "\nB 0/0/1/0/0/-1/-1\n"));
        EXPECT_EQ(LevelDataStore::boosterFills, c.fills) << c.level << " " << c.w;
    }
}

TEST_F(LevelTextTest, ALaterSizeLineCanCutOffCellsAndThatFailsTheLoad) {
    ASSERT_TRUE(LevelDataStore::parseKeywordLevel(1, "1 1 1 1 1 1"));
    // The cell first raises the row count to 6, then the S line sets it to 3. Row 5 is now
    // outside, no cell is left, and the parse fails.
    EXPECT_FALSE(LevelDataStore::parseLevelText(1, "B 3/5/1/0/0/-1/-1\nS 12/3\n"));
    EXPECT_EQ(LevelDataStore::bubbles.size(), 1u) << "the previous level stays whole";
}

TEST_F(LevelTextTest, LevelToTextWritesTheSettingsLinesForTheEditor) {
    ASSERT_TRUE(LevelDataStore::parseLevelText(
        9, "M 5\nS 11/7\nL 0/-4\nST 0/0/90\nRC 1/3\nW 1\nOC 2\nR3 4/5\nRG 0/1\nB 0/0/1/0/0/-1/-1\nB 1/6/2/0/0/-1/-1\n"));
    // Mode and width are not taken from the record here: M 5 comes out as M 2 and width 11 as 12.
    // The RG line is filled up to thirteen values, and no B lines are written.
    EXPECT_EQ(LevelDataStore::levelToText(),
              "M 2\nS 12/7\nL 0/-4\nST 30/60/90\nRC 1/3\nW 1\nOC 2\nR3 4/5\nRG 0/1/0/0/0/0/0/0/0/0/0/0/0\n");
    LevelDataStore::resetRecord();
    EXPECT_EQ(LevelDataStore::levelToText(), "M 2\nS 12/0\nL 0/0\nST 0/0/0\nW 0\nRG 0/0/0/0/0/0/0/0/0/0/0/0/0\n")
        << "empty lists are left out, missing stars written as 0";
}

TEST_F(LevelTextTest, EmptyListsStayEmptyThroughWriteAndParse) {
    ASSERT_TRUE(LevelDataStore::parseLevelText(1, "S 12/3\nB 0/0/1/0/0/-1/-1\n"));
    // levelToText gives no cells, so one is added by hand; without it the second parse would fail.
    std::string text = LevelDataStore::levelToText() + "B 0/0/1/0/0/-1/-1\n";
    ASSERT_TRUE(LevelDataStore::parseLevelText(1, text));
    EXPECT_TRUE(LevelDataStore::randomColors.empty());
    for (const auto& group : LevelDataStore::groupRandomColors) EXPECT_TRUE(group.empty());
}

TEST_F(LevelTextTest, TenColumnFileKeepsColumnsOneToTenShiftedLeft) {
    LevelDataStore::cy = 4;
    LevelDataStore::startLine = 0;
    // The two cells of column 10 differ only in their row, so the parity rule alone decides which
    // one is written. Column 5 becomes 4 and column 10 becomes 9.
    LevelDataStore::bubbleDatas = {cell(0, 0, 1), cell(5, 1, 2), cell(10, 3, 3), cell(10, 2, 3), cell(11, 0, 1)};
    ASSERT_TRUE(LevelDataStore::writeTenColumnLevelText(33));
    std::string written = writable_.read("ZandorimNew10/level33");
    EXPECT_EQ(written.substr(0, 9), "M 2\nS 10/");
    EXPECT_NE(written.find("B 4/1/2/0/0/-1/-1\n"), std::string::npos) << written;
    // Column 10 only where (cy - 1 - row) mod 2 equals the start line: row 3 yes, row 2 no.
    EXPECT_NE(written.find("B 9/3/3/"), std::string::npos);
    EXPECT_EQ(written.find("B 9/2/3/"), std::string::npos);
    EXPECT_EQ(written.find("B 0/0/"), std::string::npos) << "column 0 is dropped";
    EXPECT_EQ(written.find("B 10/"), std::string::npos) << "column 11 is dropped";
}

TEST_F(LevelTextTest, TenColumnRowParityUsesTheSignOfTheDividend) {
    LevelDataStore::cy = 2;
    LevelDataStore::startLine = 1;
    // cy - 1 - grid_y: 1 - 2 = -1, whose remainder -1 never equals a start line of 1.
    LevelDataStore::bubbleDatas = {cell(10, 2, 1), cell(10, 0, 1)};
    // Row 0 gives 2 - 1 - 0 = 1, which equals the start line, so its cell is kept. A remainder
    // that is never negative would turn -1 into 1 and keep row 2 as well.
    ASSERT_TRUE(LevelDataStore::writeTenColumnLevelText(1));
    std::string written = writable_.read("ZandorimNew10/level1");
    EXPECT_EQ(written.find("B 9/2/"), std::string::npos);
    EXPECT_NE(written.find("B 9/0/"), std::string::npos);
}

TEST_F(LevelTextTest, FullFileWritesEveryCellAndReadsBackUnshifted) {
    // SL 0 is needed because ten rows are even; without it row 0 would be shifted away before
    // anything is written.
    ASSERT_TRUE(LevelDataStore::parseLevelText(1, "M 4\nS 11/10\nSL 0\nL 0/20\nST 0/0/600\nRC 1/2\n" + rowsOf(10)));
    ASSERT_TRUE(LevelDataStore::writeLevelTextFile(77, true, {game::BubbleColors::Red, game::BubbleColors::Blue}));
    std::string written = writable_.read("levelsQuorlanUn/level77");
    // Searching backwards from position 0 makes this a prefix test. Unlike levelToText, the file
    // keeps mode 4 and width 11, and it carries the SL line that stops the shift when it is read
    // back.
    EXPECT_EQ(written.rfind("M 4\nS 11/10\nL 0/20\nST 200/400/600\nSL 0\nRC 1/2\nW 1\nOC 1/4\nB 1/0/1/0/0/-1/-1\n", 0), 0u)
        << written;
    EXPECT_EQ(written.find("RG"), std::string::npos);
    // Copied first, because the next parse replaces the record's own list.
    auto before = LevelDataStore::bubbleDatas;
    ASSERT_TRUE(LevelDataStore::parseLevelText(1, written));
    EXPECT_EQ(LevelDataStore::bubbleDatas, before);
    EXPECT_EQ(LevelDataStore::cx, 11);
}

TEST_F(LevelTextTest, WritersReportFailureAndStayInsideTheWritableFolder) {
    // A file where the writer wants a folder: the write cannot succeed.
    ASSERT_TRUE(writable_.write("ZandorimNew10", "not a folder"));
    EXPECT_FALSE(LevelDataStore::writeTenColumnLevelText(5));
    // This writer uses another folder, so the file blocking the first one does not affect it. The
    // record is still empty from SetUp, and writing it succeeds all the same.
    ASSERT_TRUE(LevelDataStore::writeLevelTextFile(-3, false, {}));
    EXPECT_FALSE(writable_.read("levelsQuorlanUn/level-3").empty()) << "negative numbers stay a plain name";
}

TEST_F(LevelTextTest, TextLevelFilesOfBothFamilies) {
    installLevel("pen/deduction851", readFixture("text_basic.txt"));
    installLevel("interface/cover12", readFixture("text_even_rows.txt"));
    ASSERT_TRUE(LevelDataStore::loadTextLevel(851));
    EXPECT_EQ(LevelDataStore::mode, 0);
    EXPECT_EQ(LevelDataStore::cy, 5);
    EXPECT_EQ(LevelDataStore::startLine, 0);
    EXPECT_EQ(LevelDataStore::bottomBubbleCounts, 22);
    EXPECT_EQ(LevelDataStore::bubbleDatas.size(), 14u);
    EXPECT_EQ(LevelDataStore::boosterFills, (std::array<float, 4>{20, 10, 7, 0}));
    EXPECT_EQ(colorNumbers(LevelDataStore::groupRandomColors[1]), (std::vector<int>{2, 3}));
    // Loads over the level read just before, so the values below also show that nothing of level
    // 851 remains in them.
    ASSERT_TRUE(LevelDataStore::loadCoverTextLevel(12));
    EXPECT_EQ(LevelDataStore::startLine, 1);
    EXPECT_EQ(LevelDataStore::cy, 6);
    EXPECT_EQ(LevelDataStore::bubbleDatas.size(), 10u) << "the lowest stored row is shifted off the board";
    EXPECT_FALSE(LevelDataStore::loadTextLevel(852));
    EXPECT_FALSE(LevelDataStore::loadCoverTextLevel(13));
}

TEST_F(LevelTextTest, AZeroByteEndsTheText) {
    std::string text = readFixture("text_basic.txt");
    size_t cut = text.find("B 5/");
    ASSERT_NE(cut, std::string::npos);
    // The zero replaces the B of the first column 5 line before the text is scrambled, so it only
    // appears once the loader has unscrambled the file. Lines before it still count, and
    // everything after it is ignored.
    text[cut] = '\0';
    installLevel("pen/deduction900", text);
    ASSERT_TRUE(LevelDataStore::loadTextLevel(900));
    for (const auto& c : LevelDataStore::bubbleDatas) EXPECT_LT(c.grid_x, 5);
}

}  // namespace
}  // namespace leveltest
