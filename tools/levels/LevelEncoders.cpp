/*
 * Turns one LevelDesign into the text of four level formats: keyword lines, level text, XML and
 * JSON. Each public encoder writes the design's general values, then walks the cells and asks its
 * own format's helpers for the code of each one. A special cell whose kind the format has no code
 * for is written as a bubble of its color, and a color without a code leaves the cell empty. The
 * level text alone goes through a game::LevelRecord and the game's writer; the others build their
 * string directly. The helpers share no state and only read the design, so the encoders can run in
 * any order.
 */
#include "tools/levels/LevelEncoders.h"

#include <cstdio>

#include "game/level/LevelRecord.h"
#include "game/level/LevelTextFormat.h"

namespace levelgen {

namespace Kind = game::BubbleKind;
namespace Mode = game::BoardMode;

namespace {

std::string number(int value) {
    // Sixteen bytes hold the longest 32-bit value, -2147483648, which takes 11 characters and the
    // terminator.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
}

// ---- keyword format: cell codes ----

int keywordColorCode(const DesignCell& cell) {
    const int c = game::toInt(cell.color);
    // The gem flag counts for plain color cells alone. A special or chained cell that ends up here
    // gets the ordinary code even when the flag is set: color 3 gives 3, and 13 only as a gem of
    // kind Color.
    const bool gem = cell.gem && cell.kind == CellKind::Color;
    if (c >= 1 && c <= 5) return gem ? 10 + c : c;       // 1-5, gems 11-15
    if (c >= 6 && c <= 8) return gem ? 87 + c : 56 + c;  // 62-64, gems 93-95
    return 0;
}

// 0 when the format has no code for the kind.
int keywordSpecialCode(const DesignCell& cell) {
    const int v = cell.variant;
    switch (cell.special) {
    case Kind::kStone: return 17;
    case Kind::kBlast: return 43;
    case Kind::kWaterBall: return 47;
    case Kind::kIdleProp: return 96;
    case Kind::kColorless: return 42;
    // The remainder folds a variant into the codes that exist, so variant 6 gives 34 + 2 = 36. The
    // other variant kinds work the same way.
    case Kind::kDirection: return 34 + v % 4;  // arrows at -30, 30, -90, 90 degrees
    case Kind::kBottle: return 6;
    case Kind::kLeaf: return 33;
    case Kind::kLoop17: return 16;
    case Kind::kPlain18: return 18;
    case Kind::kSign: return v % 2 ? 27 : 25;  // minus, plus
    case Kind::kWorm: return 19 + v % 2;       // worm, flipped or not
    case Kind::kCounter: return 26;
    case Kind::kThreeShots: return 97;
    default: return 0;
    }
}

int keywordCode(const DesignCell& cell) {
    switch (cell.kind) {
    case CellKind::Empty: return 0;
    case CellKind::Special:
        // Zero can stand for "no code" because no special kind uses it; it is also the code of an
        // empty cell.
        if (int code = keywordSpecialCode(cell)) return code;
        return keywordColorCode(cell);
    case CellKind::IronChain:
    // The keyword grid has no chain code here, so a chained bubble is written as its color and
    // chainCode is not used.
    case CellKind::Color: return keywordColorCode(cell);
    }
    return 0;
}


char keywordOrderLetter(BubbleColors c) {
    switch (c) {
    case BubbleColors::Red: return 'r';
    case BubbleColors::Yellow: return 'y';
    case BubbleColors::Green: return 'g';
    case BubbleColors::Blue: return 'b';
    // Zero tells encodeKeyword to leave the shot out, which shortens the order: red, purple, blue
    // becomes "rb".
    default: return 0;
    }
}

// ---- level text: type codes ----

int textColorCode(BubbleColors c) {
    switch (c) {
    case BubbleColors::Blue: return 0;
    case BubbleColors::Red: return 1;
    case BubbleColors::Yellow: return 2;
    case BubbleColors::Green: return 3;
    case BubbleColors::Purple: return 69;
    case BubbleColors::Pink: return 70;
    // The missing code is -1 and not 0, since 0 is blue in this format.
    default: return -1;
    }
}

// Type and sub-type of a special kind; false when the format has no code for it.
bool textSpecial(const DesignCell& cell, game::BubbleData& out) {
    // The wall codes have gaps, so they need a table instead of a base plus remainder. The
    // remainder below must match the table's length: variant 13 gives index 4, code 33.
    static const int kWalls[9] = {22, 23, 29, 30, 33, 34, 41, 42, 43};
    static const int kClouds[4] = {72, 73, 76, 77};
    const int v = cell.variant;
    const int colorCode = textColorCode(cell.color);
    // A type of -1 means no code was found, and a data value of -1 means no second color. Only the
    // mirror kinds fill the data value.
    int type = -1, subType = 0, data = -1;
    switch (cell.special) {
    case Kind::kStone: type = 10; break;
    case Kind::kBlast: type = 8; break;
    case Kind::kFireBall: type = 5; break;
    case Kind::kWaterBall: type = 6; break;
    case Kind::kGreenBall: type = 7; break;
    case Kind::kColorless: type = 201; break;
    case Kind::kLeaf: type = 156; break;
    case Kind::kLoop17: type = 225; break;
    case Kind::kTwitchingColorless: type = 12; break;
    case Kind::kPiece: type = 11; break;
    case Kind::kWall: type = kWalls[v % 9]; break;
    case Kind::kColorShifter: type = 26; break;
    case Kind::kPlain26: type = 13; break;
    case Kind::kLoop27: type = 63; break;
    case Kind::kPlain28: type = 64; break;
    // Variants give 65 to 68 and must stop there, because 69 is already the code for purple.
    case Kind::kPlain29: type = 65 + v % 4; break;
    case Kind::kCloud: type = kClouds[v % 4]; break;
    case Kind::kCannon: type = 78 + v % 6; break;   // 78 fires every third step, the others every second
    case Kind::kToggle: type = 84 + v % 2; break;
    case Kind::kCountdownLock: type = 124 + v % 6; break;  // counts 9 down to 4
    // Here the color is the type and the sub-type marks the special kind, so a red one is type 1
    // with sub-type 132. A color without a code leaves the type at -1, which the check after the
    // switch rejects.
    case Kind::kChameleon: type = colorCode; subType = 132; break;
    case Kind::kVine: type = 115; break;
    case Kind::kGear: type = 134 + v % 2; break;  // turning back or on
    case Kind::kCrack: type = 137 + v % 9; break;  // three stages at three angles
    case Kind::kRotator: type = 149 + v % 6; break;
    case Kind::kColorLock: type = colorCode; subType = 157; break;
    case Kind::kTouch40: type = 75; break;
    case Kind::kColorPad: type = colorCode; subType = 158; break;
    case Kind::kFan: type = 173 + v % 12; break;
    case Kind::kLineBlast: type = 185 + v % 6; break;
    case Kind::kVolcano: type = 191; break;  // the narrow variant: the wide one would cover its neighbours
    // The type is fixed and the color goes to the data value, so a color without a code still
    // yields a record, with -1 as its data.
    case Kind::kMirrorBoss: type = 202; data = colorCode; break;
    case Kind::kMirrorPart: type = 203; data = colorCode; break;
    case Kind::kRingRotator: type = 204 + v % 2; break;
    case Kind::kPaint: type = 206; break;
    case Kind::kThreeShots: type = 207; break;
    case Kind::kSurprise: type = 208; break;
    default: return false;
    }
    // Nothing has been written to out up to here, so on false the caller can fill it as a plain
    // color bubble.
    if (type < 0) return false;
    out.typeID = type;
    out.normalBubbleSubType = subType;
    out.dataValue = data;
    out.overlays = -1;
    out.randomBubbleId = -1;
    return true;
}

// False for an empty cell (no line).
bool textRecord(const DesignCell& cell, game::BubbleData& out) {
    if (cell.kind == CellKind::Empty) return false;
    // A special that textSpecial turns down drops through to the color path below, which sets
    // every field that textSpecial would have set.
    if (cell.kind == CellKind::Special && textSpecial(cell, out)) return true;
    out.overlays = -1;
    out.randomBubbleId = -1;
    out.normalBubbleSubType = 0;
    if (cell.kind == CellKind::IronChain) {
        // The chain code is the cell's type; its color comes from the data value.
        out.typeID = cell.chainCode;
        out.dataValue = textColorCode(cell.color);
        // A chain needs a color: without a color code the cell gets no record at all.
        return out.dataValue >= 0;
    }
    out.typeID = textColorCode(cell.color);
    // The gem lives in the sub-type and leaves the color as the type: a green gem is type 3 with
    // sub-type 51.
    if (cell.gem && cell.kind == CellKind::Color) out.normalBubbleSubType = 51;
    out.dataValue = -1;  // no second color
    return out.typeID >= 0;
}

// ---- XML: cell texts ----

char xmlLetter(BubbleColors c) {
    switch (c) {
    case BubbleColors::Red: return 'A';
    case BubbleColors::Green: return 'B';
    case BubbleColors::Blue: return 'C';
    case BubbleColors::Pink: return 'D';
    case BubbleColors::Yellow: return 'E';
    // Purple has no letter here, so a purple cell is written as "0" and purple gets no entry in
    // the chance list.
    default: return 0;
    }
}

// The shooter sequence of the XML format reads D as purple.
char xmlSequenceLetter(BubbleColors c) {
    if (c == BubbleColors::Purple) return 'D';
    // Pink must be turned away before the call to xmlLetter, which would give it the D that means
    // purple in the sequence.
    if (c == BubbleColors::Pink) return 0;
    return xmlLetter(c);
}

// "" when the format has no letter for the kind.
std::string xmlSpecial(const DesignCell& cell) {
    const int v = cell.variant;
    switch (cell.special) {
    case Kind::kStone: return "P";
    case Kind::kFireBall: return "G";
    case Kind::kRainbowBall: return "Z";
    case Kind::kWaterBall: return "H";
    case Kind::kColorless: return "L";
    // Digits start at 1 while variants start at 0: variant 0 gives "M1", and variant 6 gives "M3".
    case Kind::kDirection: return std::string("M") + static_cast<char>('1' + v % 4);
    case Kind::kBottle: return "N";
    case Kind::kPlain15: return "Z8";
    case Kind::kLeaf: return "X";
    case Kind::kLoop17: return "J";
    case Kind::kPlain18: return "O";
    case Kind::kSign: return v % 3 == 0 ? "+1" : v % 3 == 1 ? "-1" : "+-";
    case Kind::kWorm: return v % 2 ? "R2" : "R";
    case Kind::kCounter: return "+5";
    case Kind::kFireworks: return "W";
    case Kind::kBubblifier: return "Y";
    case Kind::kVillain: return "V";
    case Kind::kBlackHole: return "Q";
    case Kind::kMonsterHead: return "T";
    case Kind::kFairies: return "Z1";
    case Kind::kCauldron: return "Z2";
    case Kind::kElfBottle: return "Z3";
    case Kind::kManEater: return "Z4";
    case Kind::kIceBall: return "Z5";
    case Kind::kBee: return "Z6";
    case Kind::kBroom: return "Z7";
    default: return "";  // 25 is a color cell with a chameleon overlay
    }
}

std::string xmlCell(const DesignCell& cell) {
    switch (cell.kind) {
    case CellKind::Empty: return "0";
    case CellKind::Special:
        // kColorShifter depends on this fallback: it has no text of its own, so its color letter
        // is written here and encodeXml marks the same position in the chameleon list.
        if (std::string text = xmlSpecial(cell); !text.empty()) return text;
        [[fallthrough]];
    case CellKind::IronChain:
    case CellKind::Color: {
        char letter = xmlLetter(cell.color);
        if (!letter) return "0";
        std::string text(1, letter);
        // A green gem becomes "B2", while a special or chained green cell stays "B".
        if (cell.gem && cell.kind == CellKind::Color) text += '2';
        return text;
    }
    }
    return "0";
}

// ---- JSON: pieces ----

int jsonColorCode(BubbleColors c) {
    switch (c) {
    case BubbleColors::Red: return 1;
    case BubbleColors::Blue: return 2;
    case BubbleColors::Yellow: return 3;
    case BubbleColors::Green: return 4;
    case BubbleColors::Purple: return 5;
    // Zero means no code and is free for that, as the colors start at 1. The numbering is this
    // format's own: blue is 2 here but 0 in the level text.
    default: return 0;
    }
}

// The "b" array of a cell, "" for an empty cell (no cell object).
// The piece of a special kind, "" when the format has none.
std::string jsonSpecial(const DesignCell& cell) {
    const int v = cell.variant;
    switch (cell.special) {
    case Kind::kStone: return "[{\"id\":3}]";
    case Kind::kBlast: return "[{\"id\":5}]";
    case Kind::kWaterBall: return "[{\"id\":7}]";
    case Kind::kColorless: return "[{\"id\":15}]";
    case Kind::kDirection: return "[{\"id\":25,\"p\":{\"d\":" + number(v % 4) + "}}]";
    case Kind::kBottle: return "[{\"id\":26}]";
    case Kind::kPlain15: return "[{\"id\":41}]";
    case Kind::kLoop17: return "[{\"id\":39}]";
    case Kind::kPlain18: return "[{\"id\":36}]";
    case Kind::kSign: return "[{\"id\":37,\"p\":{\"d\":" + number(v % 3) + "}}]";
    // The worm uses only two values of "d", 0 for even variants and 3 for odd ones.
    case Kind::kWorm: return "[{\"id\":42,\"p\":{\"d\":" + number(v % 2 ? 3 : 0) + "}}]";
    case Kind::kCounter: return "[{\"id\":6}]";
    // The first boss piece is the boss, the others its placeholders.
    case Kind::kBoss: case Kind::kHidden: return "[{\"id\":21}]";
    case Kind::kFireworks: return "[{\"id\":38}]";
    case Kind::kBubblifier: return "[{\"id\":43}]";
    default: return "";
    }
}

std::string jsonPieces(const DesignCell& cell) {
    switch (cell.kind) {
    case CellKind::Empty: return "";
    case CellKind::Special:
        if (std::string pieces = jsonSpecial(cell); !pieces.empty()) return pieces;
        [[fallthrough]];
    case CellKind::IronChain:
    case CellKind::Color: {
        int code = jsonColorCode(cell.color);
        if (!code) return "";
        // The array stays open so that a gem can add a second piece before the closing bracket. A
        // red gem gives [{"id":0,"p":{"c":1}},{"id":19}].
        std::string pieces = "[{\"id\":0,\"p\":{\"c\":" + number(code) + "}}";
        if (cell.gem && cell.kind == CellKind::Color) pieces += ",{\"id\":19}";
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
    // The line is left out when no first shot has a letter, so an OrderColor line is never blank.
    if (!order.empty()) out += "OrderColor " + order + "\n";
    out += "RANDOMCOLOR ";
    // One flag for each of the color numbers 1 to 6, in that order. Colors 1, 3 and 4 give
    // 1/0/1/1/0/0; a color numbered above 6 sets no flag.
    for (int j = 1; j <= 6; ++j) {
        bool used = false;
        for (BubbleColors c : d.colors) used = used || game::toInt(c) == j;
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
    // Multiplying before dividing keeps the second score closer to two thirds: 1001 gives 333, 667
    // and 1001, where doubling the first would give 666.
    r.starScores = {d.threeStarScore / 3, d.threeStarScore * 2 / 3, d.threeStarScore};
    r.randomColors = d.colors;
    for (int row = 0; row < d.rows; ++row) {
        for (int c = 0; c < d.columns; ++c) {
            game::BubbleData cell;
            // Cells without a record are skipped, so a record's place in the list says nothing
            // about its position; that is why the grid coordinates are stored with it.
            if (!textRecord(d.at(c, row), cell)) continue;
            cell.grid_x = c;
            // With 10 rows, the design's row 0 becomes 9 and its row 9 becomes 0.
            cell.grid_y = d.rows - 1 - row;  // the text format counts rows from the bottom
            r.bubbleDatas.push_back(cell);
        }
    }
    return game::LevelTextFormat::levelTextFile(r, false, d.firstShots);
}

namespace {

// Gem and villain targets carry a count from the design; the other modes have a fixed text.
std::string xmlTarget(const LevelDesign& d) {
    switch (d.mode) {
    case Mode::kWalkingPath: return "path:all";
    case Mode::kCollectGems: return "baby:" + number(d.gems);
    case Mode::kVillain: return "boss:" + number(d.villainLives);
    default: return "bubble:all";
    }
}

}  // namespace

std::string encodeXml(const LevelDesign& d) {
    std::string out = "<level width=\"" + number(d.columns) + "\" height=\"" + number(d.rows) + "\">\n";
    out += "<property name=\"move\" value=\"" + number(d.shots) + "\"/>\n";
    out += "<property name=\"target\" value=\"" + xmlTarget(d) + "\"/>\n";
    if (d.mode == Mode::kVillain) {
        out += "<property name=\"bossAvgJumpRows\" value=\"" + number(d.villainJumpRows) + "\"/>\n";
    }
    std::string chance;
    for (BubbleColors c : d.colors) {
        if (char letter = xmlLetter(c)) {
            // The separator depends on what has been written and not on the index, because colors
            // without a letter are skipped.
            if (!chance.empty()) chance += ',';
            chance += letter;
            // Integer division: three colors get 33 each, which adds up to 99. The divisor counts
            // all of the design's colors, and it cannot be zero since the loop body runs only when
            // there is one.
            chance += ":" + number(100 / static_cast<int>(d.colors.size()));
        }
    }
    out += "<property name=\"chance\" value=\"" + chance + "\"/>\n";
    if (d.level >= 20) out += "<property name=\"partner\" value=\"C:1,D:1\"/>\n";
    out += "<property name=\"elements\">";
    // Every cell writes an entry, empty ones included, because the format finds a cell by its
    // place in the list.
    for (size_t i = 0; i < d.cells.size(); ++i) {
        if (i) out += ';';
        out += xmlCell(d.cells[i]);
    }
    out += "</property>\n";
    // Overlay lists follow the elements they apply to.
    std::string chameleons;
    bool anyChameleon = false;
    for (size_t i = 0; i < d.cells.size(); ++i) {
        const bool chameleon = d.cells[i].kind == CellKind::Special && d.cells[i].special == Kind::kColorShifter;
        anyChameleon = anyChameleon || chameleon;
        // This list gets one entry per cell as well, so that its positions match those of the
        // elements. It is written out only if at least one entry is "m".
        chameleons += i ? ";" : "";
        chameleons += chameleon ? "m" : "0";
    }
    if (anyChameleon) out += "<property name=\"chameleons\">" + chameleons + "</property>\n";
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

namespace {

// Mode 4 levels: lives, what the boss throws (red bubbles half the time) and its routes.
std::string jsonBossBlock(const LevelDesign& d) {
    // The fragment starts with a comma because encodeJson has already opened the "gmp" object with
    // "ct"; the object is closed there too.
    std::string out = ",\"bl\":" + number(d.bossLives);
    out += ",\"rct\":{\"rca\":[{\"ri\":[{\"id\":1,\"p\":0.5}]}],\"rip\":[{\"id\":1,\"b\":[{\"id\":0,\"p\":{\"c\":1}}]}]}";
    out += ",\"rp\":[";
    for (size_t i = 0; i < d.bossRoutes.size(); ++i) {
        // Each route is an array of column and row pairs: one through (2,0) and (3,1) becomes
        // [[2,0],[3,1]]. A design without routes gives an empty "rp".
        out += i ? ",[" : "[";
        for (size_t k = 0; k < d.bossRoutes[i].cells.size(); ++k) {
            const auto& [c, r] = d.bossRoutes[i].cells[k];
            out += (k ? ",[" : "[") + number(c) + "," + number(r) + "]";
        }
        out += "]";
    }
    return out + "]";
}

int jsonMode(int mode) {
    switch (mode) {
    case Mode::kWalkingPath: return 1;
    case Mode::kCollectGems: return 2;
    case Mode::kBoss: return 3;
    // Modes not listed, the villain mode among them, are written as 0.
    default: return 0;
    }
}

}  // namespace

std::string encodeJson(const LevelDesign& d) {
    std::string out = "{\"q\":" + number(d.shots) + ",\"gm\":" + number(jsonMode(d.mode)) + ",\"gl\":0,\"c\":" +
                      number(static_cast<int>(d.colors.size()));
    // "gmp" stays open here, so the boss block and the repeat count must be added before the brace
    // that closes it.
    out += ",\"gmp\":{\"ct\":" + number(d.gems);
    if (d.mode == Mode::kBoss) out += jsonBossBlock(d);
    if (d.repeatTimes > 1) out += ",\"cd\":{\"repeat\":" + number(d.repeatTimes) + "}";
    out += "}";
    std::string shots;
    for (BubbleColors c : d.firstShots)
        if (int code = jsonColorCode(c)) shots += (shots.empty() ? "" : ",") + number(code);
    if (!shots.empty()) out += ",\"pq\":[" + shots + "]";
    out += ",\"g\":[";
    // A flag decides on the comma because the first cells may be empty and skipped; testing the
    // row and column could leave a leading comma.
    bool first = true;
    for (int r = 0; r < d.rows; ++r) {
        for (int c = 0; c < d.columns; ++c) {
            std::string pieces = jsonPieces(d.at(c, r));
            if (pieces.empty()) continue;
            out += first ? "" : ",";
            first = false;
            // Cells are sparse in this format, so each object carries its own column and row, with
            // rows counted in the design's order.
            out += "{\"p\":[" + number(c) + "," + number(r) + "],\"b\":" + pieces + "}";
        }
    }
    out += "],\"sl\":[0,0," + number(d.threeStarScore) + "]}\n";
    return out;
}

}  // namespace levelgen
