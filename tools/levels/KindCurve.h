#pragma once
// The difficulty curve of the special bubble kinds: the first level each kind may appear on,
// the formats that can express it, and how many specials a level carries. A kind first
// appears on exactly its first level (that level always places it); later levels draw from
// every kind already introduced, favouring the newest. docs/levels.md shows the table.
#include <cstdint>
#include <vector>

namespace levelgen {

enum class Palette;

// Where a kind may stand. Ring kinds move or guard the six cells around them, so they need
// a whole ring on the board and no other ring kind in it.
enum class KindPlacement { Anywhere, Ring };

struct CurveKind {
    int kind = 0;         // the bubble kind (0..67) the game makes from the cell
    int firstLevel = 0;
    uint8_t formats = 0;  // bits of formatBit(Palette)
    KindPlacement placement = KindPlacement::Anywhere;
};

// Game modes that need level data of their own; each starts on a level of the curve too.
struct ModeLevels {
    static bool mirrorBossLevel(int level, Palette palette);  // mode 3, kinds 46 and 47
    static bool villainLevel(int level, Palette palette);     // mode 7, kind 57
    static bool walkingPathLevel(int level, Palette palette);  // mode 1
    static bool bossLevel(int level, Palette palette);        // mode 4 (JSON only), kinds 52-54
    static bool ironChainLevel(int level, Palette palette);   // chains of color bubbles
    static constexpr int kFirstMirrorBoss = 1001;
    static constexpr int kFirstIronChain = 1010;
    static constexpr int kFirstVillain = 2101;
    static constexpr int kFirstWalkingPath = 2126;
    static constexpr int kFirstBoss = 2050;
};

class KindCurve {
public:
    static constexpr int kLastPlainLevel = 20;

    static uint8_t formatBit(Palette palette);
    // Every kind that level data places, in order of first appearance.
    static const std::vector<CurveKind>& kinds();
    // Kinds that only arise in play (booster balls, props the board makes, the wide cover
    // of kind 44, the house that stands in the shooter): no level places them.
    static const std::vector<int>& playOnlyKinds();
    // The first level of `kind`, or -1 when level data never places it.
    static int firstLevel(int kind);
    // How many special cells a level of this number carries.
    static int density(int level);
    // Kinds a level may draw from, oldest first.
    static std::vector<const CurveKind*> available(int level, Palette palette);
};

}  // namespace levelgen
