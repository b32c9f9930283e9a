#pragma once
// The readable table sources (assets/tables/<name>.tsv) as the check reads them: each row
// line with its row number and its cells, column c being language c. The build's scrambler
// rejects malformed lines; here they are reported and skipped, so one bad line does not hide
// the rest of the table.
#include <string>
#include <vector>

namespace tables {

struct SourceRow {
    int line = 0;
    long row = 0;
    std::vector<std::string> cells;  // cells[0] is the English text
};

struct TableSource {
    std::string name;  // the file name without ".tsv"
    std::vector<SourceRow> rows;
};

std::vector<std::string> splitTabs(const std::string& line);

// False (with the reason in `error`) when the file cannot be read; malformed row lines are
// added to `errors` and skipped.
bool readTableSource(const std::string& path, TableSource& table, std::vector<std::string>& errors);

}  // namespace tables
