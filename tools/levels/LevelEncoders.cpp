#include "tools/levels/LevelEncoders.h"

#include <cstdio>

#include "game/level/LevelRecord.h"
#include "game/level/LevelTextFormat.h"

namespace levelgen {

namespace {

std::string number(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
}

// ---- keyword format: cell codes ----

int keywordCode(const DesignCell& cell) {
    switch (cell.kind) {
    case CellKind::Empty: return 0;
    case CellKind::Colour: {
        int c = game::toInt(cell.colour);
        if (c >= 1 && c <= 5) return cell.gem ? 10 + c : c;   // 1-5, gems 11-15
        if (c >= 6 && c <= 8) return cell.gem ? 87 + c : 56 + c;  // 62-64, gems 93-95
        return 0;
    }
    }
    return 0;
}

char keywordOrderLetter(BubbleColors c) {
    switch (c) {
    case BubbleColors::Red: return 'r';
    case BubbleColors::Yellow: return 'y';
    case BubbleColors::Green: return 'g';
    case BubbleColors::Blue: return 'b';
    default: return 0;
    }
}

// ---- level text: type codes ----

int textColourCode(BubbleColors c) {
    switch (c) {
    case BubbleColors::Blue: return 0;
    case BubbleColors::Red: return 1;
    case BubbleColors::Yellow: return 2;
    case BubbleColors::Green: return 3;
    case BubbleColors::Purple: return 69;
    case BubbleColors::Pink: return 70;
    default: return -1;
    }
}

// False for an empty cell (no line).
bool textRecord(const DesignCell& cell, game::BubbleData& out) {
    switch (cell.kind) {
    case CellKind::Empty: return false;
    case CellKind::Colour:
        out.typeID = textColourCode(cell.colour);
        out.normalBubbleSubType = cell.gem ? 51 : 0;
        out.dataValue = -1;  // no second colour
        out.overlays = -1;
        out.randomBubbleId = -1;
        return out.typeID >= 0;
    }
    return false;
}

// ---- XML: cell texts ----

char xmlLetter(BubbleColors c) {
    switch (c) {
    case BubbleColors::Red: return 'A';
    case BubbleColors::Green: return 'B';
    case BubbleColors::Blue: return 'C';
    case BubbleColors::Pink: return 'D';
    case BubbleColors::Yellow: return 'E';
    default: return 0;
    }
}

// The shooter sequence of the XML format reads D as purple.
char xmlSequenceLetter(BubbleColors c) {
    if (c == BubbleColors::Purple) return 'D';
    if (c == BubbleColors::Pink) return 0;
    return xmlLetter(c);
}

std::string xmlCell(const DesignCell& cell) {
    switch (cell.kind) {
    case CellKind::Empty: return "0";
    case CellKind::Colour: {
        char letter = xmlLetter(cell.colour);
        if (!letter) return "0";
        std::string text(1, letter);
        if (cell.gem) text += '2';
        return text;
    }
    }
    return "0";
}

// ---- JSON: pieces ----

int jsonColourCode(BubbleColors c) {
    switch (c) {
    case BubbleColors::Red: return 1;
    case BubbleColors::Blue: return 2;
    case BubbleColors::Yellow: return 3;
    case BubbleColors::Green: return 4;
    case BubbleColors::Purple: return 5;
    default: return 0;
    }
}

// The "b" array of a cell, "" for an empty cell (no cell object).
std::string jsonPieces(const DesignCell& cell) {
    switch (cell.kind) {
    case CellKind::Empty: return "";
    case CellKind::Colour: {
        int code = jsonColourCode(cell.colour);
        if (!code) return "";
        std::string pieces = "[{\"id\":0,\"p\":{\"c\":" + number(code) + "}}";
        if (cell.gem) pieces += ",{\"id\":19}";
        return pieces + "]";
    }
    }
    return "";
}

}  // namespace

std::string encodeKeyword(const LevelDesign& d) {
    std::string out;
    out += "MODE " + number(d.mode) + "\n";
    out += "SIZE " + number(d.columns) + "/" + number(d.rows) + "\n";
    out += "LIMIT 0/" + number(d.shots) + "\n";
    out += "STARS 0/0/" + number(d.threeStarScore) + "\n";
    out += "DIFFICULT " + number(d.difficulty) + "\n";
    std::string order;
    for (BubbleColors c : d.firstShots)
        if (char letter = keywordOrderLetter(c)) order += letter;
    if (!order.empty()) out += "OrderColor " + order + "\n";
    out += "RANDOMCOLOR ";
    for (int j = 1; j <= 6; ++j) {
        bool used = false;
        for (BubbleColors c : d.colours) used = used || game::toInt(c) == j;
        out += j > 1 ? "/" : "";
        out += used ? "1" : "0";
    }
    out += "\n";
    for (int r = 0; r < d.rows; ++r) {
        for (int c = 0; c < d.columns; ++c) {
            if (c) out += ' ';
            out += number(keywordCode(d.at(c, r)));
        }
        out += '\n';
    }
    return out;
}

std::string encodeLevelText(const LevelDesign& d) {
    game::LevelRecord r;
    r.mode = d.mode;
    r.cx = d.columns;
    r.cy = d.rows;
    r.bottomBubbleCounts = d.shots;
    r.starScores = {d.threeStarScore / 3, d.threeStarScore * 2 / 3, d.threeStarScore};
    r.randomColors = d.colours;
    for (int row = 0; row < d.rows; ++row) {
        for (int c = 0; c < d.columns; ++c) {
            game::BubbleData cell;
            if (!textRecord(d.at(c, row), cell)) continue;
            cell.grid_x = c;
            cell.grid_y = d.rows - 1 - row;  // the text format counts rows from the bottom
            r.bubbleDatas.push_back(cell);
        }
    }
    return game::LevelTextFormat::levelTextFile(r, false, d.firstShots);
}

std::string encodeXml(const LevelDesign& d) {
    std::string out = "<level width=\"" + number(d.columns) + "\" height=\"" + number(d.rows) + "\">\n";
    out += "<property name=\"move\" value=\"" + number(d.shots) + "\"/>\n";
    out += d.mode == 2 ? "<property name=\"target\" value=\"baby:" + number(d.gems) + "\"/>\n"
                       : "<property name=\"target\" value=\"bubble:all\"/>\n";
    std::string chance;
    for (BubbleColors c : d.colours) {
        if (char letter = xmlLetter(c)) {
            if (!chance.empty()) chance += ',';
            chance += letter;
            chance += ":" + number(100 / static_cast<int>(d.colours.size()));
        }
    }
    out += "<property name=\"chance\" value=\"" + chance + "\"/>\n";
    if (d.level >= 20) out += "<property name=\"partner\" value=\"C:1,D:1\"/>\n";
    out += "<property name=\"elements\">";
    for (size_t i = 0; i < d.cells.size(); ++i) {
        if (i) out += ';';
        out += xmlCell(d.cells[i]);
    }
    out += "</property>\n";
    std::string seqs;
    for (BubbleColors c : d.firstShots) {
        if (char letter = xmlSequenceLetter(c)) {
            if (!seqs.empty()) seqs += ';';
            seqs += letter;
        }
    }
    if (!seqs.empty()) out += "<property name=\"seqs\">" + seqs + "</property>\n";
    if (d.repeatTimes > 1)
        out += "<property name=\"loop\" value=\"" + number(d.rows) + "\" times=\"" + number(d.repeatTimes) + "\"/>\n";
    out += "</level>\n";
    return out;
}

std::string encodeJson(const LevelDesign& d) {
    std::string out = "{\"q\":" + number(d.shots) + ",\"gm\":" + number(d.mode == 2 ? 2 : 0) + ",\"gl\":0,\"c\":" +
                      number(static_cast<int>(d.colours.size()));
    out += ",\"gmp\":{\"ct\":" + number(d.gems);
    if (d.repeatTimes > 1) out += ",\"cd\":{\"repeat\":" + number(d.repeatTimes) + "}";
    out += "}";
    std::string shots;
    for (BubbleColors c : d.firstShots)
        if (int code = jsonColourCode(c)) shots += (shots.empty() ? "" : ",") + number(code);
    if (!shots.empty()) out += ",\"pq\":[" + shots + "]";
    out += ",\"g\":[";
    bool first = true;
    for (int r = 0; r < d.rows; ++r) {
        for (int c = 0; c < d.columns; ++c) {
            std::string pieces = jsonPieces(d.at(c, r));
            if (pieces.empty()) continue;
            out += first ? "" : ",";
            first = false;
            out += "{\"p\":[" + number(c) + "," + number(r) + "],\"b\":" + pieces + "}";
        }
    }
    out += "],\"sl\":[0,0," + number(d.threeStarScore) + "]}\n";
    return out;
}

}  // namespace levelgen
