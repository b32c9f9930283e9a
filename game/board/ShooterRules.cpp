#include "game/board/ShooterRules.h"

#include <cstdint>
#include <iterator>

#include "game/app/CountMath.h"
#include "game/board/BoardMath.h"

namespace game {

int ShooterRules::bestColourChance(int level, int plays) {
    // Whole tenths, so that the bands give their exact values (0.1 is not exact in binary).
    // Taken in 64 bits: the play count is stored, and any number of replays may be in it.
    const int64_t l = level;
    const int64_t p = plays;
    const int64_t replays = p - 1;
    int64_t chance = 0;
    if (l <= 99) {
        chance = (1000 - 4 * l) / 10 + (p >= 2 ? 10 * replays : 0);
    } else if (l <= 199) {
        chance = (600 - 2 * (l - 100)) / 10 + (p >= 2 ? 8 * replays : 0);
    } else if (l <= 299) {
        chance = (400 - (l - 200)) / 10 + (p >= 2 ? 6 * replays : 0);
    } else {
        const int64_t thousands = l / 1000;
        chance = p >= 2 ? 3 * p + 27 - 10 * thousands : 30 - 10 * thousands;
    }
    return clampToInt(chance);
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
