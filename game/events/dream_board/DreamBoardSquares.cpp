// The dream board's per-board tables and its tool layouts.
#include <algorithm>
#include <array>

#include "engine/services/SettingsStore.h"
#include "game/base/BoundedDraw.h"
#include "game/base/StoredValues.h"
#include "game/events/dream_board/DreamBoardRules.h"

namespace game {

namespace {

using Rules = DreamBoardRules;
using G = GameItem;

constexpr std::array<int, Rules::kBoards> kMoneySteps{800, 900, 1000, 1200, 1500};
constexpr std::array<int, Rules::kBoards> kCompletionCoins{12000, 15000, 18000, 21000, 25000};
constexpr std::array<int, Rules::kBoards> kToolCounts{10, 10, 11, 11, 12};
const std::array<std::vector<int>, Rules::kBoards> kToolSquares{{
    {2, 6, 9, 12, 14, 19, 22, 25, 27, 29},
    {2, 6, 9, 12, 14, 19, 22, 24, 27, 29},
    {2, 4, 6, 9, 12, 14, 17, 19, 22, 26, 29},
    {2, 4, 6, 9, 12, 14, 17, 19, 22, 25, 29},
    {2, 4, 6, 9, 12, 14, 17, 19, 22, 25, 27, 29},
}};
// Every generated board holds these five: a small money square, a random gift, coins, a coin
// bag and gold stars; the rest are drawn from entries 1..11 of the pool.
constexpr std::array<G, 5> kFixedTools{G::dreamMoneySmall, G::dreamRandomGift, G::coins, G::coinBag,
                                       G::dreamGoldStars};
constexpr std::array<G, 12> kToolPool{G::dreamGoldStars,   G::wildBubble,       G::undo,
                                      G::preLevelBoosterA, G::preLevelBoosterB, G::preLevelBoosterC,
                                      G::plusFiveBubbles,  G::preLevelBoosterD, G::dreamBoardDice,
                                      G::jackpotDrops,     G::dreamRandomGift,  G::dreamRandomGift};
// The first board of a player who has never thrown: the fixed first throw lands on square 6's
// money. Boards of more tools (only a damaged store gets there unthrown) draw the rest.
constexpr std::array<G, 10> kFirstBoardTools{G::undo,     G::dreamMoneySmall, G::dreamGoldStars, G::preLevelBoosterB,
                                             G::coins,    G::dreamMoneyLarge, G::wildBubble,     G::preLevelBoosterA,
                                             G::dreamRandomGift, G::coinBag};

size_t boardSlot(int board) { return static_cast<size_t>(std::clamp(board, 0, Rules::kBoards - 1)); }

bool isToolKind(int item) {
    return (item >= static_cast<int>(G::wildBubble) && item <= static_cast<int>(G::preLevelBoosterD)) ||
           item == static_cast<int>(G::coins) ||
           (item >= static_cast<int>(G::dreamBoardDice) && item <= static_cast<int>(G::dreamRandomGift));
}

// `count` distinct values of `first`..`last`, in drawn order. Each draw picks among the values
// still free, so a source that repeats itself can neither loop nor give a value twice.
std::vector<int> drawDistinct(const std::function<int()>& draw, int count, int first, int last) {
    std::vector<int> free;
    for (int v = first; v <= last; ++v) free.push_back(v);
    std::vector<int> drawn;
    while (static_cast<int>(drawn.size()) < count && !free.empty()) {
        const auto at = free.begin() + drawBelow(draw, static_cast<int>(free.size()));
        drawn.push_back(*at);
        free.erase(at);
    }
    return drawn;
}

void makeTools(int board, const std::function<int()>& draw) {
    const int count = Rules::toolCount(board);
    std::vector<G> list(kFixedTools.begin(), kFixedTools.end());
    for (int value : drawDistinct(draw, count - static_cast<int>(kFixedTools.size()), 1,
                                  static_cast<int>(kToolPool.size()) - 1))
        list.push_back(kToolPool[static_cast<size_t>(value)]);
    const std::vector<int> order = drawDistinct(draw, count, 1, count);
    const bool thrown = Rules::isFirstThrowDone();
    const std::vector<int>& squares = kToolSquares[boardSlot(board)];
    engine::SettingsStore::Batch batch;
    for (int k = 0; k < count; ++k) {
        const size_t slot = static_cast<size_t>(k);
        G item = list[static_cast<size_t>(order[slot] - 1)];
        if (!thrown && slot < kFirstBoardTools.size()) item = kFirstBoardTools[slot];
        setStoredInt(Rules::keyOf(Rules::kToolSquareKeyFormat, k), squares[slot]);
        setStoredInt(Rules::keyOf(Rules::kToolItemKeyFormat, k), static_cast<int>(item));
    }
    setStoredBool(Rules::kToolsMadeKey, true);
}

}  // namespace

int DreamBoardRules::moneyStep(int board) { return kMoneySteps[boardSlot(board)]; }
int DreamBoardRules::completionCoins(int board) { return kCompletionCoins[boardSlot(board)]; }
int DreamBoardRules::toolCount(int board) { return kToolCounts[boardSlot(board)]; }
std::vector<int> DreamBoardRules::toolSquares(int board) { return kToolSquares[boardSlot(board)]; }

int DreamBoardRules::toolAmount(GameItem item) {
    switch (item) {
        case G::coins: return 4000;
        case G::dreamGoldStars: return 1500;
        case G::coinBag: return 2000;
        case G::dreamMoneySmall: return 200;
        case G::dreamMoneyLarge: return 400;
        default: return 1;
    }
}

std::vector<DreamBoardRules::Tool> DreamBoardRules::tools(const std::function<int()>& draw) {
    if (!getStoredBool(kToolsMadeKey, false)) makeTools(board(), draw);
    return storedTools();
}

std::vector<DreamBoardRules::Tool> DreamBoardRules::storedTools() {
    const int current = board();
    const std::vector<int>& squares = kToolSquares[boardSlot(current)];
    std::vector<Tool> result;
    for (int k = 0; k < toolCount(current); ++k) {
        // A square off the track or an item no square pays read as the board's own square and
        // the first booster, so every tool stands on the track with an icon that exists.
        int square = getStoredInt(Rules::keyOf(kToolSquareKeyFormat, k), k);
        if (square < 1 || square > kSquares) square = squares[static_cast<size_t>(k)];
        const int item = getStoredInt(Rules::keyOf(kToolItemKeyFormat, k), k);
        result.push_back({isToolKind(item) ? static_cast<G>(item) : G::wildBubble, square});
    }
    return result;
}

int DreamBoardRules::toolSlotAt(const std::vector<Tool>& tools, int square) {
    int slot = kNoSlot;
    for (size_t k = 0; k < tools.size(); ++k)
        if (tools[k].square != kNoSquare && tools[k].square == square) slot = static_cast<int>(k);
    return slot;
}

}  // namespace game
