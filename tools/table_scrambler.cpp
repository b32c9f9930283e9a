// Builds the scrambled localisation tables from their readable sources.
//
//   table_scrambler --out <folder> <source.tsv>...
//
// Each source "<name>.tsv" becomes "<folder>/<name>.csv". A source line is a row number, a
// tab and the row's text in language 0 (English), optionally followed by tabs and the texts
// of languages 1, 2, ... Lines starting with "#" are comments, except "#rows N", which makes
// the table exactly N rows long (a row number of N or more is then an error). Rows not
// given are empty; a language without its own text gets the English one, so every row holds
// a cell for every language. "#" inside a text is a line break, as in the table itself.
//
// Fails (exit 1) on a bad row number, a row given twice or more texts than languages.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "game/base/Localization.h"
#include "game/base/StringTable.h"
#include "tools/tables/TableSource.h"

namespace {

constexpr long kMaxRows = 100000;

bool fail(const std::string& where, const std::string& what) {
    std::fprintf(stderr, "table_scrambler: %s: %s\n", where.c_str(), what.c_str());
    return false;
}

bool parseRowNumber(const std::string& text, long& row) {
    errno = 0;
    char* end = nullptr;
    row = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && end != text.c_str() && *end == '\0' && row >= 0 && row < kMaxRows;
}

bool buildTable(const std::string& path, std::vector<game::TableRow>& table) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail(path, "cannot read");
    std::map<long, std::vector<std::string>> rows;
    long fixedRows = -1;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        const std::string where = path + ":" + std::to_string(lineNumber);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line[0] == '#') {
            if (line.rfind("#rows ", 0) == 0 && !parseRowNumber(line.substr(6), fixedRows)) {
                return fail(where, "bad row count");
            }
            continue;
        }
        std::vector<std::string> cells = tables::splitTabs(line);
        long row = 0;
        if (!parseRowNumber(cells[0], row)) return fail(where, "bad row number");
        cells.erase(cells.begin());
        if (cells.size() > static_cast<size_t>(game::kLanguageCount)) return fail(where, "more texts than languages");
        if (!rows.emplace(row, std::move(cells)).second) return fail(where, "row given twice");
    }
    long count = rows.empty() ? 0 : rows.rbegin()->first + 1;
    if (fixedRows >= 0) {
        if (count > fixedRows) return fail(path, "row " + std::to_string(count - 1) + " beyond #rows");
        count = fixedRows;
    }
    table.assign(static_cast<size_t>(count), game::TableRow(game::kLanguageCount));
    for (const auto& [row, texts] : rows) {
        game::TableRow& cells = table[static_cast<size_t>(row)];
        const std::string english = texts.empty() ? std::string() : texts[0];
        for (size_t language = 0; language < cells.size(); ++language) {
            const bool own = language < texts.size() && !texts[language].empty();
            cells[language] = own ? texts[language] : english;
        }
    }
    return true;
}

std::string outputName(const std::string& source) {
    const size_t slash = source.find_last_of('/');
    std::string name = slash == std::string::npos ? source : source.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) name.erase(dot);
    return name + ".csv";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || std::string(argv[1]) != "--out") {
        std::fprintf(stderr, "usage: table_scrambler --out <folder> <source.tsv>...\n");
        return 2;
    }
    const std::string folder = std::string(argv[2]) + "/";
    for (int i = 3; i < argc; ++i) {
        std::vector<game::TableRow> table;
        if (!buildTable(argv[i], table)) return 1;
        const std::string target = folder + outputName(argv[i]);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out << game::scrambleTable(table, game::tableKey());
        out.close();
        if (!out) {
            fail(target, "cannot write");
            return 1;
        }
    }
    return 0;
}
