/*
 * Turns raw draws, board sizes and play counts into the build's numbers, with no state kept
 * between calls.
 */
#include "game/board/BoardBuildRules.h"

#include <algorithm>
#include <array>

#include "game/board/BoardMath.h"

namespace game {

int BoardBuildRules::visibleRows(int cols, bool tallScreen) {
    int rows = tallScreen ? 12 : 11;
    if (cols == 10) rows -= 2;
    return rows;
}

float BoardBuildRules::slideStartY(float diameter, int rows, float screenHeight) {
    // With diameter 72 and height 1280, 10 rows start at -2000, while 50 rows are held at -2560.
    return std::max(-2.0f * screenHeight, -diameter * static_cast<float>(rows) - screenHeight);
}

int BoardBuildRules::mergeTickets(int draw) { return nonNegativeModulo(draw, 4) + 1; }

int BoardBuildRules::eventTickets(int draw) { return nonNegativeModulo(draw, 7); }

int BoardBuildRules::colorTuningChance(int level, int plays, int difficulty) {
    // Level 500 gives 5 percent per play, so 3 plays at difficulty 1 make 15 + 10 = 25; from level
    // 700 on the rate stays at 3.
    const double perPlay = std::max(10.0 - static_cast<double>(level) / 100.0, 3.0);
    const int p = truncToInt(perPlay * plays + difficulty * 10.0);
    return std::min(p, kMaxTuningChance);
}

BubbleColors BoardBuildRules::mostFrequentColor(const std::vector<BubbleColors>& colors) {
    // Colors 1..8 plus the ball colors the bubbles can report; anything else is ignored.
    std::array<int, 16> counts{};
    for (BubbleColors c : colors) {
        const int v = toInt(c);
        if (v <= 0 || v == toInt(BubbleColors::Special) || v >= static_cast<int>(counts.size())) continue;
        ++counts[static_cast<size_t>(v)];
    }
    int best = 0;
    // Slot 0 is never counted, so best stays 0 when no color was, and the strict comparison keeps
    // the lower value on ties.
    for (int v = 1; v < static_cast<int>(counts.size()); ++v)
        if (counts[static_cast<size_t>(v)] > counts[static_cast<size_t>(best)]) best = v;
    return counts[static_cast<size_t>(best)] > 0 ? toColor(best) : BubbleColors::None;
}

}  // namespace game
