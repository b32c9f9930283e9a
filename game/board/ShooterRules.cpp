#include "game/board/ShooterRules.h"

#include <iterator>

#include "game/board/BoardMath.h"

namespace game {

int ShooterRules::bestColourChance(int level, int plays) {
    // Whole tenths, so that the bands give their exact values (0.1 is not exact in binary).
    const int replays = plays - 1;
    if (level <= 99) return (1000 - 4 * level) / 10 + (plays >= 2 ? 10 * replays : 0);
    if (level <= 199) return (600 - 2 * (level - 100)) / 10 + (plays >= 2 ? 8 * replays : 0);
    if (level <= 299) return (400 - (level - 200)) / 10 + (plays >= 2 ? 6 * replays : 0);
    const int thousands = level / 1000;
    return plays >= 2 ? 3 * plays + 27 - 10 * thousands : 30 - 10 * thousands;
}

BubbleColors ShooterRules::randomBoardColour(const std::set<BubbleColors>& boardColours,
                                             const std::function<int()>& draw) {
    if (boardColours.empty()) return BubbleColors::Red;
    const int r = draw ? draw() : 0;
    auto it = boardColours.begin();
    std::advance(it, nonNegativeModulo(r, static_cast<int>(boardColours.size())));
    return *it;
}

BubbleColors ShooterRules::nextShooterColour(int level, int plays, const std::set<BubbleColors>& boardColours,
                                             std::deque<BubbleColors>& orderColours, const std::function<int()>& draw,
                                             const std::function<std::vector<BubbleColors>()>& bestColours) {
    const int chance = bestColourChance(level, plays);
    const BubbleColors random = randomBoardColour(boardColours, draw);
    if (!orderColours.empty()) {
        const BubbleColors fixed = orderColours.front();
        orderColours.pop_front();
        return fixed;
    }
    const int r = draw ? draw() : 0;
    if (nonNegativeModulo(r, 100) < chance && bestColours) {
        const std::vector<BubbleColors> best = bestColours();
        if (!best.empty()) {
            const int s = draw ? draw() : 0;
            if (nonNegativeModulo(s, 100) > 49) {
                const int t = draw ? draw() : 0;
                return best[static_cast<size_t>(nonNegativeModulo(t, static_cast<int>(best.size())))];
            }
            return best.front();
        }
    }
    return random;
}

}  // namespace game
