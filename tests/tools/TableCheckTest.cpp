/*
 * Checks the table tools on small inputs written in place: placeholder and line break comparison,
 * word detection, code point names, font coverage, the language list and the scan of layout files.
 * The string checks are plain tables of cases, while the tests that read files put them in a
 * temporary folder through the fixture's write() and hand the resulting path to the tool.
 * Functions that can fail in detail fill a caller's error list, so those tests look at both the
 * result and the list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/tables/CellChecks.h"
#include "tools/tables/GlyphCoverage.h"
#include "tools/tables/LanguageList.h"
#include "tools/tables/LayoutWords.h"

namespace {

namespace fs = std::filesystem;

// gtest builds a new fixture object for each test, so dir_ is not shared between tests.
class TableCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name keeps two tests of this suite in separate folders even when the seed is
        // the same.
        dir_ = fs::temp_directory_path() /
               ("table_check_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died before TearDown leaves its files behind, and the layout test counts what
        // it finds in the whole folder.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Creates parent folders, so "sub/empty.layout.json" works as a name, and replaces a file of
    // the same name. Binary mode keeps the bytes as given. The temporary stream closes at the end
    // of its statement, so the file is complete before its path is returned.
    std::string write(const std::string& relative, const std::string& text) {
        const fs::path path = dir_ / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    fs::path dir_;
};

TEST_F(TableCheckTest, PrintfConversionsAreFoundWhateverTheirFormAndSorted) {
    struct Case {
        const char* text;
        std::vector<std::string> conversions;
    };
    // Results come in byte order, not text order: "%%" precedes "%.2f" because '%' sorts before
    // '.'. In "%%d" the pair is consumed first, which leaves the d as text. In "50% off" the space
    // must not count as a flag, though printf itself would read "% o" as octal.
    const Case cases[] = {
        {"Level %d", {"%d"}},
        {"%2$s beat %1$s", {"%1$s", "%2$s"}},
        {"%.2f %% off", {"%%", "%.2f"}},
        {"%-5lld and %s", {"%-5lld", "%s"}},
        {"50% off, 100%", {}},  // a "%" that starts no conversion is text
        {"%", {}},
        {"%%d", {"%%"}},
        {"no number", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(tables::printfConversions(c.text), c.conversions) << c.text;
}

TEST_F(TableCheckTest, ACellKeepsTheEnglishPlaceholdersInAnyOrderAndItsLineBreaks) {
    struct Case {
        const char* english;
        const char* cell;
        size_t problems;
    };
    // A differing set of placeholders is one problem however many differ, and a differing count of
    // '#' line breaks is another, so "vies" for "%d#lives" gives 2.
    const Case cases[] = {
        {"%1$s gave you %2$d coins", "%2$d pièces de %1$s", 0},
        {"%dmin", "%d мин", 0},
        {"%dmin", "мин", 1},
        {"%d of %d", "%d", 1},
        {"%d", "%s", 1},
        {"one#two", "un#deux", 0},
        {"one#two", "un deux", 1},
        {"one", "un#deux", 1},
        {"%d#lives", "vies", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tables::placeholderProblems(c.english, c.cell).size(), c.problems) << c.english << " / " << c.cell;
    }
    // Repeats stay in the message, since the two lists here differ in nothing but the count.
    EXPECT_EQ(tables::placeholderProblems("%d of %d", "%d").front(), "placeholders %d but English has %d %d");
}

TEST_F(TableCheckTest, AWordIsTwoLettersInARowInAnyScript) {
    struct Case {
        const char* text;
        bool word;
    };
    // Digits, spaces and signs break a run, so "a b c" and "X1" hold no word. In the Hindi case
    // vowel signs and a virama stand between the consonants, so combining marks must not break
    // one.
    const Case cases[] = {
        {"Level", true},    {"ON", true},     {"X1", false},    {"x2", false},      {"+", false},  {"12:30", false},
        {"", false},        {"a b c", false}, {"中", false},    {"日本語", true},   {"ไทย", true}, {"हिन्दी", true},
        {"Ελληνικά", true}, {"5d", false},    {"+1,5k", false}, {"\xff\xfe", true},  // not UTF-8: nothing can be said
                                                                                     // of it
    };
    for (const Case& c : cases) EXPECT_EQ(tables::holdsWord(c.text), c.word) << c.text;
}

TEST_F(TableCheckTest, CodePointsAreNamedAsUnicodeDoes) {
    // Hexadecimal is upper case and padded to four digits; longer values keep their five.
    EXPECT_EQ(tables::codePointName(0x0E01), "U+0E01");
    EXPECT_EQ(tables::codePointName(0x1F600), "U+1F600");
}

TEST_F(TableCheckTest, AMissingOrBrokenFontDrawsNothing) {
    // Building from a path with no file must still leave an object that can be asked, with no for
    // an answer.
    tables::FontCoverage missing((dir_ / "none.ttf").string());
    EXPECT_FALSE(missing.loaded());
    EXPECT_FALSE(missing.draws('a'));
    tables::FontCoverage broken(write("broken.ttf", "not a font"));
    EXPECT_FALSE(broken.loaded());
    // U+200B is the zero width space, which has no visible shape; a font that did not load must
    // refuse even that.
    EXPECT_FALSE(broken.draws(0x200B));  // nor is it shaped
}

TEST_F(TableCheckTest, TheLanguageListNamesEveryLanguageOnce) {
    std::vector<std::string> errors;
    // French stands first in the file but has index 1, so the checks below show that the result is
    // ordered by index, not by line.
    const std::string good =
        write("good.txt", "# comment\n1\tFrench\tFrançais\tlater\n0\tEnglish\tEnglish\trequired\n");
    const std::vector<tables::Language> languages = tables::readLanguageList(good, 2, errors);
    // gtest evaluates the streamed part on failure alone, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(languages.size(), 2u);
    EXPECT_EQ(languages[1].ownName, "Français");
    EXPECT_TRUE(languages[0].required);
    EXPECT_FALSE(languages[1].required);

    struct Case {
        const char* text;
        const char* error;
    };
    // The fourth case has index 2 where two languages allow 0 and 1, which also leaves language 1
    // unlisted.
    const Case cases[] = {
        {"0\tEnglish\tEnglish\trequired\n", "language 1 is not listed"},
        {"0\tEnglish\tEnglish\trequired\n0\tEnglish\tEnglish\trequired\n1\tFrench\tFrançais\tlater\n", "given twice"},
        {"0\tEnglish\tEnglish\tyes\n1\tFrench\tFrançais\tlater\n", "not required or later"},
        {"0\tEnglish\tEnglish\trequired\n2\tFrench\tFrançais\tlater\n", "expected <index 0..1>"},
        {"0\tEnglish\t\trequired\n1\tFrench\tFrançais\tlater\n", "its own name"},
    };
    for (const Case& c : cases) {
        errors.clear();
        // One bad line empties the whole result; no partial list comes back.
        EXPECT_TRUE(tables::readLanguageList(write("bad.txt", c.text), 2, errors).empty()) << c.text;
        ASSERT_FALSE(errors.empty()) << c.text;
        std::string all;
        // A single mistake may raise several errors, so the expected words are sought in all of
        // them joined.
        for (const std::string& e : errors) all += e + "\n";
        EXPECT_NE(all.find(c.error), std::string::npos) << all;
    }
    errors.clear();
    EXPECT_TRUE(tables::readLanguageList((dir_ / "none.txt").string(), 2, errors).empty());
    // An absent file is one error, not one for each language that it fails to list.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(TableCheckTest, RequiredLanguagesAreAllOrAListOfIndices) {
    std::vector<bool> required;
    ASSERT_TRUE(tables::parseRequiredLanguages("all", 3, required));
    EXPECT_EQ(required, (std::vector<bool>{true, true, true}));
    // The vector still holds three trues from "all", so index 1 turning false shows that old
    // contents are replaced.
    ASSERT_TRUE(tables::parseRequiredLanguages("0,2", 3, required));
    EXPECT_EQ(required, (std::vector<bool>{true, false, true}));
    // With three languages the last index is 2, so "3" is just out of range. "0,x" starts well but
    // fails as a whole, and an empty string is not taken as an empty list.
    for (const char* bad : {"", "3", "-1", "0,x", "one"})
        EXPECT_FALSE(tables::parseRequiredLanguages(bad, 3, required)) << bad;
}

TEST_F(TableCheckTest, LayoutWordsAreFoundInNestedNodesExceptAllowedNames) {
    // Of the four texts "X1" holds no word and "English" is on the allowed list, which leaves
    // "Play" and the Thai one two levels down.
    write("panel.layout.json", R"({"root": {"name": "panel", "children": [
        {"type": "text", "name": "title", "text": "Play"},
        {"type": "text", "name": "count", "text": "X1"},
        {"name": "group", "children": [{"type": "text", "name": "lang", "text": "English"},
                                       {"type": "text", "name": "deep", "text": "ไทย"}]}]}})");
    write("sub/empty.layout.json", R"({"root": {"children": [{"type": "text", "name": "t", "text": ""}]}})");
    write("broken.layout.json", "{");
    // Has words but not the ".layout.json" ending, so it must add neither a word nor an error.
    write("notes.json", R"({"text": "Not a layout"})");
    std::vector<std::string> errors;
    const std::vector<tables::LayoutWord> words = tables::findLayoutWords(dir_.string(), {"English"}, errors);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].file, "panel.layout.json");
    EXPECT_EQ(words[0].node, "title");
    EXPECT_EQ(words[0].text, "Play");
    EXPECT_EQ(words[1].text, "ไทย");
    // The broken file costs one error and does not stop the words of the others from being found.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken.layout.json"), std::string::npos);
}

}  // namespace
