#pragma once
// The records a level file turns into: cells of each format, the boss blocks, card-game
// cards, and LevelRecord, the whole loaded level that LevelDataStore exposes member by member.
#include <array>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/level/BoardMode.h"
#include "game/level/BubbleColors.h"
#include "game/level/BubbleKind.h"
#include "game/level/BubbleTopKind.h"

namespace game {

// Bounds a level must keep to be loaded at all. Real boards are 10 to 12 columns and a few
// dozen rows; anything beyond these is a damaged or hostile file.
constexpr int kMaxLevelColumns = 32;
constexpr int kMaxLevelRows = 1024;
constexpr int kMaxLevelCells = 32768;
constexpr int kRandomGroupCount = 13;
constexpr int kBoosterFillSlots = 4;

// One cell of the level text format. Rows count from the bottom of the board.
struct BubbleData {
    int grid_x = 0;
    int grid_y = 0;
    int reserved = 0;  // carried by the record layout, filled by no format
    int dataValue = 0;
    int normalBubbleSubType = 0;
    int typeID = 0;
    int overlays = -1;
    int randomBubbleId = -1;
    std::string d;
    std::string o;

    bool operator==(const BubbleData&) const = default;
};

// One overlay on a cell of the XML and JSON formats.
struct BubbleTopData {
    BubbleTopKind kind = BubbleTopKind::Fly;
    int value = -1;

    bool operator==(const BubbleTopData&) const = default;
};

// One cell of the XML and JSON formats; `type` is a bubble kind number (0 = empty cell).
struct BubbleConfigData {
    int column = 0;
    int row = 0;
    int param = 0;
    int type = BubbleKind::kEmpty;
    BubbleColors color = BubbleColors::None;
    BubbleColors color2 = BubbleColors::None;
    std::vector<BubbleTopData> tops;

    bool hasTop(BubbleTopKind kind) const {
        for (const auto& t : tops)
            if (t.kind == kind) return true;
        return false;
    }
    bool operator==(const BubbleConfigData&) const = default;
};

// Boss-throw settings of XML boss levels.
struct BossThrowData {
    int bossTarget = 0;
    int reserved = 0;
    int bossAvgJumpRows = 0;
    int badBubbleCount = 0;
    BubbleConfigData badBubble;

    bool operator==(const BossThrowData&) const = default;
};

// Boss block of JSON boss levels.
struct BossData {
    int lives = 0;
    int glowwormRate = 0;
    std::vector<std::vector<engine::Vec2>> routes;
    std::vector<BubbleConfigData> throwBubbles;
    std::vector<int> throwRates;  // percent, same index as throwBubbles
    engine::Vec2 bossCell{-1, -1};  // (-1, -1): the level has no boss

    bool operator==(const BossData&) const = default;
};

// One card of the card-game format.
struct CardData {
    int id = 0;
    int special = -1;
    int t = 0;
    int r = 0, z = 0, i = 0, l = 0, b = 0, s = 0, g = 0;
    int fl = 0, st = 0;
    int reserved = 0;
    int var = 0, w = 0;
    std::vector<int> o;
    float x = 0, y = 0;

    bool operator==(const CardData&) const = default;
};

// Everything a level load produces. A fresh load starts from a default-constructed record.
struct LevelRecord {
    int mode = BoardMode::kClearBubbles;
    int difficulty = 0;
    int cx = 0;
    int cy = 0;
    int startLine = 0;
    int format = 0;
    int bottomBubbleCounts = 0;
    std::vector<int> starScores;
    std::vector<BubbleColors> randomColors;
    std::deque<BubbleColors> orderColors;
    std::vector<BubbleColors> tmpColors;
    std::array<std::vector<BubbleColors>, kRandomGroupCount> groupRandomColors{};
    std::array<bool, kRandomGroupCount> groupRandomIsGlobal{};
    std::set<int> randomIds;
    std::vector<BubbleData> bubbleDatas;
    std::vector<BubbleConfigData> bubbleCoinfigDatas;
    std::vector<std::vector<int>> bubbles;
    std::vector<std::vector<int>> bubbleExtras;
    std::array<float, kBoosterFillSlots> boosterFills{};
    BossData bossSettings;
    BossThrowData bossThrowSettings;
    std::vector<int> bottomCardCost;
    std::vector<int> cancelCost;
    int wildCost = 0;

    // Card-game format.
    std::vector<CardData> cards;
    int bottomNum = 0;
    int bottomCardRewardCoins = 0;
    int cardSendInterval = 0;
    int cardFlyInterval = 0;
    int passRate = 0;
    int sendCardPosY = 0;
    std::vector<int> continuousRewardScores;
    std::vector<int> boosterCost;
    std::vector<int> continuousRewardCoins;
    std::vector<int> bottomCardRewardScores;
    std::vector<int> boosterType;

    bool operator==(const LevelRecord&) const = default;
};

}  // namespace game
