/*
 * Reads a table source line by line into numbered rows, skipping blank and "#" lines and reporting
 * a bad row number with its line.
 */
#include "tools/tables/TableSource.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace tables {

// The result has at least one cell, even for an empty line, so callers may take the first
// unchecked. Empty cells are kept: "5", tab, tab, "Ja" gives three, which holds each text in its
// column.
std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells(1);
    for (char c : line) {
        if (c == '\t')
            cells.emplace_back();
        else
            cells.back() += c;
    }
    return cells;
}

bool readTableSource(const std::string& path, TableSource& table, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path + ": cannot read");
        return false;
    }
    table.name = std::filesystem::path(path).stem().string();
    // Rows from an earlier read are dropped, while `errors` is only added to.
    table.rows.clear();
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        SourceRow row;
        row.line = lineNumber;
        row.cells = splitTabs(line);
        const std::string number = row.cells.front();
        // With the number gone, the cell index is the language: "12", tab, "Yes", tab, "Ja"
        // becomes row 12 with "Yes" at 0 and "Ja" at 1.
        row.cells.erase(row.cells.begin());
        errno = 0;
        char* end = nullptr;
        row.row = std::strtol(number.c_str(), &end, 10);
        if (errno != 0 || end == number.c_str() || *end != '\0' || row.row < 0) {
            errors.push_back(path + ":" + std::to_string(lineNumber) + ": bad row number \"" + number + "\"");
            continue;
        }
        table.rows.push_back(std::move(row));
    }
    return true;
}

}  // namespace tables
