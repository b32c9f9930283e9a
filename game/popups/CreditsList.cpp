/*
 * Turns tab-separated text into credit records: a line loses its trailing carriage return, is
 * split at its tabs, and is kept when its first three cells are filled.
 */
#include "game/popups/CreditsList.h"

#include <sstream>

namespace game {

namespace {

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t')) cells.push_back(cell);
    return cells;
}

}  // namespace

std::vector<CreditLine> parseCredits(const std::string& text) {
    std::vector<CreditLine> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> cells = splitTabs(line);
        if (cells.size() < 3 || cells[0].empty() || cells[1].empty() || cells[2].empty()) continue;
        // A trailing tab adds no empty cell: "a", "b", "c" and a final tab give three cells, so
        // the url becomes "".
        lines.push_back({cells[0], cells[1], cells[2], cells.size() > 3 ? cells[3] : ""});
    }
    return lines;
}

}  // namespace game
