/*
 * Chooses the colour of the next shooter bubble. A queued order colour wins; otherwise a chance
 * worked out from level and play count decides between the colours supplied by bestColors and a
 * random one from the board. Randomness comes in through `draw`, so the same draws and inputs give
 * the same colour.
 */
#include "game/board/ShooterRules.h"

#include <cstdint>
#include <iterator>

#include "game/base/CountMath.h"
#include "game/board/BoardMath.h"

namespace game {

int ShooterRules::bestColorChance(int level, int plays) {
    // Whole tenths, so that the bands give their exact values (0.1 is not exact in binary).
    // Taken in 64 bits: the play count is stored, and any number of replays may be in it.
    const int64_t l = level;
    const int64_t p = plays;
    const int64_t replays = p - 1;
    int64_t chance = 0;
    if (l <= 99) {
        // Level 50 on the third play gives 80 + 20 = 100. More replays go past 100, which the
        // caller's comparison simply treats as certain.
        chance = (1000 - 4 * l) / 10 + (p >= 2 ? 10 * replays : 0);
    } else if (l <= 199) {
        chance = (600 - 2 * (l - 100)) / 10 + (p >= 2 ? 8 * replays : 0);
    } else if (l <= 299) {
        chance = (400 - (l - 200)) / 10 + (p >= 2 ? 6 * replays : 0);
    } else {
        const int64_t thousands = l / 1000;
        // Level 1500 gives 20 on the first play and 6 + 27 - 10 = 23 on the second.
        chance = p >= 2 ? 3 * p + 27 - 10 * thousands : 30 - 10 * thousands;
    }
    return clampToInt(chance);
}

BubbleColors ShooterRules::randomBoardColor(const std::set<BubbleColors>& boardColors,
                                             const std::function<int()>& draw) {
    if (boardColors.empty()) return BubbleColors::Red;
    const int r = draw ? draw() : 0;
    auto it = boardColors.begin();
    std::advance(it, nonNegativeModulo(r, static_cast<int>(boardColors.size())));
    return *it;
}

BubbleColors ShooterRules::nextShooterColor(int level, int plays, const std::set<BubbleColors>& boardColors,
                                             std::deque<BubbleColors>& orderColors, const std::function<int()>& draw,
                                             const std::function<std::vector<BubbleColors>()>& bestColors) {
    const int chance = bestColorChance(level, plays);
    // Drawn before the order queue is looked at, so a queued colour also uses up a draw when the
    // board has colours.
    const BubbleColors random = randomBoardColor(boardColors, draw);
    if (!orderColors.empty()) {
        const BubbleColors fixed = orderColors.front();
        orderColors.pop_front();
        return fixed;
    }
    const int r = draw ? draw() : 0;
    if (nonNegativeModulo(r, 100) < chance && bestColors) {
        const std::vector<BubbleColors> best = bestColors();
        if (!best.empty()) {
            const int s = draw ? draw() : 0;
            // 50 to 99 picks any of the best colours; 0 to 49 takes the first.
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
