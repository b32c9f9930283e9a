/*
 * Turns the attributes of one XML document into level settings and its child elements into board
 * cells, and separately lays a property dictionary over a record that is already filled. parse
 * takes the settings first, then the cells; the highest occupied row gives the board height, and
 * that height decides whether the rows are shifted. The ten-column text has to be made before that
 * shift. parse writes straight into the caller's record, so a false result can leave it partly
 * filled and the record should then be dropped.
 */
#include "game/level/XmlLevelConverter.h"

#include <tinyxml2.h>

#include <algorithm>

#include "engine/services/PropertyList.h"
#include "game/level/LevelDataStore.h"
#include "game/level/LevelParsing.h"
#include "game/level/LevelTextFormat.h"

namespace game {

using levelparse::split;

namespace {

constexpr int kConverterColumns = 12;

// Numbers separated by commas or blanks.
std::vector<std::string_view> numberList(std::string_view text) {
    // The views point into `text`, which must outlive the result. Runs of separators count as one,
    // so "3, ,5" gives two entries and an empty or blank text gives none.
    std::vector<std::string_view> numbers;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ',' || text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
        size_t start = i;
        while (i < text.size() && !(text[i] == ',' || text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
        if (i > start) numbers.push_back(text.substr(start, i - start));
    }
    return numbers;
}

// Each chance attribute is a comma list whose position is the group number: randomRedChance
// "0.5,0.05" adds red to group 0 and not to group 1, because 0.05 is under the threshold. Entries
// past kRandomGroupCount are dropped, which keeps the writes inside the group arrays.
void readGroups(const tinyxml2::XMLElement& root, LevelRecord& r) {
    static constexpr struct {
        const char* attribute;
        BubbleColors color;
    } kGroupChances[] = {{"randomRedChance", BubbleColors::Red},       {"randomYellowChance", BubbleColors::Yellow},
                         {"randomGreenChance", BubbleColors::Green},   {"randomBlueChance", BubbleColors::Blue},
                         {"randomPurpleChance", BubbleColors::Purple}, {"randomPinkChance", BubbleColors::Pink}};
    for (const auto& entry : kGroupChances) {
        const char* value = root.Attribute(entry.attribute);
        if (!value) continue;
        auto chances = split(value, ',');
        for (size_t g = 0; g < chances.size() && g < static_cast<size_t>(kRandomGroupCount); ++g)
            if (levelparse::toFloat(chances[g]) >= 0.099f) r.groupRandomColors[g].push_back(entry.color);
    }
    if (const char* global = root.Attribute("randomIsGlobal")) {
        auto flags = split(global, ',');
        for (size_t g = 0; g < flags.size() && g < static_cast<size_t>(kRandomGroupCount); ++g)
            r.groupRandomIsGlobal[g] = levelparse::toInt(flags[g]) != 0;
    }
}

void appendForced(const tinyxml2::XMLElement& root, const char* attribute, LevelRecord& r) {
    // Blue stands when the attribute is absent; a present attribute goes through the level color
    // code instead, and a code that maps to None adds nothing. The color goes into both lists so
    // that they stay in step.
    BubbleColors color = BubbleColors::Blue;
    if (root.Attribute(attribute)) color = LevelDataStore::colorFromLevelCode(root.IntAttribute(attribute, 0));
    if (color == BubbleColors::None) return;
    r.orderColors.push_back(color);
    r.tmpColors.push_back(color);
}

}  // namespace

bool XmlLevelConverter::parse(std::string_view xml, int level, LevelRecord& r, std::string& tenColumnText) {
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    if (xml.empty() || doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return false;
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root) return false;

    r.mode = BoardMode::kCollectGems;
    r.bottomBubbleCounts = root->IntAttribute("remainingBubble", 0);
    int star3 = root->IntAttribute("star3", 0);
    r.starScores = {levelparse::oneThird(star3), levelparse::twoThirds(star3), star3};

    static constexpr struct {
        const char* attribute;
        BubbleColors color;
    } kStartChances[] = {{"redStartChance", BubbleColors::Red},       {"blueStartChance", BubbleColors::Blue},
                         {"yellowStartChance", BubbleColors::Yellow}, {"greenStartChance", BubbleColors::Green},
                         {"purpleStartChance", BubbleColors::Purple}, {"pinkStartChance", BubbleColors::Pink}};
    for (const auto& entry : kStartChances)
        if (root->DoubleAttribute(entry.attribute, 0.0) > 0.0) r.randomColors.push_back(entry.color);
    const bool wide = root->DoubleAttribute("horzFill", 0.0) > 0.0;
    readGroups(*root, r);
    appendForced(*root, "forcedFirstBubble", r);
    appendForced(*root, "forcedSecondBubble", r);

    r.cx = kConverterColumns;
    r.cy = 0;
    r.startLine = 0;
    for (const tinyxml2::XMLElement* e = root->FirstChildElement("Bubble"); e; e = e->NextSiblingElement()) {
        // Tested before the push, so the record holds at most kMaxLevelCells cells.
        if (r.bubbleDatas.size() >= static_cast<size_t>(kMaxLevelCells)) return false;
        BubbleData cell;
        cell.grid_x = e->IntAttribute("grid_x", 0);
        cell.grid_y = e->IntAttribute("grid_y", 0);
        // An absent coordinate reads as 0 and passes; one cell out of range rejects the whole
        // level.
        if (cell.grid_x < 0 || cell.grid_x >= r.cx || cell.grid_y < 0 || cell.grid_y >= kMaxLevelRows) return false;
        cell.typeID = e->IntAttribute("typeID", 0);
        cell.normalBubbleSubType = e->IntAttribute("normalBubbleSubType", 0);
        cell.dataValue = e->IntAttribute("dataValue", 0);
        cell.overlays = e->IntAttribute("overlays", -1);
        cell.randomBubbleId = e->IntAttribute("randomBubbleId", -1);
        // The attribute itself is tested, so the -1 default of cells without an id does not enter
        // the set.
        if (e->Attribute("randomBubbleId")) r.randomIds.insert(cell.randomBubbleId);
        // The height follows the highest occupied row: a top cell at grid_y 11 gives cy 12, even
        // if rows below it are empty.
        r.cy = std::max(r.cy, cell.grid_y + 1);
        r.bubbleDatas.push_back(std::move(cell));
    }
    if (r.bubbleDatas.empty()) return false;

    r.boosterFills = {level >= 5 ? 20.0f : 0.0f, wide ? 10.0f : 0.0f, level >= 8 ? 7.0f : 0.0f, 0.0f};
    // An even height sets the start line, which triggers the shift below. With cy 12, a cell on
    // row 5 ends on row 4 and row 0 is dropped, while cy stays 12. An even cy is at least 2, so
    // the top row survives and the list cannot become empty here.
    if (r.cy % 2 == 0) r.startLine = 1;
    tenColumnText = LevelTextFormat::tenColumnText(r);
    if (r.startLine == 1) {
        // As in the text reader: the shift moves the lowest row off the board.
        std::vector<BubbleData> kept;
        for (BubbleData& cell : r.bubbleDatas)
            if (--cell.grid_y >= 0) kept.push_back(std::move(cell));
        r.bubbleDatas = std::move(kept);
    }
    return true;
}

bool XmlLevelConverter::applySettings(std::string_view plistXml, LevelRecord& r) {
    engine::PropertyList::ValueMap values;
    // The dictionary is read into a local map first, so a failure leaves the record untouched.
    // After that, a key that is missing keeps the value the record already had.
    if (!engine::PropertyList::parseDictionary(plistXml, values)) return false;
    if (auto it = values.find("remainCount"); it != values.end())
        r.bottomBubbleCounts = levelparse::toInt(it->second.asString());
    if (auto it = values.find("star"); it != values.end()) {
        auto numbers = numberList(it->second.asString());
        // The old scores are replaced, not merged: a list of two numbers leaves two scores, and
        // numbers after the third are ignored.
        r.starScores.clear();
        for (size_t i = 0; i < numbers.size() && i < 3; ++i) r.starScores.push_back(levelparse::toInt(numbers[i]));
    }
    if (auto it = values.find("bombFill"); it != values.end()) {
        auto numbers = numberList(it->second.asString());
        // Always four slots: the HUD reads all of them.
        r.boosterFills = {};
        for (size_t i = 0; i < numbers.size() && i < r.boosterFills.size(); ++i)
            r.boosterFills[i] = levelparse::toFloat(numbers[i]);
    }
    // Set for every readable dictionary, whichever keys it holds.
    r.wildCost = 5000;
    return true;
}

}  // namespace game
