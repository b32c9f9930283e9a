#pragma once
// The format-neutral shape of one generated level: a grid of cells, the colours in play, the
// goal, the shots and the star score. LevelDesigner decides it from the level number alone;
// the encoders of LevelEncoders.h write it in each level format.
//
// Adding a bubble kind: add a CellKind value, teach every encoder its code (LevelEncoders.cpp,
// one switch per format), and place it in LevelDesigner::placeKinds. docs/levels.md has the
// checklist.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/level/BubbleColors.h"

namespace levelgen {

using game::BubbleColors;

enum class CellKind {
    Empty,
    Colour,  // an ordinary colour bubble, optionally carrying a gem
};

struct DesignCell {
    CellKind kind = CellKind::Empty;
    BubbleColors colour = BubbleColors::None;
    bool gem = false;
};

// The colours a format can express, in the order levels take them into play.
enum class Palette { Keyword, Text, Xml, Json };

struct LevelDesign {
    int level = 1;
    int columns = 12;
    int rows = 0;                   // rows as written; repetition may add more at load time
    std::vector<DesignCell> cells;  // row-major, row 0 at the top
    std::vector<BubbleColors> colours;
    std::vector<BubbleColors> firstShots;  // fixed first shooter colours (tutorial levels)
    int mode = 0;                  // 0 clear the board, 2 collect every gem
    int gems = 0;
    int shots = 0;
    int threeStarScore = 0;
    int difficulty = 0;
    int repeatTimes = 0;           // > 1: the whole board repeats this often when loaded

    DesignCell& at(int column, int row) { return cells[static_cast<size_t>(row * columns + column)]; }
    const DesignCell& at(int column, int row) const { return cells[static_cast<size_t>(row * columns + column)]; }
    int bubbleCount() const;       // bubbles on the loaded board, repetition included
};

class LevelDesigner {
public:
    // The same level number and palette always give the same design.
    static LevelDesign design(int level, Palette palette, int columns);

    // Difficulty curve, exposed for the documentation tests.
    static int colourCount(int level, Palette palette);
    static int rowCount(int level);

private:
    static void placeKinds(LevelDesign& design, uint64_t& seed);
};

}  // namespace levelgen
