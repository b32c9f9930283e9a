#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/base/Localization.h"
#include "game/base/StoredValues.h"
#include "game/base/StringTable.h"
#include "tests/game/app/AppTestFixture.h"

namespace {

using game::TableRow;

class LocalizationTest : public app_test::AppTest {};

// A table written byte by byte as the format says, not through the game's own writer.
std::string handScrambled(const std::string& plain, uint8_t key) {
    std::string bytes = "abc" + plain;  // any 3-byte header
    for (char& c : bytes) c = static_cast<char>(static_cast<uint8_t>(c) ^ key);
    return bytes;
}

TEST_F(LocalizationTest, AScrambledTableReadsBackWithLineBreaks) {
    writeResource("fast/expensive.csv",
                  handScrambled("Lives\tVies\n"
                                "one#two\tun#deux\n"
                                "\t\tonly in 2\n"
                                "never ended\tno newline",
                                game::tableKey()));
    game::loadMainTable();

    EXPECT_EQ(game::mainTableRowCount(), 3);
    EXPECT_EQ(game::localizedString(0), "Lives");
    EXPECT_EQ(game::localizedString(0, 1), "Vies");
    EXPECT_EQ(game::localizedString(1), "one\ntwo");
    EXPECT_EQ(game::localizedString(1, 1), "un\ndeux");
    EXPECT_EQ(game::localizedString(2, 2), "only in 2");
    EXPECT_EQ(game::localizedString(2, 0), "");
    // The last row has no newline and is not stored.
    EXPECT_EQ(game::localizedString(3), "");

    game::setLanguage(1);
    EXPECT_EQ(game::localizedString(1), "un\ndeux");
}

TEST_F(LocalizationTest, RowsAndCellsBeyondTheFixedTableAreIgnored) {
    std::vector<TableRow> rows(700, TableRow(40));
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) rows[r][c] = std::to_string(r) + ":" + std::to_string(c);
    }
    writeTable("fast/expensive.csv", rows);
    game::loadMainTable();

    EXPECT_EQ(game::mainTableRowCount(), 620);
    EXPECT_EQ(game::localizedString(619, 29), "619:29");
    for (int row : {620, 699, 100000, -1}) EXPECT_EQ(game::localizedString(row), "") << row;
    EXPECT_EQ(game::localizedString(5, 30), "5:0");  // language outside 0..29 reads language 0
    EXPECT_EQ(game::localizedString(5, -1), "5:0");
}

// A number goes only into a cell with exactly one "%d"; any other cell gives nothing rather
// than a text with a format sign or the number twice.
TEST_F(LocalizationTest, ANumberGoesIntoItsCellsOnePlaceholderOnly) {
    const struct {
        const char* cell;
        std::optional<std::string> shown;
    } cases[] = {
        {"Month %d rewards", "Month 6 rewards"},
        {"%d月の報酬", "6月の報酬"},
        {"at the end %d", "at the end 6"},
        {"no mark", std::nullopt},
        {"%s rewards", std::nullopt},
        {"%d of %d", std::nullopt},
        {"100% %d", std::nullopt},
        {"%", std::nullopt},
        {"", std::nullopt},
    };
    std::vector<TableRow> rows;
    for (const auto& c : cases) rows.push_back({c.cell});
    writeTable("fast/expensive.csv", rows);
    game::loadMainTable();
    for (size_t row = 0; row < std::size(cases); ++row)
        EXPECT_EQ(game::localizedWithNumber(static_cast<int>(row), 6), cases[row].shown) << cases[row].cell;
    EXPECT_EQ(game::localizedWithNumber(0, 5000000000LL), "Month 5000000000 rewards");
    EXPECT_EQ(game::localizedWithNumber(700, 6), std::nullopt);
}

TEST_F(LocalizationTest, ShortRowsReadEmptyForTheMissingLanguages) {
    writeTable("fast/expensive.csv", {{"Shop"}, {"OK", "D'accord"}});
    game::loadMainTable();
    game::setLanguage(5);
    EXPECT_EQ(game::localizedString(0), "");
    EXPECT_EQ(game::localizedString(1, 1), "D'accord");
    EXPECT_EQ(game::localizedString(1, 0), "OK");
}

TEST_F(LocalizationTest, ABadStoredLanguageCountsAsLanguage0) {
    writeTable("fast/expensive.csv", {{"Shop", "Boutique"}});
    game::loadMainTable();
    for (int stored : {30, 77, -3, 2147483647}) {
        game::setStoredInt("expensive_index", stored);
        EXPECT_EQ(game::currentLanguage(), 0) << stored;
        EXPECT_EQ(game::localizedString(0), "Shop") << stored;
    }
    // setLanguage stores only real languages.
    game::setLanguage(1);
    game::setLanguage(30);
    game::setLanguage(-1);
    EXPECT_EQ(game::getStoredInt("expensive_index", -9), 1);
}

TEST_F(LocalizationTest, MissingOrTruncatedTablesAreEmpty) {
    game::loadMainTable("fast/not_there.csv");
    EXPECT_EQ(game::mainTableRowCount(), 0);
    EXPECT_EQ(game::localizedString(0), "");
    for (const char* bytes : {"", "ab", "abc"}) {
        writeResource("fast/short.csv", bytes);
        game::loadMainTable("fast/short.csv");
        EXPECT_EQ(game::mainTableRowCount(), 0) << bytes;
    }
}

TEST_F(LocalizationTest, TheWriterAndTheReaderAgree) {
    const std::vector<TableRow> rows = {{"a#b", "x\ny"}, {"", "tab\there"}};
    const auto back = game::parseScrambledTable(game::scrambleTable(rows, 0x33), 0x33);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], (TableRow{"a\nb", "x\ny"}));
    EXPECT_EQ(back[1], (TableRow{"", "tab here"}));
    // A wrong key reads garbage but never more than the bytes hold.
    EXPECT_LE(game::parseScrambledTable(game::scrambleTable(rows, 0x33), 0x34).size(), 2u);
}

// Rows and cells past the limits are dropped, and so is a last row without its newline.
TEST_F(LocalizationTest, TheReaderKeepsToItsLimitsAndDropsAnUnfinishedRow) {
    const auto scrambled = [](const std::string& text) { return game::scrambleBytes("\xEF\xBB\xBF" + text, 0x21); };
    struct Case {
        const char* name;
        std::string text;
        size_t maxRows, maxCells;
        std::vector<TableRow> expected;
    } cases[] = {
        {"whole", "a\tb#c\n\td\n", 0, 0, {{"a", "b\nc"}, {"", "d"}}},
        {"unfinished last row", "a\tb\nc\td", 0, 0, {{"a", "b"}}},
        {"rows cut", "a\nb\nc\n", 2, 0, {{"a"}, {"b"}}},
        {"cells cut", "a\tb\tc\nd\te\n", 0, 2, {{"a", "b"}, {"d", "e"}}},
        {"rows of many sizes", "a\tb\tc\td\n\ne\tf\n", 0, 0, {{"a", "b", "c", "d"}, {""}, {"e", "f"}}},
        {"header only", "", 0, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::parseScrambledTable(scrambled(c.text), 0x21, c.maxRows, c.maxCells), c.expected) << c.name;
}

TEST_F(LocalizationTest, LinesSplitByWordsOrByCharacters) {
    EXPECT_EQ(game::splitTextIntoLines("a b c d e f g", 3), "a b c \nd e \nf g");
    EXPECT_EQ(game::splitTextIntoLines("Play now", 1), "Play now");
    EXPECT_EQ(game::splitTextIntoLines("  lead one", 2), "  lead \none");
    EXPECT_EQ(game::splitTextIntoLines("one", 3), "one\n\n");
    // No line count (or a negative one) is one line, not a division by zero.
    EXPECT_EQ(game::splitTextIntoLines("a b", 0), "a b");
    EXPECT_EQ(game::splitTextIntoLines("a b", -4), "a b");
    // A text the table already breaks keeps its own lines instead of being split inside them.
    EXPECT_EQ(game::splitTextIntoLines("Lives refill\nover time", 2), "Lives refill\nover time");

    game::setLanguage(4);
    EXPECT_FALSE(game::languageUsesSpaces());
    EXPECT_EQ(game::splitTextIntoLines("\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B\xE4\xBA\x94", 2),
              "\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\n\xE5\x9B\x9B\xE4\xBA\x94");
    EXPECT_EQ(game::splitTextIntoLines("abcd", 0), "abcd");
    EXPECT_EQ(game::splitTextIntoLines("\xE4\xB8\x80\n\xE4\xBA\x8C\xE4\xB8\x89", 2), "\xE4\xB8\x80\n\xE4\xBA\x8C\xE4\xB8\x89");
    // Breaks lean towards a pause and never leave a small kana, a long-vowel mark or a closing
    // mark at a line's start, nor an opening bracket at a line's end.
    game::setLanguage(7);
    const struct {
        const char* text;
        int lines;
        const char* expected;
    } breaks[] = {
        {"ありがとう！パックが届きました。", 2, "ありがとう！\nパックが届きました。"},
        {"あいうえおかきくけこさしすせそた", 2, "あいうえおかきく\nけこさしすせそた"},  // no pause: even
        {"あいうパッかきく", 2, "あいうパッ\nかきく"},                                  // "ッ" keeps to its "パ"
        {"あいうカーかきく", 2, "あいうカー\nかきく"},                                  // "ー" keeps to its "カ"
        {"あいう「えおかき", 2, "あいう「え\nおかき"},  // "「" stays with what it opens
        {"あいう。えおか。きくけ", 3, "あいう。\nえおか。\nきくけ"},
        {"一二", 3, "一\n二\n"},
    };
    for (const auto& c : breaks) EXPECT_EQ(game::splitTextIntoLines(c.text, c.lines), c.expected) << c.text;
    // Bytes that are not UTF-8 give nothing rather than broken characters.
    EXPECT_EQ(game::splitTextIntoLines("ab\xE4\xB8", 2), "");
    EXPECT_EQ(game::splitTextIntoLines("\xC0\xAF", 1), "");
}

TEST_F(LocalizationTest, LanguagesWithoutSpacesAndTheirFonts) {
    const std::set<int> noSpaces = {4, 5, 7, 8, 9, 11, 15, 16, 18, 28};
    for (int language = 0; language < game::kLanguageCount; ++language) {
        EXPECT_EQ(game::languageUsesSpaces(language), noSpaces.count(language) == 0) << language;
    }

    const std::string chinese = "\xE4\xB8\xAD";
    EXPECT_EQ(game::languageFontFor("Play"), "throughout/primitiveall_west.ttf");
    EXPECT_EQ(game::languageFontFor(chinese), "throughout/primitiveall_west.ttf");  // language 0
    game::setLanguage(4);
    EXPECT_EQ(game::languageFontFor(chinese), "throughout/primitive4.ttf");
    EXPECT_EQ(game::languageFontFor("1,500"), "throughout/primitiveall_west.ttf");
    EXPECT_EQ(game::languageFontFor(""), "throughout/primitiveall_west.ttf");
    game::setLanguage(29);
    EXPECT_EQ(game::languageFontFor("two\nlines"), "throughout/primitive29.ttf");  // a newline is not ASCII
    game::setLanguage(6);
    EXPECT_EQ(game::languageFontFor("\xD0\x96"), "throughout/primitiveall_west.ttf");

    EXPECT_TRUE(game::isPrintableAscii(" ~"));
    EXPECT_FALSE(game::isPrintableAscii("\x7F"));
    EXPECT_FALSE(game::isPrintableAscii("\t"));
}

TEST_F(LocalizationTest, ThePickerListAndItsInverseAgree) {
    std::set<int> positions;
    for (int language = 0; language < game::kLanguageCount; ++language) {
        const int position = game::languageListPosition(language);
        positions.insert(position);
        EXPECT_EQ(game::languageAtListPosition(position), language) << language;
    }
    EXPECT_EQ(positions.size(), 30u);
    EXPECT_EQ(game::languageListPosition(0), 0);
    EXPECT_EQ(game::languageAtListPosition(1), 2);  // tag 3 chooses language 2
    EXPECT_EQ(game::languageListPosition(11), 24);
    EXPECT_EQ(game::languageAtListPosition(30), 0);
    EXPECT_EQ(game::languageAtListPosition(-1), 0);
    EXPECT_EQ(game::languageListPosition(30), 0);
    game::setStoredInt("expensive_index", 14);
    EXPECT_EQ(game::languageListPosition(), 20);
}

}  // namespace
