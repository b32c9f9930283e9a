#include "game/bubbles/BubbleCatalogue.h"

#include "game/bubbles/BossBubbles.h"
#include "game/bubbles/ColorBubble.h"
#include "game/bubbles/ColorAdoptingBubbles.h"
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

const char* const kNames[BubbleTypes::kCount] = {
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

std::string bubbleKindName(int type) {
    return type >= 0 && type < BubbleTypes::kCount ? kNames[type] : "";
}

Bubble* createBubbleOfKind(int type) {
    switch (type) {
    case 0: return EmptyCellBubble::create();
    case 1: return ColorBubble::create(BubbleColors::Red);
    case 2: return BubbleType2::create();
    case 3: return BlastBubble::create();
    case 4: return FireBallBubble::create();
    case 5: {
        MagicBallBubble* ball = MagicBallBubble::create();
        if (ball) ball->ownColor = BubbleColors::Red;
        return ball;
    }
    case 6: return RainbowBallBubble::create();
    case 7: return WaterBallBubble::create();
    case 8: return GreenPropBubble::create();
    case 9: return BirdBallBubble::create();
    case 10: return BubbleType10::create();
    case 11: return ColorBubbleKind11::create();
    case 12: return DirectionBubble::create(30);
    case 13: return BubbleType13::create();
    case 14: return BubbleType14::create();
    case 15: return BubbleType15::create();
    case 16: return LeafBubble::create();
    case 17: return BubbleType17::create();
    case 18: return BubbleType18::create();
    case 19: return SignBubble::create(1);
    case 20: return WormBubble::create();
    case 21: return CounterBubble::create();
    case 22: return ColorBubbleKind22::create();
    case 23: return BubbleType23::create();
    case 24: return BounceWallBubble::create(22);
    case 25: return ColorShiftBubble::create();
    case 26: return BubbleType26::create();
    case 27: return BubbleType27::create();
    case 28: return BubbleType28::create();
    case 29: return BubbleType29::create();
    case 30: return BlackCloudBubble::create(76);
    case 31: return CannonBubble::create(2);
    case 32: return ToggleBubble::create(false);
    case 33: return CountdownLockBubble::create(5, true);
    case 34: return ColorChangeBubbleKind34::create(BubbleColors::Red);
    case 35: return VineBubble::create();
    case 36: return GearBubble::create(1);
    case 37: return CrackBubble::create(0, 0);
    case 38: return RotatorBubble::create(0, 1);
    case 39: return ColorChangeBubbleKind39::create(BubbleColors::Red);
    case 40: return BubbleType40::create();
    case 41: return ColorPadBubble::create(BubbleColors::Red);
    case 42: return FanBubble::create(true, 0, 2);
    case 43: return DirectionalBlastBubble::create(0);
    case 44: return BubbleType44::create(1);
    case 45: {
        EmptyCellBubble* cover = EmptyCellBubble::create();
        if (cover) cover->type = BubbleTypes::kWideCover;
        return cover;
    }
    case 46: return BossMirrorBubble::create(BubbleColors::Blue);
    case 47: return BubbleType47::create(BubbleColors::Red);
    case 48: return RotatorBubbleKind48::create(-1);
    case 49: return PaintBubble::create();
    case 50: return BubbleType50::create();
    case 51: return BubbleType51::create();
    case 52: return BossBubble::create();
    case 53: return BubbleType53::create();
    case 54: return SkullBubble::create();
    case 55: return BubbleType55::create();
    case 56: return BubblifierBubble::create();
    case 57: return VillainBubble::create();
    case 58: return BlackHoleBubble::create();
    case 59: return MonsterHeadBubble::create();
    case 60: return FairyBunchBubble::create();
    case 61: return CauldronBubble::create();
    case 62: return ElfBottleBubble::create();
    case 63: return ManEaterBubble::create();
    case 64: return IceBallBubble::create();
    case 65: return HouseBubble::create();
    case 66: return BeeBubble::create();
    case 67: return BroomBubble::create();
    default: return nullptr;
    }
}

}  // namespace game
