/*
 * Checks the text tables of the features and the formatting of numbers and prices. localizedText
 * keeps the rows of the last table read in class statics and picks the cell for the current
 * language. Another file name, or a row past the cached ones, makes it read from disk, so the
 * order of the calls in these tests matters. The formatting tests need no fixture, since they work
 * on their arguments alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "game/base/FeatureStrings.h"
#include "game/base/Localization.h"
#include "tests/game/app/AppTestFixture.h"

namespace {

using game::FeatureStrings;

class FeatureStringsTest : public app_test::AppTest {};

TEST_F(FeatureStringsTest, RowsComeFromTheLastTableReadInTheCurrentLanguage) {
    writeTable("fast/expensive_sales.csv", {{"Sale", "Soldes"}, {"Buy#now", "Acheter"}});
    writeTable("fast/expensive_asia_journey.csv", {{"Journey"}});

    // "#" in a cell stands for a line break.
    EXPECT_EQ(FeatureStrings::localizedText("expensive_sales.csv", 1), "Buy\nnow");
    game::setLanguage(1);
    EXPECT_EQ(FeatureStrings::localizedText("expensive_sales.csv", 0), "Soldes");
    EXPECT_EQ(FeatureStrings::localizedText("expensive_asia_journey.csv", 0), "");  // no cell for language 1
    EXPECT_EQ(FeatureStrings::lastLangFile, "expensive_asia_journey.csv");
    // The table replaced the previous one in the cache although its cell for this language was
    // missing.
    EXPECT_EQ(FeatureStrings::allLines.size(), 1u);
    game::setLanguage(0);
    EXPECT_EQ(FeatureStrings::localizedText("expensive_asia_journey.csv", 0), "Journey");
}

// A row beyond the cached ones re-reads the file: a table that gained rows is seen.
TEST_F(FeatureStringsTest, ARowBeyondTheEndIsEmptyAndReadsTheFileAgain) {
    writeTable("fast/expensive_flower_sale.csv", {{"one"}});
    EXPECT_EQ(FeatureStrings::localizedText("expensive_flower_sale.csv", 3), "");
    EXPECT_EQ(FeatureStrings::localizedText("expensive_flower_sale.csv", 0), "one");

    writeTable("fast/expensive_flower_sale.csv", {{"uno"}, {"dos"}});
    // Row 0 is within the cached rows, so the rewritten file isn't noticed. Asking for row 1
    // forces the read, after which row 0 is new as well.
    EXPECT_EQ(FeatureStrings::localizedText("expensive_flower_sale.csv", 0), "one");  // cached
    EXPECT_EQ(FeatureStrings::localizedText("expensive_flower_sale.csv", 1), "dos");  // reloaded
    EXPECT_EQ(FeatureStrings::localizedText("expensive_flower_sale.csv", 0), "uno");
    EXPECT_EQ(FeatureStrings::localizedText("expensive_flower_sale.csv", -1), "");
    EXPECT_EQ(FeatureStrings::localizedText("missing.csv", 0), "");
    // A table that can't be read also empties the cache, so rows of the previous file can't be
    // returned under the new name.
    EXPECT_TRUE(FeatureStrings::allLines.empty());
}

TEST(FormatThousands, GroupsDigitsInThrees) {
    struct Case {
        int value;
        const char* text;
    };
    // The sign isn't counted as a digit: -999 gets no comma, -1234 gets one. INT_MIN is included
    // because negating it overflows an int.
    const Case cases[] = {{0, "0"},           {999, "999"},         {1000, "1,000"},
                          {15000, "15,000"},  {1234567, "1,234,567"}, {-1234, "-1,234"},
                          {-999, "-999"},     {INT_MAX, "2,147,483,647"}, {INT_MIN, "-2,147,483,648"}};
    for (const Case& c : cases) EXPECT_EQ(FeatureStrings::formatThousands(c.value), c.text) << c.value;
    // The string form groups digits in the same way and leaves empty text empty.
    EXPECT_EQ(FeatureStrings::formatThousands(std::string("1500000")), "1,500,000");
    EXPECT_EQ(FeatureStrings::formatThousands(std::string("")), "");
}

TEST(FormatPriceCents, ReadsDollarsWithTwoDecimals) {
    // Cents are padded to two digits: 5 gives 0 dollars and "05", so "$0.05" and not "$0.5".
    const std::pair<int, const char*> cases[] = {
        {299, "$2.99"}, {1999, "$19.99"}, {100, "$1.00"}, {5, "$0.05"}, {0, "$0.00"}};
    for (const auto& [cents, text] : cases) EXPECT_EQ(FeatureStrings::formatPriceCents(cents), text) << cents;
}

}  // namespace
