#pragma once
// Colors of bubbles as every level format and the board count them. The underlying type is
// fixed, so a level file may store any number here; consumers check the range they draw.
namespace game {

enum class BubbleColors : int {
    None = 0,
    Red = 1,
    Yellow = 2,
    Green = 3,
    Blue = 4,
    Purple = 5,
    Pink = 6,
    Orange = 7,
    Cyan = 8,
    Special = 9,       // a color-changing neighbour copies a random board color for it
    FireBallColor = 10,  // reported by bubble type 4
    RainbowColor = 11,   // reported by bubble type 6
};

constexpr int toInt(BubbleColors c) { return static_cast<int>(c); }
constexpr BubbleColors toColor(int value) { return static_cast<BubbleColors>(value); }

}  // namespace game
