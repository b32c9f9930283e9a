#include "game/base/StringTable.h"

#include <algorithm>
#include <cstring>

#include "engine/core/EngineLog.h"
#include "engine/services/FileUtils.h"

namespace game {

namespace {
// Any fixed byte works as long as the shipped tables were scrambled with it; a release sets
// its own through the GAME_TABLE_KEY build setting.
constexpr uint8_t kDefaultTableKey = 0x5A;
}  // namespace

uint8_t tableKey() {
#ifdef GAME_TABLE_KEY
    return static_cast<uint8_t>(GAME_TABLE_KEY);
#else
    return kDefaultTableKey;
#endif
}

std::string scrambleBytes(std::string bytes, uint8_t key) {
    for (char& c : bytes) c = static_cast<char>(static_cast<uint8_t>(c) ^ key);
    return bytes;
}

std::vector<TableRow> parseScrambledTable(const std::string& bytes, uint8_t key, size_t maxRows, size_t maxCells) {
    std::vector<TableRow> rows;
    if (bytes.size() <= kTableHeaderBytes) return rows;
    // The launch reads the main table of every language; it is unscrambled in place and each
    // cell copied out of it once, into a row sized like the one before it, which keeps the
    // allocations to one a long cell.
    std::string text = scrambleBytes(std::string(bytes, kTableHeaderBytes), key);
    char* const begin = text.data();
    char* const end = begin + text.size();
    TableRow row;
    size_t rowSize = 0;
    // Rows end at a newline and cells at a tab, so each is found with memchr, which scans many
    // bytes a step. Whatever follows the last newline is an unfinished row and is not stored.
    for (char* rowStart = begin; rowStart < end;) {
        auto* rowEnd = static_cast<char*>(std::memchr(rowStart, '\n', static_cast<size_t>(end - rowStart)));
        if (!rowEnd) break;
        for (char* cell = rowStart;;) {
            auto* stop = static_cast<char*>(std::memchr(cell, '\t', static_cast<size_t>(rowEnd - cell)));
            if (!stop) stop = rowEnd;
            if (maxCells == 0 || row.size() < maxCells) {
                std::replace(cell, stop, '#', '\n');
                row.emplace_back(cell, stop);
            }
            if (stop == rowEnd) break;
            cell = stop + 1;
        }
        rowStart = rowEnd + 1;
        rowSize = row.size();
        rows.push_back(std::move(row));
        row = TableRow();
        row.reserve(rowSize);
        if (maxRows != 0 && rows.size() >= maxRows) break;
    }
    return rows;
}

std::vector<TableRow> loadScrambledTable(const std::string& file, size_t maxRows, size_t maxCells) {
    const std::string bytes = engine::FileUtils::instance().getDataFromFile(file);
    std::vector<TableRow> rows = parseScrambledTable(bytes, tableKey(), maxRows, maxCells);
    if (rows.empty()) engine::logAssetFailure(engine::kAssetTable, file, bytes.empty() ? "missing or empty" : "no rows");
    return rows;
}

std::string scrambleTable(const std::vector<TableRow>& rows, uint8_t key) {
    std::string text = "\xEF\xBB\xBF";  // the header: a UTF-8 byte-order mark
    for (const TableRow& row : rows) {
        for (size_t c = 0; c < row.size(); ++c) {
            if (c > 0) text += '\t';
            for (char ch : row[c]) {
                // A cell cannot hold the separators themselves; line breaks are written as "#".
                if (ch == '\n') ch = '#';
                else if (ch == '\t' || ch == '\r') ch = ' ';
                text += ch;
            }
        }
        text += '\n';
    }
    return scrambleBytes(std::move(text), key);
}

}  // namespace game
