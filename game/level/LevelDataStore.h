#pragma once
// The level being played: the current level number, the file format chosen by it, the loaded
// level record, the reading of level files, and the in-level price ladders.
//
// All static, never instantiated. The record's members are exposed by name (references into
// one LevelRecord) so the board, the HUD and the editor read and change them directly. Every
// reader builds a complete new record and swaps it in only when the whole file was read: a
// failed load (missing, empty, malformed, out-of-range file) reports false and leaves the
// previous level untouched, and a good load never mixes in members of the previous level.
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/LevelRecord.h"

namespace game {

class LevelDataStore {
public:
    LevelDataStore() = delete;

    static constexpr int kMinLevel = 1;
    static constexpr int kMaxLevel = 3000;
    static constexpr const char* kLevelKey = "levelId";
    // Set by the win of the last level, which stays the current level.
    static constexpr const char* kEveryLevelWonKey = "every_level_won";

    // Format numbers of levelFormat() and the reader table.
    static constexpr int kFormatText = 0;
    static constexpr int kFormatKeyword = 1;
    static constexpr int kFormatCoverText = 2;
    static constexpr int kFormatJson = 3;
    static constexpr int kFormatXml = 4;

    // ---- the level record -------------------------------------------------------------
    static LevelRecord& record();
    static int& mode;
    static int& difficulty;
    static int& cx;
    static int& cy;
    static int& startLine;
    static int& format;
    static int& bottomBubbleCounts;
    static std::vector<int>& starScores;
    static std::vector<BubbleColors>& randomColors;
    static std::deque<BubbleColors>& orderColors;
    static std::vector<BubbleColors>& tmpColors;
    static std::array<std::vector<BubbleColors>, kRandomGroupCount>& groupRandomColors;
    static std::array<bool, kRandomGroupCount>& groupRandomIsGlobal;
    static std::set<int>& randomIds;
    static std::vector<BubbleData>& bubbleDatas;
    static std::vector<BubbleConfigData>& bubbleCoinfigDatas;
    static std::vector<std::vector<int>>& bubbles;
    static std::vector<std::vector<int>>& bubbleExtras;
    static std::array<float, kBoosterFillSlots>& boosterFills;
    static BossData& bossSettings;
    static BossThrowData& bossThrowSettings;
    static std::vector<int>& bottomCardCost;
    static std::vector<int>& cancelCost;
    static int& wildCost;
    static std::vector<CardData>& cards;
    static int& bottomNum;
    static int& bottomCardRewardCoins;
    static int& cardSendInterval;
    static int& cardFlyInterval;
    static int& passRate;
    static int& sendCardPosY;
    static std::vector<int>& continuousRewardScores;
    static std::vector<int>& boosterCost;
    static std::vector<int>& continuousRewardCoins;
    static std::vector<int>& bottomCardRewardScores;
    static std::vector<int>& boosterType;

    // Empties the whole record (the start-up state); `format` is kept.
    static void resetRecord();

    // ---- current level and format --------------------------------------------------------
    // Stored "levelId" (default 1) clamped to 1..3000.
    static int currentLevel();
    // Stores the level as given (callers pass the level after the current one).
    static void setCurrentLevel(int level);
    // A won level makes the next one current; the last level stays current once won and
    // marks every level won. Returns the level now current.
    static int advanceAfterWin();
    // The last level was won: the flag while "levelId" is the last level, or a "levelId"
    // past it (older releases stored one more after the last win).
    static bool everyLevelWon();
    // Whether currentLevel() / 10 is odd: levels 10-19, 30-39, ...
    static bool isOddTenLevelBlock();
    // Format of the stored level, unclamped: up to 850 (and 0 or below) keyword, 851-2000
    // level text, 2001 and above XML. Also stored in `format`.
    static int levelFormat();
    static int formatForLevel(int storedLevel);
    // Asset name of a level file of a format ("" for an unknown format).
    static std::string levelFileName(int format, int level);
    // Runs the reader of `format` on level `level`.
    static bool loadLevel(int format, int level);

    // Bytes of a level file through the engine's file access, descrambled and cut at the
    // first zero byte; "" when the file is missing or empty.
    static std::string readLevelText(const std::string& path);

    // ---- readers: true when the level was loaded ----------------------------------------
    static bool loadKeywordLevel(int level);      // "cairo/cool_<n>.data"
    static bool loadTextLevel(int level);         // "pen/deduction<n>"
    static bool loadCoverTextLevel(int level);    // "interface/cover<n>"
    static bool loadJsonLevel(int level);         // "keep/scenery<n>"
    static bool loadXmlLevel(int level);          // "flash/milk<n>"

    // The same readers on text already descrambled (the level editor, tests, fuzzing).
    static bool parseKeywordLevel(int level, std::string_view text);
    static bool parseLevelText(int level, std::string_view text);
    static bool parseJsonLevel(int level, std::string_view text);
    static bool parseXmlLevel(int level, std::string_view text);

    // Cell text of the XML format ("A", "B2", "@D", "Z3", ...), at column and row 0.
    static BubbleConfigData parseCellCode(std::string_view text);

    // ---- level text writers --------------------------------------------------------------
    // The settings lines of the current record for the level editor (no cell lines).
    static std::string levelToText();
    // The record squeezed to ten columns, plain, to "ZandorimNew10/level<n>" under the
    // writable folder. False when the file could not be written.
    static bool writeTenColumnLevelText(int level);
    // The record to "levelsQuorlanUn/level<n>" under the writable folder.
    static bool writeLevelTextFile(int level, bool wFlag, const std::vector<BubbleColors>& shooterColors);

    // ---- converters of other level files -------------------------------------------------
    // True when the file was read (and, for the two converters that write level text, the
    // text was written). A file that cannot be read leaves the record untouched; a write that
    // fails after a good read leaves the new level loaded and answers false.
    static BubbleData cellTokenToBubbleData(std::string_view token);
    static bool convertRowJsonLevel(int level);
    static bool loadBubbleListJsonLevel(int level);
    static bool convertXmlLevel(int level);
    static bool loadPlistLevelSettings(int level);
    static bool loadCardLevel(int level);
    // In-memory forms; the row-JSON one also takes the score file's text.
    static bool parseRowJsonLevel(int level, std::string_view json, std::string_view scoreText);
    static bool parseBubbleListJsonLevel(int level, std::string_view json);
    static bool parseXmlConverterLevel(int level, std::string_view xml);
    static bool parsePlistLevelSettings(std::string_view xml);
    static bool parseCardLevel(std::string_view json);

    // ---- prices ---------------------------------------------------------------------------
    // Coin price of the (i+1)-th purchase of five extra bubbles in the current level.
    static int addFiveBubblesPrice(int i);
    // Coin price of the (i+1)-th undo.
    static int undoPrice(int i);

    // ---- color codes ---------------------------------------------------------------------
    static BubbleColors colorFromLevelCode(int code);
    static BubbleColors colorFromDigitCode(int code);
    static BubbleColors colorFromLetterCode(char code);

    // The store is used through its statics only; nothing creates an instance.
    static LevelDataStore* getInstance() { return nullptr; }

private:
    // Swaps a fully read record in, keeping the format of the last levelFormat() call.
    static void commit(LevelRecord&& loaded);
};

}  // namespace game
