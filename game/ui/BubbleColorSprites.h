#pragma once
// The bubble art sets and the plain sprite of each color in them. The board's bubbles and the
// widgets that show a color off the board (the quest) draw the same sprites from the set the
// board chose last.
#include <string>

#include "game/level/BubbleColors.h"

namespace game {

class BubbleColorSprites {
public:
    BubbleColorSprites() = delete;

    // Bubble art set 0, 1 or 2 (any other value reads as set 0).
    static inline int artSet = 0;

    // The plain sprite of a color in the current art set; a color outside 1..8 gets the first
    // sprite of set 0.
    static const std::string& path(BubbleColors c);
};

}  // namespace game
