#pragma once
// Indexes of the overlay flags a bubble carries; level readers attach them to cells.
namespace game {

enum class BubbleTopKind : int {
    Fly = 0,
    Gem = 1,
    Shell = 2,
    Ice = 3,
    Net = 5,
    ExtraShots = 11,
    RandomColor = 12,
    RandomSecondColor = 13,
    Cover = 14,
    SnowMonster = 15,
    Octopus = 16,
    Crown = 17,
    Helmet = 18,
    GoldenBeetles = 19,
    BeeCell = 20,
    BeeCells = 21,
    AlienMonster = 22,
};

constexpr int kBubbleTopKindCount = 23;

}  // namespace game
