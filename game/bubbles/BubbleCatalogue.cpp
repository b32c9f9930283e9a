/*
 * Maps a bubble kind number to a short display name and to a newly made bubble with fixed starting
 * arguments. Both functions take a plain int and check its range themselves, the name by its
 * bounds and the bubble by the default case of its switch, so a caller can walk a range of numbers
 * without testing them first. They share no state and can be called in any order. The config
 * factory builds its newer kinds here too, so the starting arguments of those kinds reach boards
 * as well as galleries.
 */
#include "game/bubbles/BubbleCatalogue.h"

#include "game/bubbles/BossBubbles.h"
#include "game/bubbles/ColorAdoptingBubbles.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/ColorChangingBubbles.h"
#include "game/bubbles/CountingBubbles.h"
#include "game/bubbles/CrackBubble.h"
#include "game/bubbles/CreatureBubbles.h"
#include "game/bubbles/GearBubble.h"
#include "game/bubbles/PlainBubbles.h"
#include "game/bubbles/SkeletonBubbles.h"
#include "game/bubbles/SwitchingBubbles.h"
#include "game/bubbles/TurningBubbles.h"

namespace game {

namespace {

// The position in the table is the kind number, so a name must sit at the index of its BubbleKind
// value; inserting one in the middle renames every kind after it. The array is sized by kCount:
// with too many names it does not compile, but with too few the last slots are null, and
// bubbleKindName would then build a std::string from a null pointer, which is undefined.
const char* const kNames[BubbleKind::kCount] = {
    "Empty",     "Color",     "Stone",      "Blast",     "Fire ball",  "Magic ball", "Rainbow",    "Water ball",
    "Green ball", "Bird ball", "Idle prop",  "Colorless", "Direction", "Prop 13",    "Bottle",     "Plain 15",
    "Leaf",      "Loop 17",    "Plain 18",   "Sign",      "Worm",       "Counter",    "Blank 22",   "Piece 23",
    "Wall",      "Shifter",    "Plain 26",   "Loop 27",   "Plain 28",   "Plain 29",   "Cloud",      "Cannon",
    "Toggle",    "Lock",       "Chameleon",  "Vine",      "Gear",       "Crack",      "Rotator",    "Color lock",
    "Touch 40",  "Pad",        "Fan",        "Line blast", "Wide 44",   "Wide cover", "Mirror",     "Carrier",
    "Ring rot.", "Paint",      "+3 shots",   "Surprise",  "Boss",       "Hidden",     "Skull",      "Fireworks",
    "Bubblifier", "Villain",   "Black hole", "Monster",   "Fairies",    "Cauldron",   "Elf bottle", "Man-eater",
    "Ice ball",  "House",      "Bee",        "Broom",
};

}  // namespace

// Both ends are checked before the table is read: -1 and kCount give the empty string, kCount - 1
// gives the last name.
std::string bubbleKindName(int type) {
    return type >= 0 && type < BubbleKind::kCount ? kNames[type] : "";
}

// Some of the arguments are level-file codes and not amounts: 22 for the wall and 76 for the cloud
// are handed over just as levelRecordBubble hands over its typeID. Others equal what a level code
// works out to, such as the lock's 5, which code 128 gives as 133 - 128. The result can be null
// for a known kind as well, when its create() fails.
Bubble* createBubbleOfKind(int type) {
    switch (type) {
    case BubbleKind::kEmpty: return EmptyCellBubble::create();
    case BubbleKind::kColor: return ColorBubble::create(BubbleColors::Red);
    case BubbleKind::kStone: return BubbleType2::create();
    case BubbleKind::kBlast: return BlastBubble::create();
    case BubbleKind::kFireBall: return FireBallBubble::create();
    case BubbleKind::kMagicBall: {
        MagicBallBubble* ball = MagicBallBubble::create();
        // This create() takes no color, so the color is set afterwards, and only if there is a
        // bubble to set it on.
        if (ball) ball->ownColor = BubbleColors::Red;
        return ball;
    }
    case BubbleKind::kRainbowBall: return RainbowBallBubble::create();
    case BubbleKind::kWaterBall: return WaterBallBubble::create();
    case BubbleKind::kGreenBall: return GreenPropBubble::create();
    case BubbleKind::kBirdBall: return BirdBallBubble::create();
    case BubbleKind::kIdleProp: return BubbleType10::create();
    case BubbleKind::kColorless: return ColorBubbleKind11::create();
    case BubbleKind::kDirection: return DirectionBubble::create(30);
    case BubbleKind::kRandomProp: return BubbleType13::create();
    case BubbleKind::kBottle: return BubbleType14::create();
    case BubbleKind::kPlain15: return BubbleType15::create();
    case BubbleKind::kLeaf: return LeafBubble::create();
    case BubbleKind::kLoop17: return BubbleType17::create();
    case BubbleKind::kPlain18: return BubbleType18::create();
    case BubbleKind::kSign: return SignBubble::create(1);
    case BubbleKind::kWorm: return WormBubble::create();
    case BubbleKind::kCounter: return CounterBubble::create();
    case BubbleKind::kTwitchingColorless: return ColorBubbleKind22::create();
    case BubbleKind::kPiece: return BubbleType23::create();
    case BubbleKind::kWall: return BounceWallBubble::create(22);
    case BubbleKind::kColorShifter: return ColorShiftBubble::create();
    case BubbleKind::kPlain26: return BubbleType26::create();
    case BubbleKind::kLoop27: return BubbleType27::create();
    case BubbleKind::kPlain28: return BubbleType28::create();
    case BubbleKind::kPlain29: return BubbleType29::create();
    case BubbleKind::kCloud: return BlackCloudBubble::create(76);
    // The level codes 79 to 83 give 2 as well; code 78 is the one that gives 3.
    case BubbleKind::kCannon: return CannonBubble::create(2);
    case BubbleKind::kToggle: return ToggleBubble::create(false);
    case BubbleKind::kCountdownLock: return CountdownLockBubble::create(5, true);
    case BubbleKind::kChameleon: return ColorChangeBubbleKind34::create(BubbleColors::Red);
    case BubbleKind::kVine: return VineBubble::create();
    case BubbleKind::kGear: return GearBubble::create(1);
    case BubbleKind::kCrack: return CrackBubble::create(0, 0);
    case BubbleKind::kRotator: return RotatorBubble::create(0, 1);
    case BubbleKind::kColorLock: return ColorChangeBubbleKind39::create(BubbleColors::Red);
    case BubbleKind::kTouch40: return BubbleType40::create();
    case BubbleKind::kColorPad: return ColorPadBubble::create(BubbleColors::Red);
    case BubbleKind::kFan: return FanBubble::create(true, 0, FanBubble::kSwitchingMode);
    case BubbleKind::kLineBlast: return DirectionalBlastBubble::create(0);
    case BubbleKind::kVolcano: return BubbleType44::create(1);
    case BubbleKind::kWideCover: {
        EmptyCellBubble* cover = EmptyCellBubble::create();
        // Only the type number changes. Code that tests type sees kWideCover, while a dynamic_cast
        // still finds an EmptyCellBubble.
        if (cover) cover->type = BubbleKind::kWideCover;
        return cover;
    }
    case BubbleKind::kMirrorBoss: return BossMirrorBubble::create(BubbleColors::Blue);
    case BubbleKind::kMirrorPart: return BubbleType47::create(BubbleColors::Red);
    case BubbleKind::kRingRotator: return RotatorBubbleKind48::create(-1);
    case BubbleKind::kPaint: return PaintBubble::create();
    case BubbleKind::kThreeShots: return BubbleType50::create();
    case BubbleKind::kSurprise: return BubbleType51::create();
    case BubbleKind::kBoss: return BossBubble::create();
    case BubbleKind::kHidden: return BubbleType53::create();
    case BubbleKind::kSkull: return SkullBubble::create();
    case BubbleKind::kFireworks: return BubbleType55::create();
    case BubbleKind::kBubblifier: return BubblifierBubble::create();
    case BubbleKind::kVillain: return VillainBubble::create();
    case BubbleKind::kBlackHole: return BlackHoleBubble::create();
    case BubbleKind::kMonsterHead: return MonsterHeadBubble::create();
    case BubbleKind::kFairies: return FairyBunchBubble::create();
    case BubbleKind::kCauldron: return CauldronBubble::create();
    case BubbleKind::kElfBottle: return ElfBottleBubble::create();
    case BubbleKind::kManEater: return ManEaterBubble::create();
    case BubbleKind::kIceBall: return IceBallBubble::create();
    case BubbleKind::kHouse: return HouseBubble::create();
    case BubbleKind::kBee: return BeeBubble::create();
    case BubbleKind::kBroom: return BroomBubble::create();
    default: return nullptr;
    }
}

}  // namespace game
