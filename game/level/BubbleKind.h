#pragma once
// The kinds of bubble, as the `type` field of a bubble and every level format store them.
// The numbers are the file format and the stored value, so they are plain ints: a kind read
// from a file compares, switches and indexes tables without a cast, and an unknown number
// stays an unknown number instead of a value outside an enum.
namespace game::BubbleKind {

inline constexpr int kEmpty = 0;  // the placeholder of a free cell; shots land here
inline constexpr int kColor = 1;  // the ordinary bubble of one color
inline constexpr int kStone = 2;
inline constexpr int kBlast = 3;
inline constexpr int kFireBall = 4;
inline constexpr int kMagicBall = 5;
inline constexpr int kRainbowBall = 6;
inline constexpr int kWaterBall = 7;
inline constexpr int kGreenBall = 8;
inline constexpr int kBirdBall = 9;
inline constexpr int kIdleProp = 10;
inline constexpr int kColorless = 11;  // turns into a color bubble of a popping neighbour's color
inline constexpr int kDirection = 12;
inline constexpr int kRandomProp = 13;
inline constexpr int kBottle = 14;
inline constexpr int kPlain15 = 15;
inline constexpr int kLeaf = 16;
inline constexpr int kLoop17 = 17;
inline constexpr int kPlain18 = 18;
inline constexpr int kSign = 19;
inline constexpr int kWorm = 20;
inline constexpr int kCounter = 21;
inline constexpr int kTwitchingColorless = 22;  // kColorless with its own look
inline constexpr int kPiece = 23;
inline constexpr int kWall = 24;
inline constexpr int kColorShifter = 25;
inline constexpr int kPlain26 = 26;
inline constexpr int kLoop27 = 27;
inline constexpr int kPlain28 = 28;
inline constexpr int kPlain29 = 29;
inline constexpr int kCloud = 30;
inline constexpr int kCannon = 31;
inline constexpr int kToggle = 32;
inline constexpr int kCountdownLock = 33;
inline constexpr int kChameleon = 34;  // takes the color of a shot landing beside it
inline constexpr int kVine = 35;
inline constexpr int kGear = 36;
inline constexpr int kCrack = 37;
inline constexpr int kRotator = 38;
inline constexpr int kColorLock = 39;
inline constexpr int kTouch40 = 40;
inline constexpr int kColorPad = 41;
inline constexpr int kFan = 42;
inline constexpr int kLineBlast = 43;
inline constexpr int kVolcano = 44;     // a blast; its wide variant covers the cells around it
inline constexpr int kWideCover = 45;  // no class: a cell under the wide part of a kVolcano
inline constexpr int kMirrorBoss = 46;
inline constexpr int kMirrorPart = 47;  // invisible carrier of the mirror boss's color
inline constexpr int kRingRotator = 48;
inline constexpr int kPaint = 49;
inline constexpr int kThreeShots = 50;
inline constexpr int kSurprise = 51;
inline constexpr int kBoss = 52;
inline constexpr int kHidden = 53;
inline constexpr int kSkull = 54;
inline constexpr int kFireworks = 55;
inline constexpr int kBubblifier = 56;
inline constexpr int kVillain = 57;
inline constexpr int kBlackHole = 58;
inline constexpr int kMonsterHead = 59;
inline constexpr int kFairies = 60;
inline constexpr int kCauldron = 61;
inline constexpr int kElfBottle = 62;
inline constexpr int kManEater = 63;
inline constexpr int kIceBall = 64;
inline constexpr int kHouse = 65;
inline constexpr int kBee = 66;
inline constexpr int kBroom = 67;

inline constexpr int kCount = 68;

}  // namespace game::BubbleKind
