/*
 * Holds the one loaded level and the player's place in the level sequence. A load call builds the
 * path, descrambles the file and passes the text to the matching parse call, which lets a reader
 * fill a new record and swaps it in through loadFresh if the reader succeeds; a failed read leaves
 * the previous level in place. The writers and price functions work on that same record, so their
 * results depend on what was loaded last. The level number lives in the settings store, not in the
 * record.
 */
#include "game/level/LevelDataStore.h"

#include <cstdint>
#include <cstdio>

#include "engine/services/FileUtils.h"
#include "engine/services/SettingsStore.h"
#include "game/level/CardLevelReader.h"
#include "game/level/JsonLevelConverters.h"
#include "game/level/JsonLevelReader.h"
#include "game/level/KeywordLevelReader.h"
#include "game/level/LevelScrambler.h"
#include "game/level/LevelTextFormat.h"
#include "game/level/XmlLevelConverter.h"
#include "game/level/XmlLevelReader.h"

namespace game {

namespace {

// Loads assign to this object and never replace it, so the references below keep naming live
// members. Iterators and pointers into its containers do not survive a load.
LevelRecord gRecord;

// Joins the parts, so ("cairo/cool_", 12, ".data") gives cairo/cool_12.data; snprintf cuts the
// result at 95 characters.
std::string numbered(const char* prefix, int level, const char* suffix = "") {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%s%d%s", prefix, level, suffix);
    return buffer;
}

// A fresh record for a reader: everything empty, the chosen format kept.
LevelRecord freshRecord() {
    LevelRecord fresh;
    // The format comes from the stored level through levelFormat, not from the file being read, so
    // a new record has to take it over or a load would lose it.
    fresh.format = gRecord.format;
    return fresh;
}

// parse takes a LevelRecord& and returns whether it succeeded. On false the half-filled record is
// dropped and the level loaded before stays as it was.
template <typename Parse>
bool loadFresh(Parse&& parse) {
    LevelRecord loaded = freshRecord();
    if (!parse(loaded)) return false;
    gRecord = std::move(loaded);
    return true;
}

}  // namespace

// The members are references into one record, so a finished load is swapped in whole.
LevelRecord& LevelDataStore::record() { return gRecord; }
int& LevelDataStore::mode = gRecord.mode;
int& LevelDataStore::difficulty = gRecord.difficulty;
int& LevelDataStore::cx = gRecord.cx;
int& LevelDataStore::cy = gRecord.cy;
int& LevelDataStore::startLine = gRecord.startLine;
int& LevelDataStore::format = gRecord.format;
int& LevelDataStore::bottomBubbleCounts = gRecord.bottomBubbleCounts;
std::vector<int>& LevelDataStore::starScores = gRecord.starScores;
std::vector<BubbleColors>& LevelDataStore::randomColors = gRecord.randomColors;
std::deque<BubbleColors>& LevelDataStore::orderColors = gRecord.orderColors;
std::vector<BubbleColors>& LevelDataStore::tmpColors = gRecord.tmpColors;
std::array<std::vector<BubbleColors>, kRandomGroupCount>& LevelDataStore::groupRandomColors = gRecord.groupRandomColors;
std::array<bool, kRandomGroupCount>& LevelDataStore::groupRandomIsGlobal = gRecord.groupRandomIsGlobal;
std::set<int>& LevelDataStore::randomIds = gRecord.randomIds;
std::vector<BubbleData>& LevelDataStore::bubbleDatas = gRecord.bubbleDatas;
std::vector<BubbleConfigData>& LevelDataStore::bubbleCoinfigDatas = gRecord.bubbleCoinfigDatas;
std::vector<std::vector<int>>& LevelDataStore::bubbles = gRecord.bubbles;
std::vector<std::vector<int>>& LevelDataStore::bubbleExtras = gRecord.bubbleExtras;
std::array<float, kBoosterFillSlots>& LevelDataStore::boosterFills = gRecord.boosterFills;
BossData& LevelDataStore::bossSettings = gRecord.bossSettings;
BossThrowData& LevelDataStore::bossThrowSettings = gRecord.bossThrowSettings;
std::vector<int>& LevelDataStore::bottomCardCost = gRecord.bottomCardCost;
std::vector<int>& LevelDataStore::cancelCost = gRecord.cancelCost;
int& LevelDataStore::wildCost = gRecord.wildCost;
std::vector<CardData>& LevelDataStore::cards = gRecord.cards;
int& LevelDataStore::bottomNum = gRecord.bottomNum;
int& LevelDataStore::bottomCardRewardCoins = gRecord.bottomCardRewardCoins;
int& LevelDataStore::cardSendInterval = gRecord.cardSendInterval;
int& LevelDataStore::cardFlyInterval = gRecord.cardFlyInterval;
int& LevelDataStore::passRate = gRecord.passRate;
int& LevelDataStore::sendCardPosY = gRecord.sendCardPosY;
std::vector<int>& LevelDataStore::continuousRewardScores = gRecord.continuousRewardScores;
std::vector<int>& LevelDataStore::boosterCost = gRecord.boosterCost;
std::vector<int>& LevelDataStore::continuousRewardCoins = gRecord.continuousRewardCoins;
std::vector<int>& LevelDataStore::bottomCardRewardScores = gRecord.bottomCardRewardScores;
std::vector<int>& LevelDataStore::boosterType = gRecord.boosterType;

void LevelDataStore::resetRecord() { gRecord = freshRecord(); }

// The format in loaded is overwritten with the current one, so a caller cannot change the format
// this way. loaded is moved from, and its contents should not be relied on afterwards.
void LevelDataStore::commit(LevelRecord&& loaded) {
    loaded.format = gRecord.format;
    gRecord = std::move(loaded);
}

// ---- current level and format ----------------------------------------------------------------

int LevelDataStore::currentLevel() {
    // Clamps the result but leaves the store alone, so a stored number past kMaxLevel is still
    // there for everyLevelWon to see.
    int stored = engine::SettingsStore::instance().getInt(kLevelKey, 1);
    if (stored < kMinLevel) return kMinLevel;
    if (stored > kMaxLevel) return kMaxLevel;
    return stored;
}

void LevelDataStore::setCurrentLevel(int level) { engine::SettingsStore::instance().setInt(kLevelKey, level); }

int LevelDataStore::advanceAfterWin() {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    const int level = currentLevel();
    if (level < kMaxLevel) {
        // Reaching the last level starts it unwon, whatever an earlier store said.
        if (level + 1 == kMaxLevel) store.remove(kEveryLevelWonKey);
        setCurrentLevel(level + 1);
        return level + 1;
    }
    // The flag has to go in with the level: writing kMaxLevel back wipes out a larger stored
    // number, which until then was itself the sign that every level is won.
    store.setBool(kEveryLevelWonKey, true);
    setCurrentLevel(kMaxLevel);
    return kMaxLevel;
}

bool LevelDataStore::everyLevelWon() {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    // Reads the store directly because currentLevel would clamp the very numbers above kMaxLevel
    // that count as won. At kMaxLevel itself the flag decides, since being on the last level does
    // not mean it was won.
    const int stored = store.getInt(kLevelKey, 1);
    if (stored > kMaxLevel) return true;
    return stored == kMaxLevel && store.getBool(kEveryLevelWonKey, false);
}

// True for levels 10 to 19, 30 to 39 and so on; 1 to 9 fall in block 0 and give false.
bool LevelDataStore::isOddTenLevelBlock() { return (currentLevel() / 10) % 2 == 1; }

// Level 850 is keyword, 851 to 2000 text, 2001 and up XML. The number comes in unclamped from
// levelFormat, and zero or less gives the keyword format.
int LevelDataStore::formatForLevel(int storedLevel) {
    if (storedLevel >= 851 && storedLevel <= 2000) return kFormatText;
    if (storedLevel >= 2001) return kFormatXml;
    return kFormatKeyword;
}

int LevelDataStore::levelFormat() {
    // Asked for by every bubble that leaves the board: the stored level is read again only
    // once the store has changed since the last read (the revision is taken before reading, so
    // a change racing the read only costs one more read).
    static uint64_t readAtRevision = 0;
    static int storedLevel = 1;
    engine::SettingsStore& store = engine::SettingsStore::instance();
    const uint64_t revision = store.revision();
    if (revision != readAtRevision) {
        storedLevel = store.getInt(kLevelKey, 1);
        readAtRevision = revision;
    }
    // Runs on each call, whether or not the store was read again, so asking for the format also
    // updates the record.
    format = formatForLevel(storedLevel);
    return format;
}

std::string LevelDataStore::levelFileName(int fileFormat, int level) {
    switch (fileFormat) {
    case kFormatText: return numbered("pen/deduction", level);
    case kFormatKeyword: return numbered("cairo/cool_", level, ".data");
    case kFormatCoverText: return numbered("interface/cover", level);
    case kFormatJson: return numbered("keep/scenery", level);
    case kFormatXml: return numbered("flash/milk", level);
    default: return "";
    }
}

// fileFormat picks the reader for this call and is not stored: the record keeps its own format. An
// unknown value returns false without touching the record.
bool LevelDataStore::loadLevel(int fileFormat, int level) {
    switch (fileFormat) {
    case kFormatText: return loadTextLevel(level);
    case kFormatKeyword: return loadKeywordLevel(level);
    case kFormatCoverText: return loadCoverTextLevel(level);
    case kFormatJson: return loadJsonLevel(level);
    case kFormatXml: return loadXmlLevel(level);
    default: return false;
    }
}

// For scrambled files; the score text and the plist settings are read without this step.
std::string LevelDataStore::readLevelText(const std::string& path) {
    return LevelScrambler::descrambleToText(engine::FileUtils::instance().getDataFromFile(path));
}

// ---- readers ---------------------------------------------------------------------------------

bool LevelDataStore::parseKeywordLevel(int level, std::string_view text) {
    return loadFresh([&](LevelRecord& r) { return KeywordLevelReader::parse(text, level, r); });
}

bool LevelDataStore::parseLevelText(int level, std::string_view text) {
    return loadFresh([&](LevelRecord& r) { return LevelTextFormat::parse(text, level, r); });
}

bool LevelDataStore::parseJsonLevel(int level, std::string_view text) {
    return loadFresh([&](LevelRecord& r) { return JsonLevelReader::parse(text, level, r); });
}

bool LevelDataStore::parseXmlLevel(int level, std::string_view text) {
    return loadFresh([&](LevelRecord& r) { return XmlLevelReader::parse(text, level, r); });
}

bool LevelDataStore::loadKeywordLevel(int level) {
    // The string from readLevelText is a temporary that lives to the end of the full expression,
    // long enough for the string_view that the parse call works on. The other loaders rely on the
    // same, so a reader must not keep the view past the call.
    return parseKeywordLevel(level, readLevelText(levelFileName(kFormatKeyword, level)));
}

bool LevelDataStore::loadTextLevel(int level) {
    return parseLevelText(level, readLevelText(levelFileName(kFormatText, level)));
}

bool LevelDataStore::loadCoverTextLevel(int level) {
    return parseLevelText(level, readLevelText(levelFileName(kFormatCoverText, level)));
}

bool LevelDataStore::loadJsonLevel(int level) {
    return parseJsonLevel(level, readLevelText(levelFileName(kFormatJson, level)));
}

bool LevelDataStore::loadXmlLevel(int level) {
    return parseXmlLevel(level, readLevelText(levelFileName(kFormatXml, level)));
}

BubbleConfigData LevelDataStore::parseCellCode(std::string_view text) { return XmlLevelReader::parseCellCode(text); }

// ---- writers ---------------------------------------------------------------------------------

std::string LevelDataStore::levelToText() { return LevelTextFormat::levelToText(gRecord); }

// Writes whatever level the record holds; the number passed in just names the file.
bool LevelDataStore::writeTenColumnLevelText(int level) {
    return engine::FileUtils::instance().writeStringToFile(LevelTextFormat::tenColumnText(gRecord),
                                                           numbered("ZandorimNew10/level", level));
}

bool LevelDataStore::writeLevelTextFile(int level, bool wFlag, const std::vector<BubbleColors>& shooterColors) {
    return engine::FileUtils::instance().writeStringToFile(LevelTextFormat::levelTextFile(gRecord, wFlag, shooterColors),
                                                           numbered("levelsQuorlanUn/level", level));
}

// ---- converters ------------------------------------------------------------------------------

BubbleData LevelDataStore::cellTokenToBubbleData(std::string_view token) { return JsonLevelConverters::cellToken(token); }

bool LevelDataStore::parseRowJsonLevel(int level, std::string_view json, std::string_view scoreText) {
    return loadFresh([&](LevelRecord& r) { return JsonLevelConverters::parseRows(json, scoreText, level, r); });
}

// Replaces the current level as a side effect. The load must come before the write, as
// levelTextFile and tmpColors both read the record it fills. A failed write returns false with the
// new level already in place.
bool LevelDataStore::convertRowJsonLevel(int level) {
    std::string json = readLevelText(numbered("levels/level", level, ".data"));
    std::string score = engine::FileUtils::instance().getDataFromFile(numbered("QuorlanScore/level_", level, ".txt"));
    if (!parseRowJsonLevel(level, json, score)) return false;
    return writeLevelTextFile(level, false, tmpColors);
}

bool LevelDataStore::parseBubbleListJsonLevel(int level, std::string_view json) {
    return loadFresh([&](LevelRecord& r) { return JsonLevelConverters::parseBubbleList(json, level, r); });
}

bool LevelDataStore::loadBubbleListJsonLevel(int level) {
    // The row, bubble-list, XML and card files share this path pattern, so the caller has to know
    // which kind a file is.
    return parseBubbleListJsonLevel(level, readLevelText(numbered("levels/level", level, ".data")));
}

bool LevelDataStore::parseXmlConverterLevel(int level, std::string_view xml) {
    std::string text;
    return loadFresh([&](LevelRecord& r) { return XmlLevelConverter::parse(xml, level, r, text); });
}

bool LevelDataStore::convertXmlLevel(int level) {
    // Declared outside the lambda because it is written to the file after the load. What goes out
    // is the converter's text, not one built from the record as in the writers above.
    std::string text;
    bool loaded = loadFresh([&](LevelRecord& r) {
        return XmlLevelConverter::parse(readLevelText(numbered("levels/level", level, ".data")), level, r, text);
    });
    if (!loaded) return false;
    return engine::FileUtils::instance().writeStringToFile(text, numbered("ZandorimNew10/level", level));
}

bool LevelDataStore::parsePlistLevelSettings(std::string_view xml) {
    // Settings on top of the level already loaded: work on a copy, swap it in when read.
    LevelRecord updated = gRecord;
    if (!XmlLevelConverter::applySettings(xml, updated)) return false;
    commit(std::move(updated));
    return true;
}

bool LevelDataStore::loadPlistLevelSettings(int level) {
    return parsePlistLevelSettings(engine::FileUtils::instance().getDataFromFile(numbered("levelData/level_", level, ".xml")));
}

bool LevelDataStore::parseCardLevel(std::string_view json) {
    return loadFresh([&](LevelRecord& r) { return CardLevelReader::parse(json, r); });
}

bool LevelDataStore::loadCardLevel(int level) { return parseCardLevel(readLevelText(numbered("levels/level", level, ".data"))); }

// ---- prices ----------------------------------------------------------------------------------

int LevelDataStore::addFiveBubblesPrice(int i) {
    struct Tier {
        int upTo;
        int first;
    };
    // Tiers must stay in ascending order, since the first whose inclusive upTo reaches the level
    // wins: level 13 pays from 1000, level 14 from 2000. currentLevel stops at kMaxLevel, so the
    // last tier catches the rest.
    static constexpr Tier kTiers[] = {{13, 1000}, {65, 2000}, {104, 3000}, {148, 4000},
                                      {199, 5000}, {403, 6000}, {624, 7000}, {kMaxLevel, 8000}};
    const int level = currentLevel();
    int first = kTiers[std::size(kTiers) - 1].first;
    for (const Tier& tier : kTiers)
        if (level <= tier.upTo) {
            first = tier.first;
            break;
        }
    // Overwrites the costs of the loaded level at each call. Level 66 falls in the 3000 tier and
    // gets 3000, 4500, 6000; an i outside 0..2 returns the last of them.
    bottomCardCost = {first, first * 3 / 2, first * 2};
    if (i >= 0 && i < 3) return bottomCardCost[static_cast<size_t>(i)];
    return bottomCardCost.back();
}

int LevelDataStore::undoPrice(int i) {
    // Tested first because back() on an empty vector is undefined. With costs 500 and 800, an i of
    // 1, 5 or -1 gives 800.
    if (cancelCost.empty()) return 3000;
    if (i >= 0 && static_cast<size_t>(i) < cancelCost.size()) return cancelCost[static_cast<size_t>(i)];
    return cancelCost.back();
}

// ---- color codes ----------------------------------------------------------------------------

BubbleColors LevelDataStore::colorFromLevelCode(int code) {
    // The three code tables do not agree: 2 is yellow here but blue in colorFromDigitCode, so a
    // code must go to the table of its own format.
    switch (code) {
    case 0: return BubbleColors::Blue;
    case 1: return BubbleColors::Red;
    case 2: return BubbleColors::Yellow;
    case 3: return BubbleColors::Green;
    case 69: return BubbleColors::Purple;
    case 70: return BubbleColors::Pink;
    default: return BubbleColors::None;
    }
}

// The JSON reader uses this for pieces and for "pq". None turns a color piece into a random one,
// while a "pq" entry is skipped.
BubbleColors LevelDataStore::colorFromDigitCode(int code) {
    switch (code) {
    case 1: return BubbleColors::Red;
    case 2: return BubbleColors::Blue;
    case 3: return BubbleColors::Yellow;
    case 4: return BubbleColors::Green;
    case 5: return BubbleColors::Purple;
    default: return BubbleColors::None;
    }
}

// The letters are not initials, as B is green and C blue, and lower case gives None.
BubbleColors LevelDataStore::colorFromLetterCode(char code) {
    switch (code) {
    case 'A': return BubbleColors::Red;
    case 'B': return BubbleColors::Green;
    case 'C': return BubbleColors::Blue;
    case 'D': return BubbleColors::Pink;
    case 'E': return BubbleColors::Yellow;
    default: return BubbleColors::None;
    }
}

}  // namespace game
