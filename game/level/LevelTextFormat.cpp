/*
 * Reads level text made of lines with a key, a space and slash-separated values into a
 * LevelRecord, and writes such text back from one. Reading applies the lines in file order, then
 * checks the board's size and cells, settles the start line and shifts the rows; that order
 * matters because the shift relies on checked rows. The writers share one header builder and
 * differ in mode, columns, start line, group lines and cells.
 */
#include "game/level/LevelTextFormat.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

#include "game/level/LevelParsing.h"

namespace game {

using levelparse::split;
using levelparse::splitFirst;
using levelparse::toInt;

namespace {

// Values that take effect only after the last line: the start line default depends on the final
// row count, and the flag ends up in boosterFills.
struct ParseState {
    bool hasStartLine = false;
    int startLine = 0;
    bool wideFlag = false;
};

// Adds to the list, so a repeated key extends it. An empty value still adds one color, the one for
// code 0.
void appendColors(std::string_view value, std::vector<BubbleColors>& into) {
    for (auto part : split(value, '/')) into.push_back(toColor(toInt(part)));
}

// "R0" .. "R12" compared whole; -1 for any other key.
int randomGroupOfKey(std::string_view key) {
    if (key.size() < 2 || key.size() > 3 || key[0] != 'R') return -1;
    int group = 0;
    for (size_t i = 1; i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9') return -1;
        group = group * 10 + (key[i] - '0');
    }
    if (key.size() == 3 && key[1] == '0') return -1;  // "R01" is no key
    return group < kRandomGroupCount ? group : -1;
}

// False when the line makes the level unreadable (too many cells).
bool applyLine(std::string_view key, std::string_view value, LevelRecord& r, ParseState& state) {
    if (key == "M") {
        r.mode = toInt(value);
    } else if (key == "S") {
        auto parts = split(value, '/');
        if (parts.size() >= 2) {
            r.cx = toInt(parts[0]);
            r.cy = toInt(parts[1]);
        }
    } else if (key == "L") {
        auto parts = split(value, '/');
        if (parts.size() >= 2) r.bottomBubbleCounts = toInt(parts[1]);
    } else if (key == "ST") {
        auto parts = split(value, '/');
        if (parts.size() >= 3) {
            // Only the third number counts: "ST 0/0/900" gives 300, 600 and 900.
            int c = toInt(parts[2]);
            r.starScores = {levelparse::oneThird(c), levelparse::twoThirds(c), c};
        }
    } else if (key == "SL") {
        state.hasStartLine = true;
        state.startLine = toInt(value);
    } else if (key == "RC") {
        appendColors(value, r.randomColors);
    } else if (key == "W") {
        // The flag is only ever raised; a later "W 0" does not clear it.
        if (toInt(value) == 1) state.wideFlag = true;
    } else if (key == "OC") {
        for (auto part : split(value, '/')) {
            r.orderColors.push_back(toColor(toInt(part)));
            r.tmpColors.push_back(toColor(toInt(part)));
        }
    } else if (key == "RG") {
        auto parts = split(value, '/');
        for (size_t k = 0; k < parts.size() && k < static_cast<size_t>(kRandomGroupCount); ++k)
            r.groupRandomIsGlobal[k] = toInt(parts[k]) == 1;
    } else if (key == "B") {
        std::array<std::string_view, 7> parts;
        // A cell line with fewer than seven fields is skipped and the level goes on; further
        // fields are ignored.
        if (splitFirst(value, '/', parts) < parts.size()) return true;
        if (r.bubbleDatas.size() >= static_cast<size_t>(kMaxLevelCells)) return false;
        BubbleData cell;
        cell.grid_x = toInt(parts[0]);
        cell.grid_y = toInt(parts[1]);
        cell.typeID = toInt(parts[2]);
        cell.normalBubbleSubType = toInt(parts[3]);
        cell.dataValue = toInt(parts[4]);
        cell.overlays = toInt(parts[5]);
        cell.randomBubbleId = toInt(parts[6]);
        // The board grows to hold its highest cell, so a row 14 makes cy at least 15. Rows past
        // the limit become kMaxLevelRows + 1, which the range check in parse rejects, and INT_MAX
        // never gets incremented.
        if (cell.grid_y >= r.cy) r.cy = cell.grid_y < kMaxLevelRows ? cell.grid_y + 1 : kMaxLevelRows + 1;
        r.bubbleDatas.push_back(std::move(cell));
    } else {
        int group = randomGroupOfKey(key);
        if (group >= 0) appendColors(value, r.groupRandomColors[group]);
    }
    return true;
}

void appendNumber(std::string& out, int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    out += buffer;
}

void appendList(std::string& out, const char* key, const std::vector<BubbleColors>& colors) {
    // An empty list writes no line, since a key with an empty value would read back as one color.
    if (colors.empty()) return;
    out += key;
    out += ' ';
    for (size_t i = 0; i < colors.size(); ++i) {
        if (i) out += '/';
        appendNumber(out, toInt(colors[i]));
    }
    out += '\n';
}

// Lines 1 to 4 and 6 to 8 of every writer (line 5, "SL", only in the full file).
std::string header(const LevelRecord& r, int mode, int columns, bool withStartLine, bool wFlag,
                   const std::vector<BubbleColors>& shooterColors) {
    std::string out;
    out += "M ";
    appendNumber(out, mode);
    out += "\nS ";
    appendNumber(out, columns);
    out += '/';
    appendNumber(out, r.cy);
    out += "\nL 0/";
    appendNumber(out, r.bottomBubbleCounts);
    out += "\nST ";
    for (size_t i = 0; i < 3; ++i) {
        if (i) out += '/';
        appendNumber(out, i < r.starScores.size() ? r.starScores[i] : 0);
    }
    out += '\n';
    if (withStartLine) out += "SL 0\n";
    appendList(out, "RC", r.randomColors);
    out += wFlag ? "W 1\n" : "W 0\n";
    appendList(out, "OC", shooterColors);
    return out;
}

void appendGroups(std::string& out, const LevelRecord& r) {
    for (int i = 0; i < kRandomGroupCount; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "R%d", i);
        appendList(out, key, r.groupRandomColors[i]);
    }
    out += "RG ";
    for (int i = 0; i < kRandomGroupCount; ++i) {
        if (i) out += '/';
        out += r.groupRandomIsGlobal[i] ? '1' : '0';
    }
    out += '\n';
}

}  // namespace

// On false the record may be partly filled, so the caller has to discard it.
bool LevelTextFormat::parse(std::string_view text, int level, LevelRecord& r) {
    r.cx = 12;
    r.cy = 0;
    r.startLine = 0;
    ParseState state;
    // A file is hundreds of short lines, each cut in place: no list of lines or of words.
    for (size_t start = 0; start <= text.size();) {
        // Without a further newline the end becomes the text's size, which puts `start` past it
        // and ends the loop after the last line.
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        std::array<std::string_view, 2> tokens;
        // Lines without a space, blank ones included, are skipped; words after the second are
        // ignored.
        if (splitFirst(line, ' ', tokens) < tokens.size()) continue;
        if (!applyLine(tokens[0], tokens[1], r, state)) return false;
    }
    if (r.cx < 1 || r.cx > kMaxLevelColumns || r.cy < 0 || r.cy > kMaxLevelRows) return false;
    for (const BubbleData& cell : r.bubbleDatas)
        if (cell.grid_x < 0 || cell.grid_x >= r.cx || cell.grid_y < 0 || cell.grid_y >= r.cy) return false;

    if (state.hasStartLine) {
        // The start line is a row parity; anything else would hide rows of the board.
        if (state.startLine != 0 && state.startLine != 1) return false;
        r.startLine = state.startLine;
    } else if (r.cy % 2 == 0) {
        r.startLine = 1;
    }
    if (r.startLine == 1) {
        // The shift moves the lowest stored row below the board; those cells cannot be placed.
        std::vector<BubbleData> kept;
        kept.reserve(r.bubbleDatas.size());
        // A cell in row 5 moves to row 4 and one in row 0 is dropped; cy stays as it was.
        for (BubbleData& cell : r.bubbleDatas) {
            if (--cell.grid_y >= 0) kept.push_back(std::move(cell));
        }
        r.bubbleDatas = std::move(kept);
    }
    // Checked after the shift, so a level whose cells all lay in row 0 fails as well.
    if (r.bubbleDatas.empty()) return false;
    // Slot 1 also preserves the "W" flag: levelToText and tenColumnText test it for being above
    // zero to write the flag back. Level 6 with "W 1" gives 20, 10, 0, 0.
    r.boosterFills = {level >= 5 ? 20.0f : 0.0f, state.wideFlag ? 10.0f : 0.0f, level >= 8 ? 7.0f : 0.0f, 0.0f};
    return true;
}

std::string LevelTextFormat::cellLine(const BubbleData& c) {
    // Seven numbers of up to 11 characters plus the fixed ones need 87 bytes with the terminator,
    // so the line always fits.
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "B %d/%d/%d/%d/%d/%d/%d\n", c.grid_x, c.grid_y, c.typeID,
                  c.normalBubbleSubType, c.dataValue, c.overlays, c.randomBubbleId);
    return buffer;
}

std::string LevelTextFormat::levelToText(const LevelRecord& r) {
    // Mode 2 and 12 columns are written whatever the record holds, and the "OC" line comes from
    // tmpColors.
    std::string out = header(r, 2, 12, false, r.boosterFills[1] > 0, r.tmpColors);
    appendGroups(out, r);
    return out;
}

std::string LevelTextFormat::tenColumnText(const LevelRecord& r) {
    std::string out = header(r, 2, 10, false, r.boosterFills[1] > 0, r.tmpColors);
    appendGroups(out, r);
    for (const BubbleData& cell : r.bubbleDatas) {
        if (cell.grid_x < 1 || cell.grid_x > 10) continue;
        // Column 10 exists only in the full rows; C++ '%' keeps the dividend's sign as intended.
        if (cell.grid_x == 10 && r.startLine != (static_cast<int64_t>(r.cy) - 1 - cell.grid_y) % 2) continue;
        // Working on a copy leaves the loaded level's own columns unchanged.
        BubbleData moved = cell;
        moved.grid_x -= 1;
        out += cellLine(moved);
    }
    return out;
}

std::string LevelTextFormat::levelTextFile(const LevelRecord& r, bool wFlag, const std::vector<BubbleColors>& shooterColors) {
    // Mode and columns come from the record here, while the flag and shooter colors are the
    // caller's.
    std::string out = header(r, r.mode, r.cx, true, wFlag, shooterColors);
    for (const BubbleData& cell : r.bubbleDatas) out += cellLine(cell);
    return out;
}

}  // namespace game
