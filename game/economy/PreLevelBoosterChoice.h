#pragma once
// The pre-level boosters (items 3..6) chosen for the next level: the level-start popup clears
// them when it opens, its slots toggle them, and the board applies them when the level starts.
#include "game/base/GameItem.h"

namespace game {

class PreLevelBoosterChoice {
public:
    static constexpr int kCount = 4;

    PreLevelBoosterChoice() = delete;

    // Index GameItem - 3 (items 3..6).
    static inline bool chosen[kCount] = {false, false, false, false};

    // The flag of a pre-level booster; null for any other item.
    static bool* flag(GameItem item);
    static void clear();
};

}  // namespace game
