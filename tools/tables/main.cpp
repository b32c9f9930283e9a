// Checks that every row of the localisation tables reads right in every language:
//
//   table_languages --tables <dir> --languages <list> --runtime <dir> [--layouts <dir>]
//                   [--require all|<index>,...]
//
// For each <dir>/*.tsv (docs/tables.md), each row with an English text and each language the
// list marks "required" (or --require names; "later" languages are not looked at yet): the
// language has a text; it keeps the English printf conversions (as a multiset) and number of
// "#" line breaks; every code point has a glyph in the font the game draws it with (the
// runtime tree's throughout/ fonts, chosen as the game chooses them). The required languages'
// own names are checked in their fonts too, and with --layouts no layout shows a word of its
// own (a word there is never translated). Each problem is printed with its table, row,
// language and what is wrong; exit 1 when there is any, 2 on bad arguments.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/base/Localization.h"
#include "tools/tables/CellChecks.h"
#include "tools/tables/GlyphCoverage.h"
#include "tools/tables/LanguageList.h"
#include "tools/tables/LayoutWords.h"
#include "tools/tables/TableSource.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kTool = "table_languages";
// Layout texts that are drawn signs though written with letters: the pause button's bars.
const std::set<std::string> kSignTexts = {"II"};

struct Options {
    std::string tables, languages, runtime, layouts, require;
};

class Check {
public:
    Check(std::string runtime, std::vector<tables::Language> languages, std::vector<bool> required)
        : runtime_(std::move(runtime)), languages_(std::move(languages)), required_(std::move(required)) {}

    void table(const tables::TableSource& source);
    void ownNames();
    void layouts(const std::string& folder);
    void problem(const std::string& where, const std::string& what) { report(where + ": " + what); }
    void report(const std::string& line) {
        std::printf("%s: %s\n", kTool, line.c_str());
        ++problems_;
    }
    int problems() const { return problems_; }

private:
    std::string languageName(size_t language) const {
        return languages_[language].name + " (" + std::to_string(language) + ")";
    }
    void glyphs(const std::string& where, const std::string& text, int language);
    tables::FontCoverage* font(const std::string& name);

    std::string runtime_;
    std::vector<tables::Language> languages_;
    std::vector<bool> required_;
    std::map<std::string, std::unique_ptr<tables::FontCoverage>> fonts_;
    int problems_ = 0;
};

tables::FontCoverage* Check::font(const std::string& name) {
    auto found = fonts_.find(name);
    if (found != fonts_.end()) return found->second.get();
    auto coverage = std::make_unique<tables::FontCoverage>(runtime_ + "/" + name);
    if (!coverage->loaded()) problem(name, "the font is missing from " + runtime_ + " or holds no font");
    return fonts_.emplace(name, std::move(coverage)).first->second.get();
}

void Check::glyphs(const std::string& where, const std::string& text, int language) {
    // The game stores "#" as a line break, and a text with a break is drawn in its language's
    // font even when it is all ASCII.
    std::string shown = text;
    for (char& c : shown) c = c == '#' ? '\n' : c;
    const std::string fontName = game::languageFontFor(shown, language);
    tables::FontCoverage* coverage = font(fontName);
    if (!coverage->loaded()) return;
    std::u32string codePoints;
    if (!game::decodeUtf8Strict(shown, codePoints)) return problem(where, "the text is not UTF-8");
    std::set<char32_t> missing;
    for (char32_t c : codePoints) {
        if (c != '\n' && !coverage->draws(c)) missing.insert(c);
    }
    if (missing.empty()) return;
    std::string list;
    for (char32_t c : missing) list += " " + tables::codePointName(c);
    problem(where, "no glyph in " + fontName + " for" + list);
}

void Check::table(const tables::TableSource& source) {
    for (const tables::SourceRow& row : source.rows) {
        const std::string at =
            source.name + " row " + std::to_string(row.row) + " (line " + std::to_string(row.line) + ")";
        if (row.cells.size() > languages_.size()) {
            problem(at, std::to_string(row.cells.size()) + " texts for " + std::to_string(languages_.size()) +
                            " languages");
        }
        const std::string& english = row.cells.empty() ? std::string() : row.cells[0];
        if (english.empty()) {
            for (size_t language = 1; language < row.cells.size(); ++language) {
                if (!row.cells[language].empty()) {
                    problem(at, "texts without an English one (a column out of place?)");
                    break;
                }
            }
            continue;
        }
        for (size_t language = 0; language < languages_.size(); ++language) {
            if (!required_[language]) continue;
            const std::string where = at + ", " + languageName(language);
            const std::string cell = language < row.cells.size() ? row.cells[language] : std::string();
            if (cell.empty()) {
                problem(where, "no text");
                continue;
            }
            for (const std::string& what : tables::placeholderProblems(english, cell)) problem(where, what);
            glyphs(where, cell, static_cast<int>(language));
        }
    }
}

void Check::ownNames() {
    for (size_t language = 0; language < languages_.size(); ++language) {
        if (required_[language]) {
            glyphs("own name of " + languageName(language), languages_[language].ownName, static_cast<int>(language));
        }
    }
}

void Check::layouts(const std::string& folder) {
    // The language picker shows each language's own name: a name, the same in every language.
    std::set<std::string> allowed = kSignTexts;
    for (const tables::Language& language : languages_) allowed.insert(language.ownName);
    std::vector<std::string> errors;
    for (const tables::LayoutWord& word : tables::findLayoutWords(folder, allowed, errors)) {
        problem(word.file, "node \"" + word.node + "\" shows the word \"" + word.text +
                               "\": give it a table row, set it from the code and leave the layout's text empty");
    }
    for (const std::string& error : errors) report(error);
}

bool readOptions(int argc, char** argv, Options& options) {
    const std::map<std::string, std::string Options::*> flags = {{"--tables", &Options::tables},
                                                                 {"--languages", &Options::languages},
                                                                 {"--runtime", &Options::runtime},
                                                                 {"--layouts", &Options::layouts},
                                                                 {"--require", &Options::require}};
    for (int i = 1; i < argc; i += 2) {
        const auto flag = flags.find(argv[i]);
        if (flag == flags.end() || i + 1 >= argc) {
            std::fprintf(stderr, "%s: unknown or incomplete argument %s\n", kTool, argv[i]);
            return false;
        }
        options.*(flag->second) = argv[i + 1];
    }
    return !options.tables.empty() && !options.languages.empty() && !options.runtime.empty();
}

std::vector<std::string> tableFiles(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".tsv") files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!readOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s --tables <dir> --languages <list> --runtime <dir> [--layouts <dir>] "
                     "[--require all|<index>,...]\n",
                     kTool);
        return 2;
    }
    std::vector<std::string> errors;
    std::vector<tables::Language> languages = tables::readLanguageList(options.languages, game::kLanguageCount, errors);
    for (const std::string& error : errors) std::printf("%s: %s\n", kTool, error.c_str());
    if (!errors.empty()) return 1;
    std::vector<bool> required;
    for (const tables::Language& language : languages) required.push_back(language.required);
    if (!options.require.empty() && !tables::parseRequiredLanguages(options.require, game::kLanguageCount, required)) {
        std::fprintf(stderr, "%s: --require takes all or language indices 0..%d separated by commas\n", kTool,
                     game::kLanguageCount - 1);
        return 2;
    }

    Check check(options.runtime, languages, required);
    const std::vector<std::string> files = tableFiles(options.tables);
    if (files.empty()) check.problem(options.tables, "no table sources (*.tsv)");
    for (const std::string& file : files) {
        tables::TableSource source;
        std::vector<std::string> lineErrors;
        tables::readTableSource(file, source, lineErrors);
        for (const std::string& error : lineErrors) check.report(error);
        check.table(source);
    }
    check.ownNames();
    if (!options.layouts.empty()) check.layouts(options.layouts);

    int requiredCount = 0;
    for (bool r : required) requiredCount += r ? 1 : 0;
    if (check.problems() > 0) {
        std::printf("%s: %d problems in %zu tables (%d of %d languages required)\n", kTool, check.problems(),
                    files.size(), requiredCount, game::kLanguageCount);
        return 1;
    }
    std::printf("%s: ok: %zu tables, %d of %d languages required\n", kTool, files.size(), requiredCount,
                game::kLanguageCount);
    return 0;
}
