/*
 * Checks how the text of a keyword level turns into the static record on LevelDataStore. Text goes
 * in through parseKeywordLevel, or through loadKeywordLevel from an installed file, and the tests
 * then read the result from static members such as mode, starScores and bubbles. A line counts
 * either as a setting named by its keyword or, from six tokens up, as a row of the grid. The
 * record outlives a single parse, so the tests that load several levels in a row depend on each
 * load starting clean.
 */
#include <functional>

#include "tests/game/level/LevelTestFixture.h"

namespace leveltest {
namespace {

using game::LevelDataStore;

class KeywordLevelTest : public LevelTest {
protected:
    // Parses `header` followed by one grid row so the level is loadable.
    static bool parseWithGrid(const std::string& header, int level = 1) {
        // The added row has six cells because five tokens are not taken as a grid row. An empty
        // header only leaves a blank first line, which the parser accepts.
        return LevelDataStore::parseKeywordLevel(level, header + "\n1 1 1 1 1 1\n");
    }
};

// Only the last STARS number counts: the first two scores are one third and two thirds of it,
// divided before doubling. So 100 gives 33, 66 and 100, and 2147483647 gives 715827882 and
// 1431655764, where doubling first would not fit an int. LIMIT uses its second number, so "LIMIT
// 30" leaves the count at 0.
TEST_F(KeywordLevelTest, KeywordLines) {
    // RANDOMCOLOR is positional: a non-zero flag in place n adds color number n, so 0/0/0/0/1/2
    // gives 5 and 6. OrderColor maps r, y, g, b to 1, 2, 3, 4 and drops the unknown x. A second
    // OrderColor line appends to the list, whereas a second MODE replaces the first.
    const struct {
        const char* line;
        std::function<void()> check;
    } cases[] = {
        {"STARS 500/1000/3000", [] { EXPECT_EQ(LevelDataStore::starScores, (std::vector<int>{1000, 2000, 3000})); }},
        {"STARS 0/0/100", [] { EXPECT_EQ(LevelDataStore::starScores, (std::vector<int>{33, 66, 100})); }},
        {"STARS -7/0/-100", [] { EXPECT_EQ(LevelDataStore::starScores, (std::vector<int>{-33, -66, -100})); }},
        {"STARS 0/0/2147483647", [] { EXPECT_EQ(LevelDataStore::starScores, (std::vector<int>{715827882, 1431655764, 2147483647})); }},
        {"STARS 7", [] { EXPECT_TRUE(LevelDataStore::starScores.empty()); }},
        {"LIMIT 30", [] { EXPECT_EQ(LevelDataStore::bottomBubbleCounts, 0); }},
        {"LIMIT 0/30", [] { EXPECT_EQ(LevelDataStore::bottomBubbleCounts, 30); }},
        {"LIMIT 0/30\r", [] { EXPECT_EQ(LevelDataStore::bottomBubbleCounts, 30); }},
        {"RANDOMCOLOR 1/0/1/1/0/0", [] { EXPECT_EQ(colorNumbers(LevelDataStore::randomColors), (std::vector<int>{1, 3, 4})); }},
        {"RANDOMCOLOR 0/0/0/0/1/2", [] { EXPECT_EQ(colorNumbers(LevelDataStore::randomColors), (std::vector<int>{5, 6})); }},
        {"OrderColor rrbyx", [] { EXPECT_EQ(colorNumbers(LevelDataStore::orderColors), (std::vector<int>{1, 1, 4, 2})); }},
        {"OrderColor gb\nOrderColor r", [] { EXPECT_EQ(colorNumbers(LevelDataStore::orderColors), (std::vector<int>{3, 4, 1})); }},
        {"MODE 3", [] { EXPECT_EQ(LevelDataStore::mode, 3); }},
        {"mode 3", [] { EXPECT_EQ(LevelDataStore::mode, 0); }},
        {"MODE 3\nMODE 5", [] { EXPECT_EQ(LevelDataStore::mode, 5); }},
        {"MODE 4 a b c", [] { EXPECT_EQ(LevelDataStore::mode, 4); }},
        {"DIFFICULT 2", [] { EXPECT_EQ(LevelDataStore::difficulty, 2); }},
        {"DIFFICULT x", [] { EXPECT_EQ(LevelDataStore::difficulty, 0); }},
        {"SIZE 12/9", [] {
             EXPECT_EQ(LevelDataStore::cx, 12);
             EXPECT_EQ(LevelDataStore::cy, 9);
         }},
        {"SIZE 12", [] {
             EXPECT_EQ(LevelDataStore::cx, 6) << "no SIZE: the grid's own shape";
             EXPECT_EQ(LevelDataStore::cy, 1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The cases share one record: "MODE 3" runs right before "mode 3", whose expected 0 would
        // fail on a leftover 3.
        LevelDataStore::resetRecord();
        ASSERT_TRUE(parseWithGrid(c.line));
        c.check();
    }
}

// Tokens are split at single spaces and read as code/extra, with 0 for a part that is empty or
// absent. In the last row the double space makes an empty cell, so the codes begin 62, 0, 7 and
// the extras 6, 0, -1. A sign and a trailing carriage return do not spoil a number.
TEST_F(KeywordLevelTest, GridRowsOfCodesAndExtras) {
    const struct {
        const char* row;
        std::vector<int> codes, extras;
    } cases[] = {
        {"1 2/3 0 5 5 5", {1, 2, 0, 5, 5, 5}, {0, 3, 0, 0, 0, 0}},
        {"4/ 1 1 1 1 1", {4, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}},
        {"1  1 1 1 1 1", {1, 0, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0, 0}},  // two spaces: an empty cell
        {"62/6  7/-1 1 +1 1\r", {62, 0, 7, 1, 1, 1}, {6, 0, -1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(LevelDataStore::parseKeywordLevel(1, c.row));
        ASSERT_EQ(LevelDataStore::bubbles.size(), 1u);
        EXPECT_EQ(LevelDataStore::bubbles[0], c.codes);
        EXPECT_EQ(LevelDataStore::bubbleExtras[0], c.extras);
    }
}

// "MODE 2 1 1 1" has five tokens and so is still read as a setting, while the five ones add no
// row. That leaves the row of twos as bubbles[0].
TEST_F(KeywordLevelTest, FiveTokensNeverMakeAGridRow) {
    ASSERT_TRUE(LevelDataStore::parseKeywordLevel(1, "1 1 1 1 1\nMODE 2 1 1 1\n2 2 2 2 2 2\n"));
    ASSERT_EQ(LevelDataStore::bubbles.size(), 1u);
    EXPECT_EQ(LevelDataStore::bubbles[0][0], 2);
    EXPECT_EQ(LevelDataStore::mode, 2);
}

// Rows of 6, 8 and 7 cells all end up 8 wide, the added cells holding 0 in both tables, so one
// column index is valid in every row.
TEST_F(KeywordLevelTest, ShorterLaterRowsArePaddedToTheWidestRow) {
    ASSERT_TRUE(LevelDataStore::parseKeywordLevel(1, "1 1 1 1 1 1\n2 2 2 2 2 2 2 2\n3 3 3 3 3 3 3\n"));
    for (size_t r = 0; r < 3; ++r) {
        ASSERT_EQ(LevelDataStore::bubbles[r].size(), 8u) << r;
        ASSERT_EQ(LevelDataStore::bubbleExtras[r].size(), 8u) << r;
    }
    EXPECT_EQ(LevelDataStore::bubbles[0][7], 0);
    EXPECT_EQ(LevelDataStore::bubbles[1][7], 2);
}

// Slot 0 is filled from level 5 on and slot 2 from level 11 on; 4 and 10 are the last levels below
// those limits. The fills come from the level argument, not from the text.
TEST_F(KeywordLevelTest, ChargeBarsFollowTheLevelNumber) {
    const struct {
        int level;
        float slot0, slot2;
    } cases[] = {{4, 0, 0}, {5, 20, 0}, {10, 20, 0}, {11, 20, 7}};
    for (const auto& c : cases) {
        ASSERT_TRUE(parseWithGrid("", c.level));
        EXPECT_EQ(LevelDataStore::boosterFills, (std::array<float, 4>{c.slot0, 0, c.slot2, 0})) << c.level;
    }
}

TEST_F(KeywordLevelTest, ALoadStartsFromAnEmptyRecord) {
    // What the previous level set must not leak into a level whose file does not set it.
    ASSERT_TRUE(parseWithGrid("MODE 4\nLIMIT 0/30\nSTARS 0/0/900\nOrderColor rr"));
    // No line of the text above fills these two, so they are set by hand to show that the next
    // load clears them as well.
    LevelDataStore::bubbleDatas.push_back({});
    LevelDataStore::bossSettings.bossCell = {3, 4};
    ASSERT_TRUE(parseWithGrid("DIFFICULT 1"));
    EXPECT_EQ(LevelDataStore::mode, 0);
    EXPECT_EQ(LevelDataStore::bottomBubbleCounts, 0);
    EXPECT_TRUE(LevelDataStore::starScores.empty());
    EXPECT_TRUE(LevelDataStore::orderColors.empty());
    EXPECT_TRUE(LevelDataStore::bubbleDatas.empty());
    EXPECT_EQ(LevelDataStore::bossSettings.bossCell, engine::Vec2(-1, -1));
}

TEST_F(KeywordLevelTest, LoadsTheFileOfTheLevelNumber) {
    installLevel("cairo/cool_12.data", readFixture("keyword_basic.txt"));
    ASSERT_TRUE(LevelDataStore::loadKeywordLevel(12));
    EXPECT_EQ(LevelDataStore::mode, 0);
    EXPECT_EQ(LevelDataStore::cx, 12);
    EXPECT_EQ(LevelDataStore::cy, 4);
    EXPECT_EQ(LevelDataStore::bottomBubbleCounts, 25);
    EXPECT_EQ(LevelDataStore::starScores, (std::vector<int>{1000, 2000, 3000}));
    EXPECT_EQ(LevelDataStore::difficulty, 1);
    EXPECT_EQ(colorNumbers(LevelDataStore::orderColors), (std::vector<int>{1, 4}));
    EXPECT_EQ(colorNumbers(LevelDataStore::randomColors), (std::vector<int>{1, 2, 4}));
    ASSERT_EQ(LevelDataStore::bubbles.size(), 4u);
    EXPECT_EQ(LevelDataStore::bubbles[1][1], 11) << "a gem bubble";
    EXPECT_EQ(LevelDataStore::bubbleExtras[1][1], 6) << "iced";
    EXPECT_EQ(LevelDataStore::bubbles[3][11], 0);
    EXPECT_FALSE(LevelDataStore::loadKeywordLevel(13)) << "no such file";
}

}  // namespace
}  // namespace leveltest
