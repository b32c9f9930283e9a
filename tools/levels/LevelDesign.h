#pragma once
// The format-neutral shape of one generated level: a grid of cells, the colors in play, the
// goal, the shots and the star score. LevelDesigner decides it from the level number alone;
// the encoders of LevelEncoders.h write it in each level format.
//
// Adding a bubble kind: give it a line in the curve (KindCurve.cpp) and teach the encoders
// that can express it its code (LevelEncoders.cpp, one function per format); KindPlacer
// puts it on the boards. docs/levels.md has the checklist.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/level/BoardMode.h"
#include "game/level/BubbleColors.h"
#include "game/level/BubbleKind.h"

namespace levelgen {

using game::BubbleColors;

enum class CellKind {
    Empty,
    Color,     // an ordinary color bubble, optionally carrying a gem
    Special,    // a bubble of kind `special` (KindCurve), in its `variant`
    IronChain,  // a color bubble that is a lock or a link of an iron chain (`chainCode`)
};

struct DesignCell {
    CellKind kind = CellKind::Empty;
    BubbleColors color = BubbleColors::None;  // specials keep the color they replaced
    bool gem = false;
    int special = 0;
    int variant = 0;  // a random number; each encoder picks the kind's variant from it
    int chainCode = 0;
};

// A boss route of the JSON boss levels: board cells, start first.
struct BossRoute {
    std::vector<std::pair<int, int>> cells;
};

// The colors a format can express, in the order levels take them into play.
enum class Palette { Keyword, Text, Xml, Json };

struct LevelDesign {
    int level = 1;
    int columns = 12;
    int rows = 0;                   // rows as written; repetition may add more at load time
    std::vector<DesignCell> cells;  // row-major, row 0 at the top
    std::vector<BubbleColors> colors;
    std::vector<BubbleColors> firstShots;  // fixed first shooter colors (tutorial levels)
    int mode = game::BoardMode::kClearBubbles;
    int gems = 0;
    int villainLives = 0;          // mode 7
    int villainJumpRows = 0;
    int bossLives = 0;             // mode 4
    std::vector<BossRoute> bossRoutes;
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
    static int colorCount(int level, Palette palette);
    static int rowCount(int level);

private:
    static void placeKinds(LevelDesign& design, Palette palette, uint64_t& seed);
};

}  // namespace levelgen
