/*
 * Holds the table that says from which level and in which formats a special bubble kind may be
 * drawn, together with the tests that pick out levels whose mode needs cells of its own.
 * KindPlacer filters the table through available() and asks density() how many specials to aim
 * for. The rows must stay sorted by first level, because KindPlacer treats the last three entries
 * of the filtered list as the newest kinds. Rows with formats 0 never pass the filter, so their
 * kinds are left to the mode levels.
 */
#include "tools/levels/KindCurve.h"

#include <algorithm>

#include "tools/levels/LevelDesign.h"

namespace levelgen {

namespace {

// One bit per format, so a row can combine several. K | T | X is 7, and 7 & J is 0, so a row
// marked that way is never drawn for JSON.
constexpr uint8_t K = 1;  // keyword (levels 1-850)
constexpr uint8_t T = 2;  // level text (851-2000)
constexpr uint8_t X = 4;  // XML (2001-3000)
constexpr uint8_t J = 8;  // JSON sample (every tenth level)

using P = KindPlacement;
namespace Kind = game::BubbleKind;

// Levels up to 60 only get kinds that help or stay out of the way (they go with a popping
// neighbour, blast, or take a neighbour's color); kinds that change the shots or block come
// later. Each format introduces
// its own kinds within its level range, a new one every few levels.
const std::vector<CurveKind> kCurve = {
    {Kind::kLeaf, 21, K | T | X, P::Anywhere},
    {Kind::kLoop17, 26, K | T | X | J, P::Anywhere},
    {Kind::kPlain18, 31, K | X | J, P::Anywhere},
    {Kind::kBlast, 36, K | T | J, P::Anywhere},
    {Kind::kIdleProp, 41, K, P::Anywhere},
    {Kind::kColorless, 46, K | T | X | J, P::Anywhere},
    {Kind::kCounter, 61, K | X | J, P::Anywhere},  // extra-shots counter
    {Kind::kSign, 70, K | X | J, P::Anywhere},  // plus/minus sign
    {Kind::kWaterBall, 80, K | T | X | J, P::Anywhere},
    {Kind::kBottle, 90, K | X | J, P::Anywhere},
    {Kind::kDirection, 100, K | X | J, P::Anywhere},  // arrow
    {Kind::kThreeShots, 110, K | T, P::Anywhere},
    {Kind::kWorm, 120, K | X | J, P::Anywhere},
    {Kind::kStone, 150, K | T | X | J, P::Anywhere},
    {Kind::kFireBall, 851, T | X, P::Anywhere},
    {Kind::kGreenBall, 856, T, P::Anywhere},
    {Kind::kTwitchingColorless, 861, T, P::Anywhere},
    {Kind::kPiece, 866, T, P::Anywhere},
    {Kind::kPlain26, 871, T, P::Anywhere},
    {Kind::kLoop27, 876, T, P::Anywhere},
    {Kind::kPlain28, 881, T, P::Anywhere},
    {Kind::kPlain29, 886, T, P::Anywhere},
    {Kind::kColorShifter, 891, T | X, P::Anywhere},
    {Kind::kToggle, 896, T, P::Anywhere},
    {Kind::kChameleon, 901, T, P::Anywhere},
    {Kind::kColorLock, 906, T, P::Anywhere},
    {Kind::kColorPad, 911, T, P::Anywhere},
    {Kind::kCrack, 916, T, P::Anywhere},
    {Kind::kCountdownLock, 921, T, P::Anywhere},
    {Kind::kVine, 926, T, P::Anywhere},
    {Kind::kRotator, 931, T, P::Anywhere},
    {Kind::kCloud, 936, T, P::Anywhere},
    {Kind::kCannon, 941, T, P::Anywhere},
    {Kind::kTouch40, 946, T, P::Anywhere},
    {Kind::kLineBlast, 951, T, P::Anywhere},  // directional blast
    {Kind::kVolcano, 956, T, P::Anywhere},
    {Kind::kPaint, 961, T, P::Anywhere},
    {Kind::kSurprise, 966, T, P::Anywhere},
    {Kind::kWall, 971, T, P::Anywhere},
    {Kind::kGear, 976, T, P::Ring},
    {Kind::kRingRotator, 981, T, P::Ring},
    {Kind::kFan, 986, T, P::Anywhere},
    {Kind::kMirrorBoss, ModeLevels::kFirstMirrorBoss, 0, P::Ring},  // mirror boss core: mode 3 levels only
    {Kind::kMirrorPart, ModeLevels::kFirstMirrorBoss, 0, P::Ring},  // its parts
    {Kind::kRainbowBall, 2001, X, P::Anywhere},
    {Kind::kPlain15, 2006, X | J, P::Anywhere},
    {Kind::kFireworks, 2011, X | J, P::Anywhere},
    {Kind::kBubblifier, 2016, X | J, P::Anywhere},
    {Kind::kBlackHole, 2021, X, P::Anywhere},
    {Kind::kMonsterHead, 2026, X, P::Anywhere},
    {Kind::kFairies, 2031, X, P::Anywhere},
    {Kind::kCauldron, 2036, X, P::Anywhere},
    {Kind::kElfBottle, 2041, X, P::Anywhere},
    {Kind::kManEater, 2046, X, P::Anywhere},
    {Kind::kBoss, ModeLevels::kFirstBoss, 0, P::Ring},  // boss: JSON boss levels only
    {Kind::kHidden, ModeLevels::kFirstBoss, 0, P::Ring},
    {Kind::kSkull, ModeLevels::kFirstBoss, 0, P::Anywhere},
    {Kind::kIceBall, 2051, X, P::Anywhere},
    {Kind::kBee, 2056, X, P::Anywhere},
    {Kind::kBroom, 2061, X, P::Anywhere},
    {Kind::kVillain, ModeLevels::kFirstVillain, 0, P::Anywhere},  // villain: mode 7 levels only
};

const std::vector<int> kPlayOnly = {Kind::kMagicBall, Kind::kBirdBall, Kind::kRandomProp, Kind::kWideCover,
                                    Kind::kHouse};

}  // namespace

// Matches 1001, 1051, 1101 and so on. The remainder of 1 also keeps these levels apart from the
// iron chain levels, which are multiples of 5.
bool ModeLevels::mirrorBossLevel(int level, Palette palette) {
    return palette == Palette::Text && level >= kFirstMirrorBoss && level % 50 == 1;
}

bool ModeLevels::villainLevel(int level, Palette palette) {
    return palette == Palette::Xml && level >= kFirstVillain && level % 50 == 1;
}

// Matches 2126, 2176 and so on: the same step of 50 as the villain levels but 25 later, so no
// level is both.
bool ModeLevels::walkingPathLevel(int level, Palette palette) {
    return palette == Palette::Xml && level >= kFirstWalkingPath && level % 50 == 26;
}

// Matches 2050, 2150 and so on. The remainder has to be a multiple of ten, since past level 10 the
// generator writes JSON only for every tenth level.
bool ModeLevels::bossLevel(int level, Palette palette) {
    return palette == Palette::Json && level >= kFirstBoss && level % 100 == 50;
}

// The lower bound matters beyond the match itself: placeIronChains() subtracts kFirstIronChain
// from the level to get its number of chains.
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
    // Reached only for a value outside the enum. 0 matches no row, so available() then returns an
    // empty list.
    return 0;
}

const std::vector<CurveKind>& KindCurve::kinds() { return kCurve; }

const std::vector<int>& KindCurve::playOnlyKinds() { return kPlayOnly; }

// Searches by kind alone and ignores the formats, so kMirrorBoss gives 1001 although no palette
// can draw it.
int KindCurve::firstLevel(int kind) {
    for (const CurveKind& k : kCurve)
        if (k.kind == kind) return k.firstLevel;
    return -1;
}

// Integer division makes the steps: level 21 gives 1, level 41 gives 2, level 170 gives 1 + 1 + 1
// = 3, and level 1520 is the first to reach the cap of 12. The result is a target: placeSpecials()
// raises it when a level introduces more kinds than that, and places fewer when the board has no
// room.
int KindCurve::density(int level) {
    if (level <= kLastPlainLevel) return 0;
    // One or two on the first levels with specials, about one more every 150 levels.
    return std::min(12, 1 + (level - kLastPlainLevel) / 150 + (level > 40 ? 1 : 0));
}

// Keeps the table's order, which the choice of the newest kinds depends on. The pointers refer to
// rows of kCurve itself, so they stay valid after the call.
std::vector<const CurveKind*> KindCurve::available(int level, Palette palette) {
    std::vector<const CurveKind*> out;
    const uint8_t bit = formatBit(palette);
    for (const CurveKind& k : kCurve)
        if ((k.formats & bit) && k.firstLevel <= level) out.push_back(&k);
    return out;
}

}  // namespace levelgen
