/*
 * Reads a level from an XML tree by walking the root's children in document order and applying
 * each property to the record. The cell list comes as one text whose token positions give column
 * and row, and overlay lists then address the same cells by position, so they take effect only
 * after the cell list. Values that make sense only once all properties are known, such as
 * repetition, gem goal and partners, are gathered in a Walk and applied after the loop. The final
 * checks run on the enlarged board, and a false result can leave the record partly filled.
 */
#include "game/level/XmlLevelReader.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "game/level/BubbleKind.h"
#include "game/level/ConfigCellRules.h"
#include "game/level/LevelDataStore.h"
#include "game/level/LevelParsing.h"

namespace game {

using levelparse::split;
using levelparse::toInt;

namespace {

// The second field of the new top starts at -1 for every kind added here.
void addTop(BubbleConfigData& cell, BubbleTopKind kind) { cell.tops.push_back({kind, -1}); }

// Letters of the cell texts and "chance": A red, B green, C blue, D pink, E yellow.
BubbleColors letterColor(char c) { return LevelDataStore::colorFromLetterCode(c); }

// "seqs" maps D to purple, unlike every other list of the format.
BubbleColors sequenceColor(char c) {
    switch (c) {
    case 'A': return BubbleColors::Red;
    case 'B': return BubbleColors::Green;
    case 'C': return BubbleColors::Blue;
    case 'D': return BubbleColors::Purple;
    case 'E': return BubbleColors::Yellow;
    default: return BubbleColors::None;
    }
}

// One row says what a letter does inside one property's list. Property and letter must both match,
// so a property may have several rows: "j" and "i" under "producers" add different overlays. A -1
// leaves that aspect of the cell alone, as with "chameleons", which changes the type and adds no
// overlay, or "switchs", which adds a cover and sets the parameter to 0, 1 or 2.
struct OverlayRule {
    const char* property;
    char letter;
    int kind;       // overlay kind, or -1 for none
    int setType;    // new cell type, or -1
    int setParam;   // new parameter, or -1
};

constexpr OverlayRule kOverlayRules[] = {
    {"helpers", 'h', int(BubbleTopKind::ExtraShots), -1, -1},
    {"masks", 'k', int(BubbleTopKind::Helmet), -1, -1},
    {"producers", 'j', int(BubbleTopKind::Octopus), -1, -1},
    {"producers", 'i', int(BubbleTopKind::SnowMonster), -1, -1},
    {"locks", 'g', int(BubbleTopKind::Net), -1, -1},
    {"flyings", 'f', int(BubbleTopKind::Fly), -1, -1},
    {"coverings", 'b', int(BubbleTopKind::Shell), -1, -1},
    {"frozens", 'a', int(BubbleTopKind::Ice), -1, -1},
    {"chameleons", 'm', -1, BubbleKind::kColorShifter, -1},
    {"wings", 'l', int(BubbleTopKind::GoldenBeetles), -1, -1},
    {"dCoverings", 'p', int(BubbleTopKind::AlienMonster), -1, -1},
    {"unionCoverings", 'n', int(BubbleTopKind::BeeCells), -1, -1},
    {"unionCoverings", 'o', int(BubbleTopKind::BeeCell), -1, -1},
    {"switchs", 'c', int(BubbleTopKind::Cover), -1, 0},
    {"switchs", 'd', int(BubbleTopKind::Cover), -1, 1},
    {"switchs", 'e', int(BubbleTopKind::Cover), -1, 2},
};

bool isOverlayProperty(std::string_view name) {
    for (const auto& rule : kOverlayRules)
        if (name == rule.property) return true;
    return false;
}

// Token i belongs to cells[i], so the cell list must already be filled; with no cells yet the loop
// does nothing. A token that is not exactly one character is skipped but still uses up its
// position: in "a;;a" under "frozens", cells 0 and 2 get ice and cell 1 stays as it was. Tokens
// beyond the last cell are ignored.
void applyOverlayList(std::string_view name, std::string_view text, std::vector<BubbleConfigData>& cells) {
    auto tokens = split(text, ';');
    for (size_t i = 0; i < tokens.size() && i < cells.size(); ++i) {
        if (tokens[i].size() != 1) continue;
        for (const auto& rule : kOverlayRules) {
            if (name != rule.property || tokens[i][0] != rule.letter) continue;
            if (rule.kind >= 0) addTop(cells[i], static_cast<BubbleTopKind>(rule.kind));
            if (rule.setType >= 0) cells[i].type = rule.setType;
            if (rule.setParam >= 0) cells[i].param = rule.setParam;
        }
    }
}

// Values collected while the properties are read and used by parse afterwards, so the place of
// "loop", "target" or "partner" in the file does not matter.
struct Walk {
    int loopRows = 0;
    int loopTimes = 0;
    int gemGoal = 0;
    int gemsCounted = 0;
    bool partnerC = false;
    bool partnerD = false;
};

// "baby:12" sets a gem goal of 12, while "baby" and "baby:all" leave the goal at 0. "boss:3" sets
// the boss target to 3. The remaining targets must match in full, and an unknown value leaves the
// mode unchanged.
void applyTarget(std::string_view value, LevelRecord& r, Walk& walk) {
    auto parts = split(value, ':');
    if (parts[0] == "baby") {
        r.mode = BoardMode::kCollectGems;
        if (parts.size() >= 2 && parts[1] != "all") walk.gemGoal = toInt(parts[1]);
    } else if (parts[0] == "boss") {
        r.mode = BoardMode::kVillain;
        if (parts.size() >= 2) r.bossThrowSettings.bossTarget = toInt(parts[1]);
    } else if (value == "bubble:all") {
        r.mode = BoardMode::kClearBubbles;
    } else if (value == "wheel:1") {
        r.mode = BoardMode::kRotating;
    } else if (value == "path:all") {
        r.mode = BoardMode::kWalkingPath;
    }
}

// False when the cells leave the board.
bool applyElements(std::string_view text, LevelRecord& r, Walk& walk) {
    auto tokens = split(text, ';');
    // The size comes from cx and cy as read from the root, before any repetition. parse has
    // already checked that cx is at least 1, which the division and remainder below rely on.
    const size_t boardCells = static_cast<size_t>(r.cx) * static_cast<size_t>(r.cy);
    for (size_t i = 0; i < tokens.size(); ++i) {
        BubbleConfigData cell = XmlLevelReader::parseCellCode(tokens[i]);
        if (i >= boardCells) {
            // A trailing ";" leaves an empty token past the board: nothing to place.
            if (cell.type == BubbleKind::kEmpty && cell.tops.empty()) continue;
            return false;
        }
        if (r.bubbleCoinfigDatas.size() >= static_cast<size_t>(kMaxLevelCells)) return false;
        // Tokens run row by row: on a board 11 wide, token 25 lands in column 3 of row 2. Empty
        // cells are stored as well, because the overlay lists count them when matching positions.
        cell.column = static_cast<int>(i % static_cast<size_t>(r.cx));
        cell.row = static_cast<int>(i / static_cast<size_t>(r.cx));
        if (cell.hasTop(BubbleTopKind::Gem)) ++walk.gemsCounted;
        r.bubbleCoinfigDatas.push_back(std::move(cell));
    }
    return true;
}

// False when the level cannot be read.
bool applyProperty(const tinyxml2::XMLElement& property, LevelRecord& r, Walk& walk) {
    // A property without a name, or with a name that no branch knows, is skipped and does not fail
    // the level. Most settings sit in the "value" attribute, while the cell, sequence and overlay
    // lists are the element's text.
    const char* rawName = property.Attribute("name");
    if (!rawName) return true;
    std::string_view name = rawName;
    const char* value = property.Attribute("value");
    const char* text = property.GetText();
    if (name == "move") {
        r.bottomBubbleCounts = property.IntAttribute("value", 0);
    } else if (name == "bossAvgJumpRows") {
        r.bossThrowSettings.bossAvgJumpRows = property.IntAttribute("value", 0);
    } else if (name == "badBubbleCount") {
        r.bossThrowSettings.badBubbleCount = property.IntAttribute("value", 0);
    } else if (name == "badBubble") {
        if (value) r.bossThrowSettings.badBubble = XmlLevelReader::parseCellCode(value);
    } else if (name == "loop") {
        walk.loopRows = property.IntAttribute("value", 0);
        walk.loopTimes = property.IntAttribute("times", 0);
    } else if (name == "target") {
        if (value) applyTarget(value, r, walk);
    } else if (name == "chance") {
        if (!value) return true;
        // Just the letter before the colon counts: "A:30,B:20" adds red and green, and the numbers
        // are not used.
        for (auto token : split(value, ',')) {
            auto letter = split(token, ':')[0];
            if (!letter.empty()) r.randomColors.push_back(letterColor(letter[0]));
        }
    } else if (name == "partner") {
        if (!value) return true;
        for (auto token : split(value, ',')) {
            auto first = split(token, ':')[0];
            if (first == "C") walk.partnerC = true;
            if (first == "D") walk.partnerD = true;
        }
    } else if (name == "elements") {
        // The one property that can reject the level; its result goes straight back to parse.
        if (text) return applyElements(text, r, walk);
    } else if (name == "seqs") {
        if (!text) return true;
        for (auto token : split(text, ';')) {
            if (token.size() != 1) continue;
            BubbleColors color = sequenceColor(token[0]);
            // Unknown letters are dropped, so they leave no gap in the order. Both lists receive
            // the same colors.
            if (color == BubbleColors::None) continue;
            r.orderColors.push_back(color);
            r.tmpColors.push_back(color);
        }
    } else if (isOverlayProperty(name)) {
        if (text) applyOverlayList(name, text, r.bubbleCoinfigDatas);
    }
    return true;
}

}  // namespace

BubbleConfigData XmlLevelReader::parseCellCode(std::string_view text) {
    // The first character picks the kind and the second, if there is one, refines it; later
    // characters are not looked at. Text that matches nothing, such as "0" or "+3", returns the
    // cell as constructed. A type set without a parameter gets 0.
    BubbleConfigData cell;
    if (text.empty()) return cell;
    const char first = text[0];
    const char second = text.size() > 1 ? text[1] : '\0';
    auto setType = [&](int type, int param = 0) {
        cell.type = type;
        cell.param = param;
    };
    switch (first) {
    case '+':
        if (second == '-') setType(BubbleKind::kSign, 2);
        else if (second == '1') setType(BubbleKind::kSign, 0);
        else if (second == '5') setType(BubbleKind::kCounter);
        break;
    case '-':
        if (second == '1') setType(BubbleKind::kSign, 1);
        break;
    case '@':
        if (second == 'M') {
            // The direction is drawn on each read, so the same level text can give different
            // boards.
            setType(BubbleKind::kDirection, std::rand() % 4);
        } else if (second == 'R') {
            setType(BubbleKind::kWorm, 2);
        } else {
            setType(BubbleKind::kColor);
            if (second == 'D') {
                // The order of the tops is part of the result: the second color's marker goes in
                // before the main one, and for "@2" the gem follows the random color.
                addTop(cell, BubbleTopKind::RandomSecondColor);
                addTop(cell, BubbleTopKind::RandomColor);
            } else if (second == '2') {
                addTop(cell, BubbleTopKind::RandomColor);
                addTop(cell, BubbleTopKind::Gem);
            } else {
                addTop(cell, BubbleTopKind::RandomColor);
            }
        }
        break;
    case 'A': case 'B': case 'C': case 'D': case 'E':
        setType(BubbleKind::kColor);
        cell.color = letterColor(first);
        // The second character is either a gem or a second color: "A2" is red with a gem, "AB" is
        // red with green as second color, and "A7" is plain red.
        if (second == '2') addTop(cell, BubbleTopKind::Gem);
        else if (second >= 'A' && second <= 'E') cell.color2 = letterColor(second);
        break;
    case 'G': setType(BubbleKind::kFireBall); break;
    case 'H': setType(BubbleKind::kWaterBall); break;
    case 'J': setType(BubbleKind::kLoop17); break;
    case 'K':
        setType(BubbleKind::kColor);
        cell.color = BubbleColors::Special;
        addTop(cell, BubbleTopKind::Crown);
        break;
    case 'L': setType(BubbleKind::kColorless); break;
    // "M1" to "M4" give parameters 0 to 3, the same range the random "@M" draws from. "M" alone or
    // with another character gives 4.
    case 'M': setType(BubbleKind::kDirection, second >= '1' && second <= '4' ? second - '1' : 4); break;
    case 'N': setType(BubbleKind::kBottle); break;
    case 'O': setType(BubbleKind::kPlain18); break;
    case 'P': setType(BubbleKind::kStone); break;
    case 'Q': setType(BubbleKind::kBlackHole); break;
    // "R2" gives parameter 3 and a plain "R" gives 0; "@R" above uses 2.
    case 'R': setType(BubbleKind::kWorm, second == '2' ? 3 : 0); break;
    case 'T': setType(BubbleKind::kMonsterHead); break;
    case 'V': setType(BubbleKind::kVillain); break;
    case 'W': setType(BubbleKind::kFireworks); break;
    case 'X': setType(BubbleKind::kLeaf); break;
    case 'Y': setType(BubbleKind::kBubblifier); break;
    case 'Z': {
        static constexpr int kTypes[] = {BubbleKind::kFairies,  BubbleKind::kCauldron, BubbleKind::kElfBottle,
                                         BubbleKind::kManEater, BubbleKind::kIceBall,  BubbleKind::kBee,
                                         BubbleKind::kBroom,    BubbleKind::kPlain15};
        // Digits 1 to 8 index the table from 0, so "Z5" is the ice ball at index 4. "Z" alone,
        // "Z9" or "ZA" gives the rainbow ball. The range test must match the table length if a
        // kind is added.
        setType(second >= '1' && second <= '8' ? kTypes[second - '1'] : BubbleKind::kRainbowBall);
        break;
    }
    default: break;  // "0" and every unlisted character: an empty cell
    }
    return cell;
}

bool XmlLevelReader::parse(std::string_view text, int level, LevelRecord& r) {
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    if (text.empty() || doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return false;
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root) return false;

    r.cx = root->IntAttribute("width", 0);
    r.cy = root->IntAttribute("height", 0);
    // A height of 0 passes here, but such a board has no room for a bubble and fails the later
    // checks.
    if (r.cx < 1 || r.cx > kMaxLevelColumns || r.cy < 0 || r.cy > kMaxLevelRows) return false;
    r.startLine = 0;
    // Fixed scores; no property handled here changes them.
    r.starScores = {3333, 6666, 10000};

    Walk walk;
    for (const tinyxml2::XMLElement* p = root->FirstChildElement("property"); p; p = p->NextSiblingElement())
        if (!applyProperty(*p, r, walk)) return false;

    // A loop of fewer than two rows means no repetition. With height 10, "loop" 4 and no times,
    // times becomes 3, the block is 4 rows and cy ends at 30.
    if (walk.loopRows >= 2) {
        int times = walk.loopTimes < 1 ? 3 : walk.loopTimes;
        // Needed beside the product test below: with a height of 0 the product is 0 for any count,
        // so that test alone would let a huge one through.
        if (times > kMaxLevelRows) return false;
        // A block taller than the board would put copies below the enlarged board.
        int block = walk.loopRows < r.cy ? walk.loopRows : r.cy;
        // Multiplied in 64 bits so that the product cannot overflow before it is compared.
        if (static_cast<int64_t>(r.cy) * times > kMaxLevelRows) return false;
        if (!ConfigCellRules::repeatBlock(r.bubbleCoinfigDatas, block, times)) return false;
        // The height grows only after the copies are made, and before the bounds check at the end,
        // which needs the enlarged board.
        r.cy *= times;
    }
    // Runs on the repeated cells, while gemsCounted still holds the number of gem cells in the
    // file's own list, before any copies.
    if (r.mode == BoardMode::kCollectGems)
        ConfigCellRules::fillGemGoal(r.bubbleCoinfigDatas, walk.gemsCounted, walk.gemGoal);
    if (!ConfigCellRules::hasBubble(r.bubbleCoinfigDatas)) return false;
    if (!ConfigCellRules::cellsInsideBoard(r.bubbleCoinfigDatas, r.cx, r.cy)) return false;

    // The first slot depends on the level number, the second and third on partners C and D, and
    // the fourth stays 0.
    r.boosterFills = {level >= 5 ? 20.0f : 0.0f, walk.partnerC ? 10.0f : 0.0f, walk.partnerD ? 7.0f : 0.0f, 0.0f};
    return true;
}

}  // namespace game
