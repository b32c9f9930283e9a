#pragma once
// The rules of the shooter queue that do not need the scene: which color the next shooter
// bubble takes (the level's fixed order, a helpful best color with a chance that falls with
// the level number and rises with replays, else a random board color), when a tap swaps the
// two shooter bubbles, and how the queue shows by the number of shots left.
#include <deque>
#include <functional>
#include <set>
#include <vector>

#include "game/level/BubbleColors.h"

namespace game {

class ShooterRules {
public:
    // Percent chance of offering a best color on level `level` entered for the `plays`-th time.
    static int bestColorChance(int level, int plays);

    // Color number (r mod count) in ascending order; red on a board without colors.
    static BubbleColors randomBoardColor(const std::set<BubbleColors>& boardColors, const std::function<int()>& draw);

    // The color of a new shooter bubble. One random board color is drawn whatever happens;
    // then the level's next fixed color is taken (and removed) when there is one; else a
    // best color with the chance above, picking between the two best at even odds.
    static BubbleColors nextShooterColor(int level, int plays, const std::set<BubbleColors>& boardColors,
                                          std::deque<BubbleColors>& orderColors, const std::function<int()>& draw,
                                          const std::function<std::vector<BubbleColors>()>& bestColors);

    // A touch released this close to the shooter swaps its two bubbles, when nothing forbids it.
    static bool isSwapTouch(float dx, float dy) { return dy > -160 && dy < 30 && dx > -100 && dx < 100; }
    static bool canSwap(float dx, float dy, size_t queued, bool boosterArmed, int shotsLeft) {
        return isSwapTouch(dx, dy) && queued == 2 && !boosterArmed && shotsLeft >= 2;
    }

    // How the current and the next bubble show for a number of shots left.
    struct QueueLook {
        bool currentShown;
        bool nextShown;
    };
    static QueueLook queueLook(int shotsLeft) { return {shotsLeft >= 1, shotsLeft >= 2}; }
    static constexpr float kNextBubbleScale = 0.85f;
};

}  // namespace game
