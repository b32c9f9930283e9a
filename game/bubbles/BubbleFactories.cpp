// The bubble factories: one per level-data shape (keyword cell codes, level-text records,
// XML/JSON cell records) plus the random prop and the factory by kind. Every random draw of
// cell colors, extra-shot chances and props comes from the gameplay layer's shared queue.
//
// "Draw again until it differs" is bounded: after kMaxRedraws draws the first color of the
// list that differs is taken, and when the list has none there is no second color, so a
// one-color level can never hang a load.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Label.h"
#include "engine/ui/TextAtlas.h"
#include "game/bubbles/Bubble.h"

#include "game/base/CountMath.h"
#include "game/bubbles/BossBubbles.h"
#include "game/bubbles/BubbleCatalogue.h"
#include "game/bubbles/BubbleContext.h"
#include "game/bubbles/BubbleLooks.h"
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
#include "game/level/LevelDataStore.h"

namespace game {

namespace {

constexpr int kMaxRedraws = 100;
// Both kinds of marker, the atlas digits and the text label, are added under this one name, so a
// lookup by name finds either.
constexpr const char* kCodeMarkerName = "CodeMarker";

// The same-code memory of group colors.
BubbleColors rememberedColor = BubbleColors::None;
// The memory holds one code and its color. While the color is None the code matches nothing, so
// this starting value cannot produce a remembered color.
int rememberedCode = 27;

// Goes through the current context, so an installed board that overrides drawRandom decides these
// draws. Callers use the result as a list index or as a percentage, and n must not be 0.
int drawIndex(int n) { return looks::randomMod(BubbleContext::current().drawRandom(), n); }

// Turns a group code into its slot in the level's group tables: 28 gives 1, 50 gives 2, 61 gives
// 12. Slot 0 stands for every other code, 27 and 51 included, so the tables need 13 entries.
int groupOf(int code) {
    static const int kGroupCodes[12] = {28, 50, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61};
    for (int g = 0; g < 12; ++g)
        if (kGroupCodes[g] == code) return g + 1;
    return 0;
}

// The colors a random color is drawn from: the level's list, or 1..5 when it is empty.
std::vector<BubbleColors> randomList() {
    if (!LevelDataStore::randomColors.empty()) return LevelDataStore::randomColors;
    return {BubbleColors::Red, BubbleColors::Yellow, BubbleColors::Green, BubbleColors::Blue, BubbleColors::Purple};
}

// The colors a group code's color is drawn from.
std::vector<BubbleColors> groupList(int code) {
    const auto& list = LevelDataStore::groupRandomColors[static_cast<size_t>(groupOf(code))];
    // A group with fewer than three colors counts as not set up and falls back to the level's
    // general list. Since that list is itself never empty, a group draw always has something to
    // pick from.
    return list.size() < 3 ? randomList() : list;
}

// Uses exactly one number of the shared queue, or none when the list is empty. The count matters:
// one draw more or less shifts every later color of the same load.
BubbleColors drawFrom(const std::vector<BubbleColors>& list) {
    return list.empty() ? BubbleColors::None : list[static_cast<size_t>(drawIndex(static_cast<int>(list.size())))];
}

// A color of `list` other than `other`: drawn up to kMaxRedraws times, then the first such
// color of the list, else None.
BubbleColors redrawDiffering(const std::vector<BubbleColors>& list, BubbleColors other) {
    // Each try uses up a shared draw. With a list of only Red and other = Red, all 100 tries fail,
    // the scan below finds nothing and the result is None.
    for (int i = 0; i < kMaxRedraws; ++i) {
        const BubbleColors c = drawFrom(list);
        if (c != other) return c;
    }
    for (BubbleColors c : list)
        if (c != other) return c;
    return BubbleColors::None;
}

// The red code number levels put on a cell they give no meaning.
void addCodeDigits(Bubble* bubble, int value, bool red) {
    // The atlas is cut into cells of 35 by 42 that start at the character '0', so it suits values
    // without a minus sign. The callers pass codes of 1 or more, or a typeID that matched no case.
    engine::TextAtlas* digits = engine::TextAtlas::create(std::to_string(value), "off/russian/corb_if.png", 35, 42, '0');
    if (!digits) return;
    digits->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (red) digits->setColor(engine::Color3B(255, 0, 0));
    bubble->addChild(digits, 30, kCodeMarkerName);
}

// The base for all plain colored cells. A second color of None means a one-colored bubble. The int
// overload below converts both numbers with toColor, so there 0 is the usual "no second color".
ColorBubble* colorBubble(BubbleColors c, BubbleColors second = BubbleColors::None) {
    ColorBubble* bubble = ColorBubble::create();
    if (!bubble) return nullptr;
    bubble->setColor(c);
    bubble->color2 = second;
    return bubble;
}

ColorBubble* colorBubble(int c, int second = 0) { return colorBubble(toColor(c), toColor(second)); }

// Passes null through, so a failed create() can be wrapped without a check at each call.
Bubble* withTop(Bubble* bubble, BubbleTopKind kind) {
    if (bubble) bubble->setTop(kind, true);
    return bubble;
}

// ---- keyword cell codes ------------------------------------------------------------------------

Bubble* cellCodeBubble(int code) {
    // Many cases are arithmetic on the code: 11 to 15 are colors 1 to 5 with a gem, 62 to 64 are
    // colors 6 to 8, 89 to 92 are colors 5 to 8 with extra shots, and 93 to 95 are colors 6 to 8
    // with a gem. When a range is widened, its offset must still land on a valid color.
    switch (code) {
    case 0: return EmptyCellBubble::create();
    case 1: case 2: case 3: case 4: case 5: return colorBubble(code);
    case 6: return BubbleType14::create();
    case 7: {
        Bubble* bubble = colorBubble(Bubble::randomColor());
        // Draws 0, 1 and 2 of 100 pass, a chance of 3 in 100. The color was drawn before this, and
        // that order is part of how the shared queue is used up.
        if (bubble && drawIndex(100) <= 2) bubble->setTop(BubbleTopKind::ExtraShots, true);
        return withTop(bubble, BubbleTopKind::RandomColor);
    }
    case 11: case 12: case 13: case 14: case 15: return withTop(colorBubble(code - 10), BubbleTopKind::Gem);
    case 16: return BubbleType17::create();
    case 17: return BubbleType2::create();
    case 18: return BubbleType18::create();
    case 19: case 20: {
        WormBubble* worm = WormBubble::create();
        if (worm) worm->flipped = code == 20;
        return worm;
    }
    case 23: return withTop(colorBubble(1), BubbleTopKind::ExtraShots);
    case 25: return SignBubble::create(1);
    case 26: return CounterBubble::create();
    case 27: return SignBubble::create(-1);
    case 29: {
        const BubbleColors first = Bubble::randomColor();
        // The second color may come back as None when the list offers no other, which leaves a
        // one-colored bubble.
        return colorBubble(first, redrawDiffering(randomList(), first));
    }
    case 30: return colorBubble(1, 4);
    case 31: return colorBubble(1, 3);
    case 32: return colorBubble(2, 1);
    case 33: return LeafBubble::create();
    case 34: return DirectionBubble::create(-30);
    case 35: return DirectionBubble::create(30);
    case 36: return DirectionBubble::create(-90);
    case 37: return DirectionBubble::create(90);
    case 39: return withTop(colorBubble(4), BubbleTopKind::ExtraShots);
    case 40: return withTop(colorBubble(3), BubbleTopKind::ExtraShots);
    case 41: return withTop(colorBubble(2), BubbleTopKind::ExtraShots);
    case 42: return ColorBubbleKind11::create();
    case 43: return BlastBubble::create();
    case 44: return colorBubble(4, 3);
    case 45: return colorBubble(2, 4);
    case 46: return colorBubble(2, 3);
    case 47: return WaterBallBubble::create();
    case 49: return colorBubble(5, 1);
    case 50: return colorBubble(5, 2);
    case 51: return colorBubble(5, 3);
    case 52: return colorBubble(5, 4);
    case 59: return withTop(colorBubble(9), BubbleTopKind::Crown);
    case 62: case 63: case 64: return colorBubble(code - 56);
    case 66: return colorBubble(4, 5);
    case 67: return colorBubble(8, 3);
    case 70: return colorBubble(2, 3);
    case 72: return colorBubble(2, 8);
    case 78: return colorBubble(2, 5);
    case 89: case 90: case 91: case 92: return withTop(colorBubble(code - 84), BubbleTopKind::ExtraShots);
    case 93: case 94: case 95: return withTop(colorBubble(code - 87), BubbleTopKind::Gem);
    case 96: return BubbleType10::create();
    case 97: return BubbleType50::create();
    default: {
        // A code without a meaning still fills its cell, with an idle prop that shows the number
        // in red, so the board keeps its shape and the code can be read on screen.
        Bubble* marker = BubbleType10::create();
        if (!marker) return nullptr;
        engine::Label* label = engine::Label::create(std::to_string(code), "Arial", 50);
        if (label) {
            label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            label->setTextColor(engine::Color4B(255, 0, 0, 255));
            marker->addChild(label, 30, kCodeMarkerName);
        }
        return marker;
    }
    }
}

// ---- level-text records ------------------------------------------------------------------------

bool isIronChainCode(int code) {
    // Three runs of six codes. They can arrive as a record's typeID or as its overlay, and both
    // paths store the code in ironChainCode.
    return (code >= 16 && code <= 21) || (code >= 35 && code <= 40) || (code >= 44 && code <= 49);
}

// Null means that the sub type does not choose a kind, and callers then make a plain color bubble.
// The three codes listed here must also be let through in applySubType, or the finished bubble
// would get red digits.
Bubble* colorKindBySubType(int subType, BubbleColors c) {
    switch (subType) {
    case 158: return ColorPadBubble::create(c);
    case 157: return ColorChangeBubbleKind39::create(c);
    case 132: return ColorChangeBubbleKind34::create(c);
    default: return nullptr;
    }
}

// Picks the bubble from typeID in three stages: direct colors, iron chain codes, then the switch.
// dataValue serves as a color source for some kinds only. Sub type and overlay effects are added
// later by the caller, so nothing here may rely on them being set.
Bubble* levelRecordBubble(int typeID, int subType, int dataValue, int randomBubbleId, int boardRow) {
    if ((typeID >= 0 && typeID <= 3) || typeID == 69 || typeID == 70) {
        const BubbleColors c = LevelDataStore::colorFromLevelCode(typeID);
        // A pad, chameleon or color lock returns here, so dataValue is not read for it and no
        // second color is drawn.
        if (Bubble* kind = colorKindBySubType(subType, c)) return kind;
        BubbleColors second = LevelDataStore::colorFromLevelCode(dataValue);
        if (dataValue >= 7) {
            second = Bubble::groupRandomColor(dataValue);
            // A second color equal to the first would look like a one-colored bubble, so it is
            // drawn again from the same group's list. The replacement is not written to the group
            // memory, which keeps the color drawn first.
            if (second == c) second = redrawDiffering(groupList(dataValue), c);
        }
        return colorBubble(c, second);
    }
    if (isIronChainCode(typeID)) {
        // When the chain code is the typeID, the color comes from dataValue: up to 5 it is a fixed
        // level color, above that a group draw. When the chain code is the overlay,
        // createFromLevelRecord takes the color from typeID instead.
        const BubbleColors c =
            dataValue > 5 ? Bubble::groupRandomColor(dataValue) : LevelDataStore::colorFromLevelCode(dataValue);
        ColorBubble* bubble = colorBubble(c);
        if (bubble) bubble->ironChainCode = typeID;
        return bubble;
    }
    switch (typeID) {
    case 5: return FireBallBubble::create();
    case 6: return WaterBallBubble::create();
    case 7: return GreenPropBubble::create();
    case 8: return BlastBubble::create();
    case 10: return BubbleType2::create();
    case 11: return BubbleType23::create();
    case 12: return ColorBubbleKind22::create();
    case 13: return BubbleType26::create();
    case 22: case 23: case 29: case 30: case 33: case 34: case 41: case 42: case 43:
        return BounceWallBubble::create(typeID);
    case 26: {
        ColorShiftBubble* bubble = ColorShiftBubble::create();
        if (bubble) bubble->setColor(Bubble::randomColor());
        return bubble;
    }
    case 27: case 28: case 50: case 52: case 53: case 54: case 55: case 56: case 57: case 58: case 59: case 60:
    case 61: {
        // Runs even if the id below replaces the color, so the draw is used up and the group
        // memory updated in both cases.
        BubbleColors c = Bubble::groupRandomColor(typeID);
        if (randomBubbleId >= 0 && LevelDataStore::randomIds.size() > 3) {
            // Ids from 6 up wrap around: 8 becomes level code 2. If that code has no color, the
            // unwrapped id is used as a group code.
            c = LevelDataStore::colorFromLevelCode(randomBubbleId < 6 ? randomBubbleId : randomBubbleId % 6);
            if (c == BubbleColors::None) c = Bubble::groupRandomColor(randomBubbleId);
        }
        Bubble* bubble = colorKindBySubType(subType, c);
        if (!bubble) bubble = colorBubble(c);
        if (!bubble) return nullptr;
        bubble->setTop(BubbleTopKind::RandomColor, true);
        // The draw stands first in the condition, so each bubble that gets here uses one number
        // whatever its kind. Moving the type test forward would change the colors of the cells
        // after it.
        if (drawIndex(100) <= 2 && bubble->type == BubbleKind::kColor && bubble->dimState != 2)
            bubble->setTop(BubbleTopKind::ExtraShots, true);
        return bubble;
    }
    case 63: return BubbleType27::create();
    case 64: return BubbleType28::create();
    case 65: case 66: case 67: case 68: return BubbleType29::create();
    case 72: case 73: case 76: case 77: return BlackCloudBubble::create(typeID);
    case 75: return BubbleType40::create();
    case 78: case 79: case 80: case 81: case 82: case 83: return CannonBubble::create(typeID == 78 ? 3 : 2);
    case 84: case 85: return ToggleBubble::create(typeID == 84);
    case 115: {
        VineBubble* vine = VineBubble::create();
        if (!vine) return nullptr;
        // Counts the rows left after this one. With cy = 20, row 11 leaves 8 and the vine starts
        // with life -2, while row 12 leaves 7 and it starts growing. So the last eight rows hold
        // the growing vines.
        if (LevelDataStore::cy - 1 - boardRow > 7) vine->life = -2;
        else vine->setGrowing(true);
        return vine;
    }
    case 124: case 125: case 126: case 127: case 128: case 129:
        // The first argument falls as the code rises: 124 gives 9, 129 gives 4.
        return CountdownLockBubble::create(133 - typeID, boardRow < 8);
    case 134: case 135: return GearBubble::create(typeID == 135 ? 1 : -1);
    // In each run of three the first argument counts down from 2 to 0, so 137 gives 2 and 139
    // gives 0; the run itself selects -60, 0 or 60.
    case 137: case 138: case 139: return CrackBubble::create(139 - typeID, -60);
    case 140: case 141: case 142: return CrackBubble::create(142 - typeID, 0);
    case 143: case 144: case 145: return CrackBubble::create(145 - typeID, 60);
    case 149: case 150: case 151: case 152: case 153: case 154: return RotatorBubble::createFromLevelCode(typeID);
    case 156: return LeafBubble::create();
    case 173: case 174: case 175: case 176: case 177: case 178: case 179: case 180: case 181: case 182: case 183:
    case 184: return FanBubble::createFromLevelCode(typeID);
    case 185: case 186: case 187: case 188: case 189: case 190: {
        // Indexed by typeID - 185, so 185 is 240, 189 is 0 and 190 is 300. The order of the table
        // is the order of the codes.
        static const int kAngles[6] = {240, 180, 120, 60, 0, 300};
        return DirectionalBlastBubble::create(kAngles[typeID - 185]);
    }
    case 191: case 192: return BubbleType44::create(typeID == 191 ? 1 : 3);
    case 201: return ColorBubbleKind11::create();
    case 202:
        return BossMirrorBubble::create(dataValue > 6 ? Bubble::groupRandomColor(dataValue)
                                                      : LevelDataStore::colorFromLevelCode(dataValue));
    case 203:
        return BubbleType47::create(dataValue < 7 ? LevelDataStore::colorFromLevelCode(dataValue) : BubbleColors::None);
    case 204: case 205: return RotatorBubbleKind48::create(typeID == 205 ? 1 : -1);
    case 206: return PaintBubble::create();
    case 207: return BubbleType50::create();
    case 208: return BubbleType51::create();
    case 225: return BubbleType17::create();
    default: {
        // An unknown typeID becomes a bubble of color 8 with its number on it, left untinted to
        // set it apart from the red numbers of unknown sub types and overlays.
        Bubble* marker = colorBubble(8);
        if (marker) addCodeDigits(marker, typeID, false);
        return marker;
    }
    }
}

// Expects a bubble that is not null. It works on the finished bubble because most sub types only
// set a field or a top. Cases with a meaning return; whatever breaks out of the switch ends up as
// red digits.
void applySubType(Bubble* bubble, int subType) {
    auto* color = dynamic_cast<ColorBubble*>(bubble);
    switch (subType) {
    case 14: bubble->minusTwo = true; return;
    case 15: bubble->plusTwo = true; return;
    case 51: bubble->setTop(BubbleTopKind::Gem, true); return;
    case 62:
        // Applies to color bubbles other than yellow ones. Any other bubble with this sub type
        // stays as it is and gets no digits.
        if (color && bubble->color() != BubbleColors::Yellow) color->fillsBooster = true;
        return;
    // A cover state needs its cover: without the flag the first refresh would drop it.
    case 86: bubble->coverState = 2; bubble->setTop(BubbleTopKind::Cover, true); return;
    case 87: bubble->coverState = 1; bubble->setTop(BubbleTopKind::Cover, true); return;
    case 88: bubble->vineCoverState = 2; return;
    case 123: bubble->hasDirt = true; return;
    case 130: bubble->dimState = 1; return;
    case 131: bubble->dimState = 2; return;
    case 133: bubble->hasLantern = true; return;
    case 200: bubble->setTop(BubbleTopKind::ExtraShots, true); return;
    case 209: {
        // The size is 1 to 3 and the sign is even odds: 0 to 49 of 100 makes it negative.
        // std::rand leaves the shared queue untouched, so this value does not shift later colors.
        const int value = std::rand() % 3 + 1;
        bubble->plusMinusValue = std::rand() % 100 <= 49 ? -value : value;
        return;
    }
    case 157: case 158: return;
    case 132:
        // 132 has done its work if the bubble was made as a chameleon. On a typeID that does not
        // consult the sub type it had no effect, and the number is shown instead.
        if (bubble->type == BubbleKind::kChameleon) return;
        break;
    default:
        if (subType < 1) return;
        break;
    }
    addCodeDigits(bubble, subType, true);
}

void applyOverlays(Bubble* bubble, int overlays) {
    if (overlays >= 161 && overlays <= 166) {
        static const int kDirections[6] = {3, 0, 2, 4, 1, 5};
        // Looks up the direction by overlays - 161: 161 gives 3, 162 gives 0, 166 gives 5.
        bubble->shiftDirection = kDirections[overlays - 161];
        return;
    }
    if (overlays >= 167 && overlays <= 172) {
        static const int kAngles[3] = {0, 120, 60};
        // The six codes are two runs over the same three angles, and the run decides the step: 168
        // gives angle 120 with step -1, 171 gives angle 120 with step 1.
        bubble->arrowAngle = kAngles[(overlays - 167) % 3];
        bubble->arrowStep = overlays <= 169 ? -1 : 1;
        return;
    }
    if (overlays >= 210 && overlays <= 222) {
        bubble->vineChainValue = overlays;
        return;
    }
    switch (overlays) {
    case 159: bubble->ropeStage = 1; return;
    case 160: bubble->ropeStage = 2; return;
    case 86: bubble->coverState = 2; bubble->setTop(BubbleTopKind::Cover, true); return;
    case 87: bubble->coverState = 1; bubble->setTop(BubbleTopKind::Cover, true); return;
    case 223: bubble->setTop(BubbleTopKind::Fly, true); return;
    case 224: bubble->chained = true; return;
    default: break;
    }
    // Iron chain codes were already used by createFromLevelRecord to build the bubble, so they
    // must not be marked as unknown here. Zero and negative values mean no overlay.
    if (overlays < 1 || isIronChainCode(overlays)) return;
    addCodeDigits(bubble, overlays, true);
}

// ---- config cells ------------------------------------------------------------------------------

Bubble* configBubble(const BubbleConfigData& cell) {
    // cell.param means something different for each kind: an index into the angles for a direction
    // bubble, a side for a sign, 0 or 3 for a worm. Values outside those choices leave the
    // decision to std::rand.
    switch (cell.type) {
    // An empty cell of the file is an empty cell on the board, not a missing one.
    case BubbleKind::kEmpty: return EmptyCellBubble::create();
    case BubbleKind::kColor: return colorBubble(cell.color, cell.color2);
    case BubbleKind::kStone: return BubbleType2::create();
    case BubbleKind::kBlast: return BlastBubble::create();
    case BubbleKind::kFireBall: return FireBallBubble::create();
    case BubbleKind::kRainbowBall: return RainbowBallBubble::create();
    case BubbleKind::kWaterBall: return WaterBallBubble::create();
    case BubbleKind::kColorless: return ColorBubbleKind11::create();
    case BubbleKind::kDirection: {
        static const int kAngles[4] = {-90, -30, 30, 90};
        if (cell.param >= 0 && cell.param <= 3) return DirectionBubble::create(kAngles[cell.param]);
        // Size and sign are drawn separately, so an unset parameter can give any of the four
        // angles in the table.
        const int size = std::rand() % 2 == 0 ? 30 : 90;
        return DirectionBubble::create(std::rand() % 2 == 0 ? size : -size);
    }
    case BubbleKind::kBottle: return BubbleType14::create();
    case BubbleKind::kPlain15: return BubbleType15::create();
    case BubbleKind::kLeaf: return LeafBubble::create();
    case BubbleKind::kLoop17: return BubbleType17::create();
    case BubbleKind::kPlain18: return BubbleType18::create();
    case BubbleKind::kSign:
        // 0 gives 1, 1 gives -1, and other values pick one of the two at random.
        return SignBubble::create(cell.param == 0 ? 1 : (cell.param == 1 ? -1 : (std::rand() % 2 ? 1 : -1)));
    case BubbleKind::kWorm: {
        WormBubble* worm = WormBubble::create();
        if (worm) worm->flipped = cell.param == 3 ? true : (cell.param == 0 ? false : std::rand() % 2 == 1);
        return worm;
    }
    case BubbleKind::kCounter: return CounterBubble::create();
    case BubbleKind::kColorShifter: return ColorShiftBubble::create();
    default:
        // The newer kinds carry no cell parameter: they are made as the catalogue makes them.
        return cell.type >= BubbleKind::kBoss && cell.type <= BubbleKind::kBroom ? createBubbleOfKind(cell.type)
                                                                                 : nullptr;
    }
}

// Sets the top's flag first, then the state that goes with it. Random tops compare against the
// colors the bubble has at this moment, so the result depends on the tops applied before this one.
void applyTop(Bubble* bubble, const BubbleConfigData& cell, const BubbleTopData& top) {
    const int kind = static_cast<int>(top.kind);
    if (!bubble->setTopKind(kind, true)) return;  // kinds outside the table mean nothing
    auto* color = dynamic_cast<ColorBubble*>(bubble);
    switch (top.kind) {
    case BubbleTopKind::RandomColor: {
        if (color) {
            const std::vector<BubbleColors> list = randomList();
            BubbleColors c = drawFrom(list);
            // Example: the list holds only Red and color2 is Red. The redraw gives None, so below
            // the bubble becomes Red with no second color.
            if (c == color->color2) c = redrawDiffering(list, color->color2);
            // No color other than the second: one color is left, not two equal ones.
            if (c == BubbleColors::None) {
                c = color->color2;
                color->color2 = BubbleColors::None;
            }
            color->setColor(c);
        }
        // On a boss board the chance grows by 5 points per play: the third play gives 15, so draws
        // 0 to 14 pass, and from the twentieth play on every draw passes. Elsewhere it is 3 in
        // 100. The product is formed in 64 bits so that a huge play count cannot overflow an int.
        const int chance = LevelDataStore::mode == BoardMode::kBoss
                               ? clampToInt(static_cast<int64_t>(BubbleContext::current().levelPlays()) * 5)
                               : 3;
        if (drawIndex(100) < chance) bubble->setTop(BubbleTopKind::ExtraShots, true);
        break;
    }
    case BubbleTopKind::RandomSecondColor:
        if (color) {
            const std::vector<BubbleColors> list = randomList();
            BubbleColors c = drawFrom(list);
            // The second color has to differ from the main one. If no other color exists it
            // becomes None and the bubble stays one-colored.
            if (c == color->colorValue()) c = redrawDiffering(list, color->colorValue());
            color->color2 = c;
        }
        break;
    case BubbleTopKind::Cover:
        // The numbers are crossed: parameter 0 gives state 2 and parameter 1 gives state 1. Other
        // values choose between the two at random.
        bubble->coverState = cell.param == 1 ? 1 : (cell.param == 0 ? 2 : std::rand() % 2 + 1);
        break;
    case BubbleTopKind::AlienMonster: bubble->alienCount = 1; break;
    default: break;
    }
}

}  // namespace

// ---- the static factories ----------------------------------------------------------------------

BubbleColors Bubble::randomColor() { return drawFrom(randomList()); }

// Always draws, even when the remembered color is returned, so the queue moves by one per call.
// Codes below 27 and groups marked global repeat their color while the same code keeps coming: 28,
// 28 gives one color twice. With 28, 50, 28 the memory has moved on to 50, so the last 28 gets a
// new draw.
BubbleColors Bubble::groupRandomColor(int code) {
    const int group = groupOf(code);
    const BubbleColors drawn = drawFrom(groupList(code));
    if (code < 27 || LevelDataStore::groupRandomIsGlobal[static_cast<size_t>(group)]) {
        if (rememberedColor != BubbleColors::None && code == rememberedCode) return rememberedColor;
        rememberedColor = drawn;
        rememberedCode = code;
        return drawn;
    }
    // A group that is not global stores no color, but a change of code still clears the memory, so
    // an earlier global group starts afresh when it returns.
    if (code != rememberedCode) {
        rememberedColor = BubbleColors::None;
        rememberedCode = code;
    }
    return drawn;
}

// Restores the starting state. Without it, a first cell with the same code as the last one
// remembered would take over that old color.
void Bubble::resetGroupColorMemory() {
    rememberedColor = BubbleColors::None;
    rememberedCode = 27;
}

// Builds the bubble from its code, then adds the one feature that extra stands for. The position
// and the original code are stored only once a bubble exists; a failed create() gives null.
Bubble* Bubble::createFromCellCode(int code, int extra, int column, int row) {
    Bubble* bubble = cellCodeBubble(code);
    if (!bubble) return nullptr;
    switch (extra) {
    case 1: bubble->setTop(BubbleTopKind::Shell, true); break;
    // A cover state needs its cover: without the flag the first refresh would drop it.
    case 3: bubble->coverState = 2; bubble->setTop(BubbleTopKind::Cover, true); break;
    case 4: bubble->coverState = 1; bubble->setTop(BubbleTopKind::Cover, true); break;
    case 5: bubble->setTop(BubbleTopKind::Net, true); break;
    case 6: bubble->setTop(BubbleTopKind::Ice, true); break;
    case 8: bubble->setTop(BubbleTopKind::Octopus, true); break;
    case 10: bubble->chained = true; break;
    default: break;  // 0 and codes without a meaning: nothing
    }
    bubble->column = column;
    bubble->row = row;
    bubble->cellCode = code;
    return bubble;
}

// The order of steps matters: the overlay is sorted out first because it can replace the sub type
// or decide the whole bubble, then the bubble is made, then the extra draw is taken, and sub type
// and overlay come last. The extra draw leaves typeID as the remembered code, so neighboring
// records of one global group share a color.
Bubble* Bubble::createFromLevelRecord(int typeID, int subType, int dataValue, int overlays, int randomBubbleId,
                                      int column, int boardRow) {
    (void)column;  // the board places the bubble itself
    // These two values are sub types that can arrive in the overlay field. They overwrite the sub
    // type given: overlay 15 with sub type 62 acts as sub type 15 alone.
    if (overlays == 14 || overlays == 15) {
        subType = overlays;
        overlays = 0;
    }
    Bubble* bubble = nullptr;
    if (isIronChainCode(overlays)) {
        // A chain overlay always makes a color bubble, whatever kind typeID would give. typeID 8
        // with overlay 16 is a chained color bubble drawn with code 8, not a blast.
        const BubbleColors c = typeID > 5 ? groupRandomColor(typeID) : LevelDataStore::colorFromLevelCode(typeID);
        ColorBubble* chainedBubble = colorBubble(c);
        if (chainedBubble) chainedBubble->ironChainCode = overlays;
        bubble = chainedBubble;
    } else {
        bubble = levelRecordBubble(typeID, subType, dataValue, randomBubbleId, boardRow);
    }
    if (!bubble) return nullptr;
    groupRandomColor(typeID);  // consumes a draw and moves the memory on, as level files expect
    applySubType(bubble, subType);
    applyOverlays(bubble, overlays);
    return bubble;
}

Bubble* Bubble::createFromConfig(const BubbleConfigData& cell) {
    Bubble* bubble = configBubble(cell);
    if (!bubble) return nullptr;
    // Tops are applied in the order the cell lists them, and each sees the flags and colors left
    // by the previous one.
    for (const BubbleTopData& top : cell.tops) applyTop(bubble, cell, top);
    bubble->column = cell.column;
    bubble->row = cell.row;
    return bubble;
}

// One shared draw split into five equal parts: 0 to 19 is a rainbow ball, 20 to 39 a water ball,
// and 80 to 99 falls through to BubbleType13.
Bubble* Bubble::createRandomPropBubble() {
    const int r = drawIndex(100);
    if (r < 20) return RainbowBallBubble::create();
    if (r < 40) return WaterBallBubble::create();
    if (r < 60) return GreenPropBubble::create();
    if (r < 80) return FireBallBubble::create();
    return BubbleType13::create();
}

// Makes stones and nothing else; every other kind gives null. createBubbleOfKind is the function
// that covers the full range of kinds.
Bubble* Bubble::createByType(int type) { return type == BubbleKind::kStone ? BubbleType2::create() : nullptr; }

}  // namespace game
