#pragma once
// The numbers of the board build that need no scene: how many rows show, where the board
// starts its slide-in, how many tickets an event puts on a bubble, how likely a replay
// retunes a random color, and the most frequent color around a cell.
#include <vector>

#include "game/level/BubbleColors.h"

namespace game {

class BoardBuildRules {
public:
    static constexpr int kTicketTries = 30;
    static constexpr int kTicketPlacements = 5;
    static constexpr int kMaxTuningChance = 70;

    // 11 rows, 12 on tall screens, two fewer on 10-column boards.
    static int visibleRows(int cols, bool tallScreen);
    // Start y of the slide-in: max(-2H, -d * rows - H).
    static float slideStartY(float diameter, int rows, float screenHeight);
    // Tickets on one bubble: merge 1..4, the other events 0..6 (0 leaves the bubble plain).
    static int mergeTickets(int draw);
    static int eventTickets(int draw);
    // Whether a replay retunes colors at all, and the percent chance per random bubble.
    static bool tunesColors(int plays, int difficulty) { return !(plays <= 1 && difficulty < 1); }
    static int colorTuningChance(int level, int plays, int difficulty);
    // The color met most often (ties to the lower value), ignoring no color and color 9;
    // None when nothing counted.
    static BubbleColors mostFrequentColor(const std::vector<BubbleColors>& colors);
};

}  // namespace game
