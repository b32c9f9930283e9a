#pragma once
// The rules of the shooter queue that do not need the scene: which colour the next shooter
// bubble takes (the level's fixed order, a helpful best colour with a chance that falls with
// the level number and rises with replays, else a random board colour), when a tap swaps the
// two shooter bubbles, and how the queue shows by the number of shots left.
#include <deque>
#include <functional>
#include <set>
#include <vector>

#include "game/level/BubbleColors.h"

namespace game {

class ShooterRules {
public:
    // Percent chance of offering a best colour on level `level` entered for the `plays`-th time.
    static int bestColourChance(int level, int plays);

    // Colour number (r mod count) in ascending order; red on a board without colours.
    static BubbleColors randomBoardColour(const std::set<BubbleColors>& boardColours, const std::function<int()>& draw);

    // The colour of a new shooter bubble. One random board colour is drawn whatever happens;
    // then the level's next fixed colour is taken (and removed) when there is one; else a
    // best colour with the chance above, picking between the two best at even odds.
    static BubbleColors nextShooterColour(int level, int plays, const std::set<BubbleColors>& boardColours,
                                          std::deque<BubbleColors>& orderColours, const std::function<int()>& draw,
                                          const std::function<std::vector<BubbleColors>()>& bestColours);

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
