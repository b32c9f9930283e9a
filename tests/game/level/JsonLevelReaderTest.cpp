/*
 * Feeds small JSON levels, built as strings, to the level reader and checks what it leaves in
 * LevelDataStore. That store is static: a parse replaces what the one before it left, so tests
 * parse several levels in a row and read the result after each. Files write colors as digit codes
 * while the store keeps other color numbers, so expectations must say which they mean. The last
 * tests go through installed files and through loosely written text.
 */
#include "tests/game/level/LevelTestFixture.h"

#include <climits>

namespace leveltest {
namespace {

using game::BubbleColors;
using game::BubbleTopKind;
using game::LevelDataStore;

// A JSON level with the given root members added to the required ones.
std::string jsonLevel(const std::string& cells, const std::string& extra = "", int gm = 0, int colors = 0) {
    // The extra text lands right after the "sl" array, so it must begin with its own comma.
    return "{\"q\":20,\"gm\":" + std::to_string(gm) + ",\"gl\":0,\"c\":" + std::to_string(colors) + ",\"g\":[" + cells +
           "],\"sl\":[1,2,900]" + extra + "}";
}
// A cell holds its column and row in "p" and a list of pieces in "b"; piece 0 is the plain bubble,
// with its color code in "c".
std::string colorCell(int column, int row, int code) {
    return "{\"p\":[" + std::to_string(column) + "," + std::to_string(row) + "],\"b\":[{\"id\":0,\"p\":{\"c\":" +
           std::to_string(code) + "}}]}";
}
// Rows 0..rows-1 of one red cell each in column 0.
std::string column0(int rows) {
    std::string cells;
    // The comma goes before each cell but the first, so zero rows give an empty string and still
    // valid JSON.
    for (int r = 0; r < rows; ++r) cells += (r ? "," : "") + colorCell(0, r, 1);
    return cells;
}

class JsonLevelTest : public LevelTest {};

TEST_F(JsonLevelTest, GameModes) {
    // 0 and 1 are kept, and the other numbers here, negative ones included, become mode 2. The
    // exception, 3, gives mode 4 and is covered by BossBlock.
    const struct {
        int gm, mode;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {7, 2}, {-1, 2}};
    for (const auto& c : cases) {
        ASSERT_TRUE(LevelDataStore::parseJsonLevel(1, jsonLevel(colorCell(0, 0, 1), "", c.gm))) << c.gm;
        EXPECT_EQ(LevelDataStore::mode, c.mode) << c.gm;
    }
}

TEST_F(JsonLevelTest, RootSettings) {
    ASSERT_TRUE(LevelDataStore::parseJsonLevel(11, jsonLevel(colorCell(3, 2, 2), ",\"pq\":[1,2,0,5,9,3]")));
    EXPECT_EQ(LevelDataStore::bottomBubbleCounts, 20);
    EXPECT_EQ(LevelDataStore::cx, 11);
    EXPECT_EQ(LevelDataStore::cy, 12) << "boards below twelve rows get twelve";
    // The star scores come from the third "sl" number alone, as thirds of 900; the 1 and 2 before
    // it leave no trace.
    EXPECT_EQ(LevelDataStore::starScores, (std::vector<int>{300, 600, 900}));
    // Codes 1, 2, 5 and 3 become color numbers 1, 4, 5 and 2. The 0 and the 9 name no color and
    // are dropped.
    EXPECT_EQ(colorNumbers(LevelDataStore::orderColors), (std::vector<int>{1, 4, 5, 2}));
    EXPECT_EQ(colorNumbers(LevelDataStore::tmpColors), (std::vector<int>{1, 4, 5, 2}));
    EXPECT_EQ(LevelDataStore::boosterFills, (std::array<float, 4>{20, 0, 7, 0}));
    ASSERT_EQ(LevelDataStore::bubbleCoinfigDatas.size(), 1u);
    EXPECT_EQ(LevelDataStore::bubbleCoinfigDatas[0].column, 3);
    EXPECT_EQ(LevelDataStore::bubbleCoinfigDatas[0].row, 2);
    EXPECT_EQ(LevelDataStore::bubbleCoinfigDatas[0].color, BubbleColors::Blue);
    // Thirteen rows are more than the minimum, so the board keeps its own height. The third
    // booster fill is 0 for this level 10, against 7 for level 11 above.
    ASSERT_TRUE(LevelDataStore::parseJsonLevel(10, jsonLevel(column0(13))));
    EXPECT_EQ(LevelDataStore::cy, 13);
    EXPECT_EQ(LevelDataStore::boosterFills, (std::array<float, 4>{20, 0, 0, 0}));
}

TEST_F(JsonLevelTest, Pieces) {
    // Each case gives the pieces of one cell and the type, parameter, color numbers and tops
    // expected from them. Code 3 turns into color 2. A plain piece with no color, or color 0, gets
    // top 12 instead. Piece 31 adds top 13 unless "sc" names a second color, which then goes into
    // color2; an "sc" of 0 counts as none. For piece 25 the parameter comes from "s", not "d".
    // Tops keep the order of their pieces, and an unknown id such as 99 is passed over.
    const struct {
        const char* pieces;
        int type, param, color, color2;
        std::vector<int> tops;
    } cases[] = {
        {"{\"id\":0,\"p\":{\"c\":3}}", 1, 0, 2, 0, {}},
        {"{\"id\":0}", 1, 0, 0, 0, {12}},
        {"{\"id\":0,\"p\":{\"c\":0}}", 1, 0, 0, 0, {12}},
        {"{\"id\":0,\"p\":{\"d\":4}}", 1, 4, 0, 0, {12}},
        {"{\"id\":31,\"p\":{\"c\":4}}", 1, 0, 3, 0, {13}},
        {"{\"id\":31}", 1, 0, 0, 0, {13, 12}},
        {"{\"id\":31,\"p\":{\"fc\":1,\"sc\":2}}", 1, 0, 0, 4, {12}},
        {"{\"id\":31,\"p\":{\"sc\":0}}", 1, 0, 0, 0, {13, 12}},
        {"{\"id\":3}", 2, 0, 0, 0, {}},          {"{\"id\":5}", 3, 0, 0, 0, {}},
        {"{\"id\":6}", 21, 0, 0, 0, {}},         {"{\"id\":7}", 7, 0, 0, 0, {}},
        {"{\"id\":15}", 11, 0, 0, 0, {}},        {"{\"id\":25,\"p\":{\"d\":2,\"s\":3}}", 12, 3, 0, 0, {}},
        {"{\"id\":26}", 14, 0, 0, 0, {}},        {"{\"id\":36}", 18, 0, 0, 0, {}},
        {"{\"id\":37}", 19, 0, 0, 0, {}},        {"{\"id\":38}", 55, 0, 0, 0, {}},
        {"{\"id\":39}", 17, 0, 0, 0, {}},        {"{\"id\":41}", 15, 0, 0, 0, {}},
        {"{\"id\":42}", 20, 0, 0, 0, {}},        {"{\"id\":43}", 56, 0, 0, 0, {}},
        {"{\"id\":0,\"p\":{\"c\":1}},{\"id\":4},{\"id\":8},{\"id\":14},{\"id\":16},{\"id\":27},{\"id\":34},{\"id\":35},{\"id\":40}",
         1, 0, 1, 0, {2, 0, 11, 5, 14, 3, 15, 16}},
        {"{\"id\":0,\"p\":{\"c\":1}},{\"id\":19}", 1, 0, 1, 0, {1}},
        {"{\"id\":3},{\"id\":5}", 3, 0, 0, 0, {}},  // a later type replaces an earlier one
        {"{\"id\":99},{\"id\":0,\"p\":{\"c\":5}}", 1, 0, 5, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pieces);
        // The cell under test is written first, so entry 0 is the one to compare.
        std::string cell = std::string("{\"p\":[0,0],\"b\":[") + c.pieces + "]}," + colorCell(1, 0, 1);
        ASSERT_TRUE(LevelDataStore::parseJsonLevel(1, jsonLevel(cell)));
        const auto& got = LevelDataStore::bubbleCoinfigDatas[0];
        EXPECT_EQ(got.type, c.type);
        EXPECT_EQ(got.param, c.param);
        // Compared as the store's color number, not as the code in the file.
        EXPECT_EQ(game::toInt(got.color), c.color);
        EXPECT_EQ(game::toInt(got.color2), c.color2);
        std::vector<int> tops;
        for (const auto& top : got.tops) tops.push_back(static_cast<int>(top.kind));
        EXPECT_EQ(tops, c.tops);
    }
}

TEST_F(JsonLevelTest, FirstBossPieceIsTheBoss) {
    // Both cells hold the same piece 21; only their order makes the first type 52 and the second
    // 53. The boss cell is column 2, row 1 of the first.
    std::string cells = "{\"p\":[2,1],\"b\":[{\"id\":21}]},{\"p\":[4,1],\"b\":[{\"id\":21}]}," + colorCell(0, 0, 1);
    ASSERT_TRUE(LevelDataStore::parseJsonLevel(1, jsonLevel(cells)));
    EXPECT_EQ(LevelDataStore::bubbleCoinfigDatas[0].type, 52);
    EXPECT_EQ(LevelDataStore::bubbleCoinfigDatas[1].type, 53);
    EXPECT_EQ(LevelDataStore::bossSettings.bossCell, engine::Vec2(2, 1));
    // The store still holds the boss of the parse before, so this shows that a new parse clears
    // it.
    ASSERT_TRUE(LevelDataStore::parseJsonLevel(1, jsonLevel(colorCell(0, 0, 1))));
    EXPECT_EQ(LevelDataStore::bossSettings.bossCell, engine::Vec2(-1, -1)) << "a level without a boss has no boss cell";
}

TEST_F(JsonLevelTest, Repetition) {
    // Every pass but the last adds only a block of "gl" rows, and the last adds the whole board: 6
    // rows with gl 2 and 3 passes give 2 + 2 + 6 = 10 rows of cells. With gl 0 the block is the
    // board cut to an even number of rows, so 7 rows passed twice give 6 + 7 = 13. The height is
    // counted apart from the cells: it is 6 + 6 + 6 = 18 in the third case, and never below
    // twelve.
    const struct {
        int rows, gl, repeat;
        int finalRows;
        std::vector<int> copiedRows;  // rows of the cells of the new list, in order
    } cases[] = {
        {6, 0, 2, 12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {7, 0, 2, 13, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {6, 2, 3, 18, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {6, 9, 2, 12, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},  // block capped at the board
        {6, 0, 1, 12, {0, 1, 2, 3, 4, 5}},                      // one pass: no repetition
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, gl " << c.gl << ", repeat " << c.repeat);
        std::string level = "{\"q\":5,\"gm\":0,\"gl\":" + std::to_string(c.gl) + ",\"c\":1,\"gmp\":{\"cd\":{\"repeat\":" +
                            std::to_string(c.repeat) + "}},\"g\":[" + column0(c.rows) + "],\"sl\":[0,0,3]}";
        ASSERT_TRUE(LevelDataStore::parseJsonLevel(1, level));
        EXPECT_EQ(LevelDataStore::cy, c.finalRows);
        std::vector<int> rows;
        // With one cell per row, the list of rows shows both how many cells were copied and where
        // each one went.
        for (const auto& cell : LevelDataStore::bubbleCoinfigDatas) rows.push_back(cell.row);
        EXPECT_EQ(rows, c.copiedRows);
    }
}

TEST_F(JsonLevelTest, RepeatDefaultsToThreeWithABlockAndNoneWithout) {
    std::string withBlock = "{\"q\":5,\"gm\":0,\"gl\":1,\"c\":1,\"g\":[" + column0(4) + "],\"sl\":[0,0,3]}";
    ASSERT_TRUE(LevelDataStore::parseJsonLevel(1, withBlock));
    // Two passes of the one-row block and then the four-row board.
    EXPECT_EQ(LevelDataStore::bubbleCoinfigDatas.size(), 1u + 1u + 4u);
    ASSERT_TRUE(LevelDataStore::parseJsonLevel(1, jsonLevel(column0(4))));
    // With "gl" 0 and no "repeat", the four cells come through once.
    EXPECT_EQ(LevelDataStore::bubbleCoinfigDatas.size(), 4u);
}

TEST_F(JsonLevelTest, ColorFillOffersColorsInItsOrder) {
    // "codes" are the digits written in the file, "colors" the store's numbers, so {3, 5} already
    // counts as colors 2 and 5. Missing colors are offered in the order 1, 4, 2, 3, 5, 6 until "c"
    // of them are there. A smaller or negative "c" takes none away.
    const struct {
        std::vector<int> codes;  // cell color codes (1 red, 2 blue, 3 yellow, 4 green, 5 purple)
        int c;
        std::vector<int> colors;
    } cases[] = {
        {{3, 5}, 3, {1, 2, 5}},        // yellow and purple present, red added
        {{3, 5}, 1, {2, 5}},           // more than asked stays
        {{}, 4, {1, 2, 3, 4}},         // 1, 4, 2, 3
        {{}, 6, {1, 2, 3, 4, 5, 6}},   // ... 5, then 6
        {{}, 40, {1, 2, 3, 4, 5, 6}},  // there are only six
        {{1}, -2, {1}},
    };
    for (const auto& c : cases) {
        // This piece has no color, so the level has a cell even when "codes" is empty, without
        // adding to the colors. Column 10 keeps it clear of the cells placed from column 0 on.
        std::string cells = "{\"p\":[10,0],\"b\":[{\"id\":3}]}";
        for (size_t i = 0; i < c.codes.size(); ++i) cells += "," + colorCell(static_cast<int>(i), 0, c.codes[i]);
        ASSERT_TRUE(LevelDataStore::parseJsonLevel(1, jsonLevel(cells, "", 0, c.c))) << c.c;
        EXPECT_EQ(colorNumbers(LevelDataStore::randomColors), c.colors) << c.c;
    }
}

TEST_F(JsonLevelTest, GemGoalTopsUpGems) {
    // A fixed seed makes random choices during the parse repeat.
    std::srand(2);
    // Six red cells, one of which already carries a gem from piece 19.
    std::string cells = column0(5) + ",{\"p\":[1,0],\"b\":[{\"id\":0,\"p\":{\"c\":1}},{\"id\":19}]}";
    ASSERT_TRUE(LevelDataStore::parseJsonLevel(1, jsonLevel(cells, ",\"gmp\":{\"ct\":3}", 2)));
    int gems = 0;
    for (const auto& cell : LevelDataStore::bubbleCoinfigDatas) gems += cell.hasTop(BubbleTopKind::Gem);
    // "ct" is the total wanted, not the number to add: one gem was there, so two more appear.
    EXPECT_EQ(gems, 3);
    ASSERT_TRUE(LevelDataStore::parseJsonLevel(1, jsonLevel(cells, ",\"gmp\":{\"ct\":3}", 0)));
    gems = 0;
    for (const auto& cell : LevelDataStore::bubbleCoinfigDatas) gems += cell.hasTop(BubbleTopKind::Gem);
    EXPECT_EQ(gems, 1) << "only gem levels (mode 2) fill up";
}

TEST_F(JsonLevelTest, BossBlock) {
    // "rip" lists what can be thrown, by id, and "rca" how often each id comes, as a fraction of
    // 1. "rp" holds the routes, with gaps on purpose: a stray -1, an unset point, an empty route
    // and a point with a single number.
    const std::string gmp =
        ",\"gmp\":{\"bl\":7,\"rct\":{\"rip\":[{\"id\":1,\"b\":[{\"id\":0,\"p\":{\"c\":2}}]},{\"id\":2,\"b\":[{\"id\":5}]},"
        "{\"id\":3,\"b\":[{\"id\":7}]},{\"id\":0,\"b\":[{\"id\":19},{\"id\":21},{\"id\":3}]}],"
        "\"rca\":[{\"ri\":[{\"id\":1,\"p\":0.3},{\"id\":2,\"p\":0.25},{\"id\":3,\"p\":0.005}]}]},"
        "\"rp\":[[[4,2],[4,3],[5,3]],[[1,1],[-1,2,2]],[[4,2],[-1,-1]],[],[[1,0],[3]]]}";
    ASSERT_TRUE(LevelDataStore::parseJsonLevel(1, jsonLevel(colorCell(0, 5, 1), gmp, 3)));
    EXPECT_EQ(LevelDataStore::mode, 4);
    const auto& boss = LevelDataStore::bossSettings;
    EXPECT_EQ(boss.lives, 7);
    // The block names no "glowwormRate", so this is the default.
    EXPECT_EQ(boss.glowwormRate, 13);
    // 0.3 and 0.25 become 30 and 25 percent, and id 0 takes 100 - 55 = 45, so the rates add up to
    // 100.
    EXPECT_EQ(boss.throwRates, (std::vector<int>{30, 25, 45})) << "0.5 percent is skipped, the remainder goes to id 0";
    // Bubbles and rates run in parallel: entry i of one belongs to entry i of the other, with id 0
    // last. Id 3 is in neither.
    ASSERT_EQ(boss.throwBubbles.size(), 3u);
    EXPECT_EQ(boss.throwBubbles[0].color, BubbleColors::Blue);
    EXPECT_EQ(boss.throwBubbles[1].type, 3);
    // Id 0 lists pieces 19, 21 and 3, of which only the last survives.
    EXPECT_EQ(boss.throwBubbles[2].type, 2) << "no gem and no boss in throws";
    EXPECT_TRUE(boss.throwBubbles[2].tops.empty());
    ASSERT_EQ(boss.routes.size(), 4u) << "the empty route is dropped";
    EXPECT_EQ(boss.routes[0], (std::vector<engine::Vec2>{{4, 2}, {4, 3}, {5, 3}}));
    // The -1 is passed over and the next two numbers make the point, giving (2, 2).
    EXPECT_EQ(boss.routes[1], (std::vector<engine::Vec2>{{1, 1}, {2, 2}})) << "-1 is no coordinate yet";
    EXPECT_EQ(boss.routes[2], (std::vector<engine::Vec2>{{4, 2}})) << "a point left unset is skipped";
    // The lone 3 never gets a row, so its point is left out.
    EXPECT_EQ(boss.routes[3], (std::vector<engine::Vec2>{{1, 0}}));
    // One type-54 cell per distinct route start, ordered by column then row, before the cells.
    const auto& cells = LevelDataStore::bubbleCoinfigDatas;
    // Four routes start at only three places, as (4, 2) is used twice; with the level's own cell
    // that makes four.
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0].type, 54);
    EXPECT_EQ(cells[0].column, 1);
    EXPECT_EQ(cells[0].row, 0);
    EXPECT_EQ(cells[1].column, 1);
    EXPECT_EQ(cells[1].row, 1);
    EXPECT_EQ(cells[2].column, 4);
    EXPECT_EQ(cells[3].type, 1);
}

TEST_F(JsonLevelTest, EmptyRateListGivesEverythingToIdZero) {
    // There is no "rca" here, so id 5 has no rate and is never thrown. An empty "rp" is accepted
    // as well.
    const std::string gmp = ",\"gmp\":{\"bl\":2,\"glowwormRate\":4,\"rct\":{\"rip\":[{\"id\":0,\"b\":[{\"id\":7}]},"
                            "{\"id\":5,\"b\":[{\"id\":3}]}]},\"rp\":[]}";
    ASSERT_TRUE(LevelDataStore::parseJsonLevel(1, jsonLevel(colorCell(0, 0, 1), gmp, 3)));
    EXPECT_EQ(LevelDataStore::bossSettings.glowwormRate, 4);
    // With nothing taken off by other ids, the remainder for id 0 is the full 100.
    EXPECT_EQ(LevelDataStore::bossSettings.throwRates, (std::vector<int>{100}));
}

TEST_F(JsonLevelTest, LoadsTheFileOfTheLevelNumber) {
    // The level number is part of the file name: level 40 is read from "keep/scenery40".
    installLevel("keep/scenery40", readFixture("json_basic.json"));
    installLevel("keep/scenery41", readFixture("json_boss.json"));
    ASSERT_TRUE(LevelDataStore::loadJsonLevel(40));
    EXPECT_EQ(LevelDataStore::mode, 0);
    EXPECT_EQ(LevelDataStore::bottomBubbleCounts, 30);
    EXPECT_EQ(LevelDataStore::cy, 12);
    EXPECT_EQ(LevelDataStore::bubbleCoinfigDatas.size(), 16u);
    EXPECT_EQ(colorNumbers(LevelDataStore::randomColors), (std::vector<int>{1, 2, 3, 4}));
    ASSERT_TRUE(LevelDataStore::loadJsonLevel(41));
    EXPECT_EQ(LevelDataStore::mode, 4);
    EXPECT_EQ(LevelDataStore::bossSettings.lives, 5);
    EXPECT_EQ(LevelDataStore::bossSettings.bossCell, engine::Vec2(5, 0));
    // No file was installed for 42, and the load reports that by returning false.
    EXPECT_FALSE(LevelDataStore::loadJsonLevel(42));
}

// Level files have always been read with names in any case, numbers held to the int range
// however large, and whatever follows the level's object ignored.
TEST_F(JsonLevelTest, LooseFilesLoadAsTheyAlwaysHave) {
    // Each case bends one habit of strict JSON and must still give exactly one cell. 1e999 is cut
    // to INT_MAX, not rejected. The color is a digit code, as in the file.
    const struct {
        const char* label;
        std::string text;
        int shots, column, color;
    } cases[] = {
        {"names in any case",
         R"({"Q":20,"GM":0,"gL":0,"C":0,"G":[{"P":[2,1],"B":[{"ID":0,"P":{"C":2}}]}],"SL":[1,2,900]})", 20, 2, 2},
        {"numbers beyond any range",
         R"({"q":1e999,"gm":0,"gl":0,"c":0,"g":[{"p":[4,0],"b":[{"id":0,"p":{"c":2}}]}],)"
         R"("sl":[1,2,99999999999999999999999]})",
         INT_MAX, 4, 2},
        {"text after the level", jsonLevel(colorCell(3, 0, 1)) + " and more", 20, 3, 1},
        {"control bytes between values", "\x01" + jsonLevel(colorCell(1, 0, 1)) + "\x02", 20, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(LevelDataStore::parseJsonLevel(1, c.text));
        EXPECT_EQ(LevelDataStore::bottomBubbleCounts, c.shots);
        ASSERT_EQ(LevelDataStore::bubbleCoinfigDatas.size(), 1u);
        EXPECT_EQ(LevelDataStore::bubbleCoinfigDatas[0].column, c.column);
        // Turns the expected code into the store's color first: code 2 is Blue, whose number is 4.
        EXPECT_EQ(LevelDataStore::bubbleCoinfigDatas[0].color, LevelDataStore::colorFromDigitCode(c.color));
    }
    // Reads what the last case left in the store, showing that the control bytes around the level
    // did not disturb its final member.
    EXPECT_EQ(LevelDataStore::starScores.back(), 900);
}

}  // namespace
}  // namespace leveltest
