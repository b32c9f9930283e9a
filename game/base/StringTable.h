#pragma once
// The localisation table file format. Every byte is XOR-ed with one key byte (a build
// setting); after that the first 3 bytes are a header, cells are separated by tabs and rows
// end with a newline (a row without a final newline is not stored), and "#" inside a cell is
// a line break.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

inline constexpr size_t kTableHeaderBytes = 3;
// The key the tables are scrambled with: GAME_TABLE_KEY when the build sets it.
uint8_t tableKey();

using TableRow = std::vector<std::string>;

// Decodes a whole scrambled file; at most `maxRows` rows and `maxCells` cells a row are kept
// (0: no limit), the rest is ignored. A file shorter than the header is an empty table.
std::vector<TableRow> parseScrambledTable(const std::string& bytes, uint8_t key, size_t maxRows = 0,
                                          size_t maxCells = 0);
// The same read through FileUtils; a missing file is an empty table.
std::vector<TableRow> loadScrambledTable(const std::string& file, size_t maxRows = 0, size_t maxCells = 0);
// The inverse, for tools and tests: header, then rows joined by tabs, each ending "\n"; line
// breaks inside cells become "#".
std::string scrambleTable(const std::vector<TableRow>& rows, uint8_t key);
std::string scrambleBytes(std::string bytes, uint8_t key);

}  // namespace game
