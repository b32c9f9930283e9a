#pragma once
// Puts the special kinds of the difficulty curve (KindCurve) onto a designed board: the
// modes with data of their own first, then the special cells a level of its number carries.
// Specials only replace plain color bubbles below the top row, so every bubble that can
// drop still hangs from the top and early levels stay as they were.
#include <cstdint>

#include "tools/levels/LevelDesign.h"

namespace levelgen {

class KindPlacer {
public:
    // Sets up the mirror-boss, villain, walking-path or boss level this number and palette
    // make; false when the level is none of them.
    static bool setUpMode(LevelDesign& design, Palette palette, uint64_t& seed);
    // Iron chains and the special cells of the curve.
    static void placeSpecials(LevelDesign& design, Palette palette, uint64_t& seed);
};

}  // namespace levelgen
