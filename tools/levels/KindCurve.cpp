#include "tools/levels/KindCurve.h"

#include <algorithm>

#include "tools/levels/LevelDesign.h"

namespace levelgen {

namespace {

constexpr uint8_t K = 1;  // keyword (levels 1-850)
constexpr uint8_t T = 2;  // level text (851-2000)
constexpr uint8_t X = 4;  // XML (2001-3000)
constexpr uint8_t J = 8;  // JSON sample (every tenth level)

using P = KindPlacement;

// Levels up to 60 only get kinds that help or stay out of the way (they go with a popping
// neighbour, blast, or take a neighbour's color); kinds that change the shots or block come
// later. Each format introduces
// its own kinds within its level range, a new one every few levels.
const std::vector<CurveKind> kCurve = {
    {16, 21, K | T | X, P::Anywhere},  // leaf
    {17, 26, K | T | X | J, P::Anywhere},
    {18, 31, K | X | J, P::Anywhere},
    {3, 36, K | T | J, P::Anywhere},    // blast
    {10, 41, K, P::Anywhere},
    {11, 46, K | T | X | J, P::Anywhere},  // colorless
    {21, 61, K | X | J, P::Anywhere},      // extra-shots counter
    {19, 70, K | X | J, P::Anywhere},      // plus/minus sign
    {7, 80, K | T | X | J, P::Anywhere},   // water ball
    {14, 90, K | X | J, P::Anywhere},
    {12, 100, K | X | J, P::Anywhere},     // arrow
    {50, 110, K | T, P::Anywhere},         // +3 shots
    {20, 120, K | X | J, P::Anywhere},     // worm
    {2, 150, K | T | X | J, P::Anywhere},  // stone
    {4, 851, T | X, P::Anywhere},          // fire ball
    {8, 856, T, P::Anywhere},
    {22, 861, T, P::Anywhere},
    {23, 866, T, P::Anywhere},
    {26, 871, T, P::Anywhere},
    {27, 876, T, P::Anywhere},
    {28, 881, T, P::Anywhere},
    {29, 886, T, P::Anywhere},
    {25, 891, T | X, P::Anywhere},  // color shifter
    {32, 896, T, P::Anywhere},      // toggle
    {34, 901, T, P::Anywhere},
    {39, 906, T, P::Anywhere},
    {41, 911, T, P::Anywhere},      // color pad
    {37, 916, T, P::Anywhere},      // crack
    {33, 921, T, P::Anywhere},      // countdown lock
    {35, 926, T, P::Anywhere},      // vine
    {38, 931, T, P::Anywhere},      // rotator
    {30, 936, T, P::Anywhere},      // cloud
    {31, 941, T, P::Anywhere},      // cannon
    {40, 946, T, P::Anywhere},
    {43, 951, T, P::Anywhere},      // directional blast
    {44, 956, T, P::Anywhere},
    {49, 961, T, P::Anywhere},      // paint
    {51, 966, T, P::Anywhere},
    {24, 971, T, P::Anywhere},      // wall
    {36, 976, T, P::Ring},          // gear
    {48, 981, T, P::Ring},          // ring rotator
    {42, 986, T, P::Anywhere},      // fan
    {46, ModeLevels::kFirstMirrorBoss, 0, P::Ring},  // mirror boss core: mode 3 levels only
    {47, ModeLevels::kFirstMirrorBoss, 0, P::Ring},  // its parts
    {6, 2001, X, P::Anywhere},      // rainbow ball
    {15, 2006, X | J, P::Anywhere},
    {55, 2011, X | J, P::Anywhere},
    {56, 2016, X | J, P::Anywhere},  // bubblifier
    {58, 2021, X, P::Anywhere},      // black hole
    {59, 2026, X, P::Anywhere},      // monster head
    {60, 2031, X, P::Anywhere},      // fairies
    {61, 2036, X, P::Anywhere},      // cauldron
    {62, 2041, X, P::Anywhere},      // elf bottle
    {63, 2046, X, P::Anywhere},      // man-eater
    {52, ModeLevels::kFirstBoss, 0, P::Ring},  // boss: JSON boss levels only
    {53, ModeLevels::kFirstBoss, 0, P::Ring},
    {54, ModeLevels::kFirstBoss, 0, P::Anywhere},
    {64, 2051, X, P::Anywhere},      // ice ball
    {66, 2056, X, P::Anywhere},      // bee
    {67, 2061, X, P::Anywhere},      // broom
    {57, ModeLevels::kFirstVillain, 0, P::Anywhere},  // villain: mode 7 levels only
};

const std::vector<int> kPlayOnly = {5, 9, 13, 45, 65};

}  // namespace

bool ModeLevels::mirrorBossLevel(int level, Palette palette) {
    return palette == Palette::Text && level >= kFirstMirrorBoss && level % 50 == 1;
}

bool ModeLevels::villainLevel(int level, Palette palette) {
    return palette == Palette::Xml && level >= kFirstVillain && level % 50 == 1;
}

bool ModeLevels::walkingPathLevel(int level, Palette palette) {
    return palette == Palette::Xml && level >= kFirstWalkingPath && level % 50 == 26;
}

bool ModeLevels::bossLevel(int level, Palette palette) {
    return palette == Palette::Json && level >= kFirstBoss && level % 100 == 50;
}

bool ModeLevels::ironChainLevel(int level, Palette palette) {
    return palette == Palette::Text && level >= kFirstIronChain && level % 5 == 0;
}

uint8_t KindCurve::formatBit(Palette palette) {
    switch (palette) {
    case Palette::Keyword: return K;
    case Palette::Text: return T;
    case Palette::Xml: return X;
    case Palette::Json: return J;
    }
    return 0;
}

const std::vector<CurveKind>& KindCurve::kinds() { return kCurve; }

const std::vector<int>& KindCurve::playOnlyKinds() { return kPlayOnly; }

int KindCurve::firstLevel(int kind) {
    for (const CurveKind& k : kCurve)
        if (k.kind == kind) return k.firstLevel;
    return -1;
}

int KindCurve::density(int level) {
    if (level <= kLastPlainLevel) return 0;
    // One or two on the first levels with specials, about one more every 150 levels.
    return std::min(12, 1 + (level - kLastPlainLevel) / 150 + (level > 40 ? 1 : 0));
}

std::vector<const CurveKind*> KindCurve::available(int level, Palette palette) {
    std::vector<const CurveKind*> out;
    const uint8_t bit = formatBit(palette);
    for (const CurveKind& k : kCurve)
        if ((k.formats & bit) && k.firstLevel <= level) out.push_back(&k);
    return out;
}

}  // namespace levelgen
