#pragma once
// Colours of bubbles as every level format and the board count them. The underlying type is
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
    Special = 9,       // a colour-changing neighbour copies a random board colour for it
    FireBallColour = 10,  // reported by bubble type 4
    RainbowColour = 11,   // reported by bubble type 6
};

constexpr int toInt(BubbleColors c) { return static_cast<int>(c); }
constexpr BubbleColors toColour(int value) { return static_cast<BubbleColors>(value); }

}  // namespace game
